// PaintTools: what Kestavo's pictures share: the canvas names, the colours, lines between two
// points, the clearing fill, rounding to pixels and blocks of device pixels.
#pragma once

#include "Canvas.h"
#include "Numbers.h"
#include "ParallelFill.h"
#include "kestavo/core/ScatteringPhysics.h"
#include "kestavo/paint/KestavoColors.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <algorithm>

namespace kestavo {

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
    // The rectangle of that pen and brush over the whole canvas, filled in bands of rows.
    platform::FillInBands(canvas, color);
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

// The pixels a line of `devicePenWidth` pixels from `from` to `to` may touch, end points
// included, as rectangles of at most 32 pixels along it, so that a long diagonal does not become
// one large rectangle: what a window repaints after drawing the line. The margin holds a wide
// pen's round caps and the thin lines a pen of width 1 draws beside its path at a ratio.
inline QRegion LineArea(QPoint from, QPoint to, int devicePenWidth) {
    const int margin = std::max(devicePenWidth, 1) + 1;
    const QPoint span = to - from;
    const long long length = std::max(std::abs(static_cast<long long>(span.x())),
                                      std::abs(static_cast<long long>(span.y())));
    const int pieces = static_cast<int>(std::clamp<long long>(length / 32 + 1, 1, 4096));
    QRegion area;
    QPoint start = from;
    for (int k = 1; k <= pieces; ++k) {
        const QPoint end = k == pieces
                               ? to
                               : from + QPoint(static_cast<int>(1LL * span.x() * k / pieces),
                                               static_cast<int>(1LL * span.y() * k / pieces));
        area += QRect(start, end).normalized().adjusted(-margin, -margin, margin, margin);
        start = end;
    }
    return area;
}

// Pixels left .. right - 1, top .. bottom - 1 set to `color` (copy mode, clipped), leaving pen
// and brush as they are: a figure of single pixels, a pixel's block at a ratio.
inline void FillBlock(Canvas& canvas, int left, int top, int right, int bottom, QRgb color) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            canvas.SetPixel(x, y, color);
}

} // namespace kestavo_paint

} // namespace kestavo
