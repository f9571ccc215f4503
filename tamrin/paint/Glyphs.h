// Glyphs: the button pictures Tamrin draws itself, smooth at any size and pixel ratio.
#pragma once

#include <QImage>
#include <QSize>

// Every picture is `size` logical pixels on a transparent background, drawn at
// `devicePixelRatio` device pixels per logical pixel (2 on a high-density projector).

// The Photon button: a red wave train running to the right into an arrow head.
QImage PhotonGlyph(QSize size, qreal devicePixelRatio = 1.0);

// The zoom buttons of the spectrum: a magnifier with a red plus (SpeedButton1, zoom in) or a
// red minus (SpeedButton2, zoom out) in its lens.
enum class MagnifierSign { Plus, Minus };
QImage MagnifierGlyph(MagnifierSign sign, QSize size = QSize(25, 25), qreal devicePixelRatio = 1.0);

// The stopwatch's buttons: Start (green triangle), Stop (red square), New (blue arrow turning
// back to zero) and Close (an open door).
enum class StopwatchGlyph { Start, Stop, New, Close };
QImage StopwatchButtonGlyph(StopwatchGlyph glyph, QSize size, qreal devicePixelRatio = 1.0);
