// TermAndLinePictures: the term-scheme and line-spectrum bitmaps and the views cut out of them.
#pragma once

#include "Canvas.h"
#include "tamrin/core/OrbitAnimation.h"

namespace tamrin {

// Width of the term scheme's energy axis strip that stays in place while the view scrolls.
inline constexpr int TermAxisStripWidth = 45;

// The room the term scheme's labels take, logical pixels: the series names above the limit
// row (`top`), the lowest level's label below its row (`bottom`), the level labels left of the
// energy axis, which moves right with everything beside it by `axisShift`. The documented
// places while the presentation mode is off; grown with its text while it is on.
struct TermMargins {
    int top = 15;
    int bottom = 10;
    int axisShift = 0;
};
TermMargins TermPictureMargins();
// The width of the term scheme's bitmap: TermWidth(W2), and the axis's shift.
int TermPictureWidth(int image2Width);
// The spectrum view's least height: 50, or what holds the names, the lines and the numbers of
// the presentation mode.
int SpectrumMinHeight();

// The box the launch reads the level rows from, in client coordinates: Image2's own while the
// margins are the documented ones, else the part between them, so the flight's arrow meets the
// rows drawn. And the flight's frame: the arrow moved with the axis, the spectrum's marker
// between the rows of its labels.
Box TermLevelsBox(const Box& image2);
FlightFrame FlightFrameFor(const Box& image2, const Box& image3);

// Sizes, places and scroll positions are logical pixels; each picture is drawn at its canvas's
// device pixel ratio: the same picture at the same logical places, only finer (the level rows
// and the spectrum's nanometres a pixel on the ratio's finer grid). A view and the bitmap it is
// cut from have the same ratio.

// The term scheme for series level S (1..5) into `term`, sized TermPictureWidth(W2) x H2: dotted
// silver levels 1..S+10 with the labels of levels 1..3, the columns of series S..9 with seven
// lines each in the level colours, the ionisation limit at row 15 and the energy axis with its
// arrow and "[eV]". Arial 8 pt bold.
void PaintTermScheme(platform::Canvas& term, int image2Width, int image2Height, int seriesLevel);

// The line spectrum into `spectrum`, sized SpectrumWidth x H3: the baseline, the lines of the
// Lyman to Pfund series in their colours (the limits dotted) with the series names at their
// longest lines, and the wavelength scale below the baseline (only every second label at
// scales of 8 and more). Arial 8 pt bold.
void PaintSpectrum(platform::Canvas& spectrum, int spectrumWidth, int image3Width, int image3Height,
                   double scale);

// The view of ScrollBar1Change: the W2 x H2 part of the term scheme from column `position`
// into the view's top left, then the axis strip (columns 0..44) at its own place.
void ShowTermView(platform::Canvas& view, const platform::Canvas& term, int position, int viewWidth,
                  int viewHeight);

// The view of ScrollBar2Change: the W3 x H3 part of the spectrum from column `position`, then
// the arrow head at the baseline pointing left and the Greek lambda (Symbol 10 pt bold) beside
// it. Columns the spectrum does not have stay white: a spectrum narrower than its view is shown
// from its left edge and nothing outside it is read.
void ShowSpectrumView(platform::Canvas& view, const platform::Canvas& spectrum, int position,
                      int viewWidth, int viewHeight);

// What ShowTermView shows of the term scheme PaintTermScheme draws (view sized W2 x H2, at
// scroll `position`), drawn straight into the view: a scroll at a fine ratio clears and draws a
// few dozen lines, where the copy of millions of pixels out of the bitmap is bound by memory.
// The axis strip comes out of `term` when that is the scheme's bitmap at the view's ratio (for
// series S), else it is drawn too.
void PaintTermView(platform::Canvas& view, int image2Width, int image2Height, int seriesLevel,
                   int position, const platform::Canvas* term = nullptr);

// What ShowSpectrumView shows of the spectrum PaintSpectrum draws, drawn straight into the view
// without the wide bitmap: the picture of a view drawn again at another ratio (a print), where
// a bitmap of the whole spectrum would be needlessly large.
void PaintSpectrumView(platform::Canvas& view, int spectrumWidth, int viewWidth, int viewHeight,
                       double scale, int position);

} // namespace tamrin
