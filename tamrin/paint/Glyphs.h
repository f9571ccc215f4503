// Glyphs: the button pictures Tamrin draws itself, smooth at any size and pixel ratio.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace tamrin {

// Each paints its picture so that it fills `box` (logical coordinates of the painter, which
// may draw at any device pixel ratio), antialiased, leaving the painter's state as it was:
// the painters of platform::DrawnIcon, so a button shows its picture drawn afresh at its
// screen's ratio.

// The Photon button: a red wave train running to the right into an arrow head.
void PaintPhotonGlyph(QPainter& painter, const QRectF& box);

// The zoom buttons of the spectrum: a magnifier with a red plus (SpeedButton1, zoom in) or a
// red minus (SpeedButton2, zoom out) in its lens.
enum class MagnifierSign { Plus, Minus };
void PaintMagnifierGlyph(QPainter& painter, const QRectF& box, MagnifierSign sign);

// The stopwatch's buttons: Start (green triangle), Stop (red square), New (blue arrow turning
// back to zero) and Close (an open door).
enum class StopwatchGlyph { Start, Stop, New, Close };
void PaintStopwatchGlyph(QPainter& painter, const QRectF& box, StopwatchGlyph glyph);

// The same pictures as images of `size` logical pixels on a transparent background, drawn at
// `devicePixelRatio` device pixels per logical pixel and carrying it.
QImage PhotonGlyph(QSize size, qreal devicePixelRatio = 1.0);
QImage MagnifierGlyph(MagnifierSign sign, QSize size = QSize(25, 25), qreal devicePixelRatio = 1.0);
QImage StopwatchButtonGlyph(StopwatchGlyph glyph, QSize size, qreal devicePixelRatio = 1.0);

} // namespace tamrin
