// PaintTools: what Kestavo's pictures share: the canvas names, the colours, lines between two
// points, the clearing fill and rounding to pixels.
#pragma once

#include "kestavo/core/ScatteringPhysics.h"
#include "kestavo/paint/KestavoColors.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"

#include <QPoint>

#include <algorithm>

namespace kestavo_paint {

using namespace kestavo_colors;
using platform::BrushStyle;
using platform::Canvas;
using platform::CopyMode;
using platform::PenMode;
using platform::PenStyle;

inline void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}
inline void Line(Canvas& canvas, QPoint from, QPoint to) {
    Line(canvas, from.x(), from.y(), to.x(), to.y());
}

// The start of a picture: copy mode, a solid 1-pixel pen and a solid brush of `color`, and the
// whole canvas filled with it.
inline void FillWith(Canvas& canvas, QRgb color) {
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}

// Round (halves to even) and Trunc to a pixel coordinate within +-PixelCoordinateLimit.
inline int RoundPx(double value) {
    return static_cast<int>(std::clamp<long long>(platform::RoundHalfEven(value),
                                                  -PixelCoordinateLimit, PixelCoordinateLimit));
}
inline int TruncPx(double value) {
    return static_cast<int>(std::clamp<long long>(platform::TruncToInt(value),
                                                  -PixelCoordinateLimit, PixelCoordinateLimit));
}

} // namespace kestavo_paint
