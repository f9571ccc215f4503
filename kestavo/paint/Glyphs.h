// Glyphs: the program icon and the button glyphs, drawn with QPainter at any size.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace kestavo {

// The pictures of the trajectory and simulation buttons.
enum class KestavoGlyph { SingleParticle, Family, ZoomIn, ZoomOut, Erase, Start, Stop };

// Square pictures of sizePx logical pixels on a transparent background, antialiased, rendered
// at `dpr` device pixels per logical pixel (the pixmap carries that ratio), so they stay sharp
// on a HiDPI screen or a projector. A size below 1 gives a 1-pixel picture.
//
// The icon: a beam of alpha particles from the left, each deflected the more the closer it
// passes the gold nucleus. Window icon and the 32 x 32 picture of the information box.
QPixmap KestavoIcon(int sizePx, qreal dpr = 1.0);
QPixmap KestavoButtonGlyph(KestavoGlyph glyph, int sizePx, qreal dpr = 1.0);

// The same pictures as icons that draw themselves afresh at every size and ratio they are shown
// at (a button on a projector at 1.5 or 2, a title bar, a print).
QIcon KestavoIconAtEveryRatio();
QIcon KestavoGlyphAtEveryRatio(KestavoGlyph glyph);

} // namespace kestavo
