// LevelsAndLines: level colours, series names and the geometry of the term scheme and spectrum.
#pragma once

#include "tamrin/core/Geometry.h"

#include <optional>
#include <string>

namespace tamrin {

// Colour of level, series and shell i (1..10); indices outside are brought to the nearest.
Rgb LevelColor(int level);
// "1 Lyman" .. "5 Pfund", "... weitere Serien..." for 6, empty for 7..10 and outside.
std::string SeriesName(int index);

// Height value of the pictures' 8-point font: the negative character height at 96 dpi.
inline constexpr int PictureFontHeight = -11;

// ---- Term scheme ----

// Width of the term bitmap: the view's width + 450.
int TermWidth(int image2Width);
// Row of level i in the term picture of height TH for series level S:
// Round(S^2 (TH - 25) / i^2) + 15. The ionised level (i = 7 where a state is meant, see the
// launch) and the ionisation limit lie at 15.
int TermLevelY(int level, int seriesLevel, int termHeight);
// The same row in device pixels of a picture at `ratio` device pixels per logical pixel (TH
// logical): Round(S^2 (TH - 25) ratio / i^2) + limitRowPx, the limit's row being Px(15).
int TermLevelRowPx(int level, int seriesLevel, int termHeight, double ratio, int limitRowPx);
// Column of the series-s line to upper level j: 90 s + 7 (j - s - 1).
int TermLineX(int series, int upper);
// Range of the term view's scroll bar: minimum 70 (S - 1), maximum TW - W2.
int TermScrollMin(int seriesLevel);
int TermScrollMax(int termWidth, int image2Width);
// The label of level i in the term scheme, "-13.60"; empty for levels without a label (i >= 4).
std::string LevelLabelText(int level);

// ---- Spectrum ----

inline constexpr double FinestSpectrumScale = 0.25; // nm per pixel
inline constexpr double CoarsestSpectrumScale = 16.0;

// Round(8000 / scale), plus 160 when the scale exceeds 2.
int SpectrumWidthFor(double scale);
// x(lambda) = SW - W3 div 2 - Round(lambda / 10 / scale): short wavelengths to the right.
int SpectrumColumn(double wavelengthA, int spectrumWidth, int image3Width, double scale);
// The column in device pixels of a picture at `ratio` device pixels per logical pixel, whose
// column of lambda = 0 is `zeroColumnPx` (Px(SW - W3 div 2)): scale / ratio nm a device pixel,
// zeroColumnPx - Round(lambda / 10 / scale ratio).
int SpectrumColumnPx(double wavelengthA, int zeroColumnPx, double scale, double ratio);
// The baseline F + H3 - 4.
int SpectrumBaselineY(int image3Height);
// SW - W3, or 0 when the spectrum is narrower than its view.
int SpectrumScrollMax(int spectrumWidth, int image3Width);

// Zoom of the spectrum: scale, bitmap width and the enabling of the two buttons.
struct SpectrumZoom {
    double scale = 1.0;
    int width = 8000;
    bool zoomInEnabled = true;  // SpeedButton1
    bool zoomOutEnabled = true; // SpeedButton2
};
struct ZoomStep {
    SpectrumZoom zoom;
    int scrollMax = 0;
    int scrollPosition = 0; // within 0..scrollMax
};
// Zoom in halves the scale, zoom out doubles it; the position keeps the wavelength in the
// middle of the view: with d = max - position taken before, the new position is max - 2 d
// (in) or max - d div 2 (out) of the new maximum. A step beyond 0.25 or 16 changes nothing.
ZoomStep ZoomIn(const SpectrumZoom& zoom, int scrollPosition, int image3Width);
ZoomStep ZoomOut(const SpectrumZoom& zoom, int scrollPosition, int image3Width);

// Wavelength under the mouse at client x (real arithmetic, W3 / 2 a real division):
// ((SW - position - W3) - (x - W3 / 2 - left of Image3)) scale 10, in Angstrom.
double HoverWavelengthA(int clientX, const Box& image3, int spectrumWidth, int scrollPosition,
                        double scale);
// "lambda= (6563 ± 10) Å": the rounded wavelength and Round(10 scale).
std::string HoverHintText(double wavelengthA, double scale);

// What Timer2Timer finds: nothing when the mouse is outside the spectrum (left and top of
// Image3 exclusive, the zoom buttons' width off the right) or has not moved sideways.
struct HoverReading {
    int x = 0;
    int y = 0;
    double wavelengthA = 0;
    std::string hint;
};
std::optional<HoverReading> HoverAt(PointPx mouse, int hoverX, const Box& image3,
                                    int speedButton1Width, int spectrumWidth, int scrollPosition,
                                    double scale);

} // namespace tamrin
