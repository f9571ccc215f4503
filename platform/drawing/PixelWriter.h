// PixelWriter: single pixels and thin lines drawn straight into a canvas's bitmap, for hot loops.
#pragma once

#include "Canvas.h"

#include <algorithm>

namespace platform {

// The same rule as Canvas::SetPixel (copy mode, pixels outside the picture ignored), without
// going through QImage per pixel. Valid while the canvas keeps its size.
class PixelWriter {
public:
    explicit PixelWriter(Canvas& canvas) {
        const Canvas::Raster raster = canvas.FetchRaster();
        if (raster.bits) {
            width_ = raster.width;
            height_ = raster.height;
            bits_ = reinterpret_cast<QRgb*>(raster.bits);
            stride_ = raster.stride / static_cast<qsizetype>(sizeof(QRgb));
        }
    }
    // Keeps the pixels at and below `rows` untouched (the picture of a taller canvas).
    void LimitRows(int rows) { height_ = rows < height_ ? rows : height_; }
    // Threads may share one writer for pixels they do not share.
    void Set(int x, int y, QRgb color) const {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            bits_[static_cast<long long>(y) * stride_ + x] = color | 0xff000000u;
    }
    // Every pixel of the rows top .. bottom-1 (those inside the picture), as Canvas::FillRect
    // with a brush of that colour across the whole width.
    void FillRows(int top, int bottom, QRgb color) const {
        for (int y = top < 0 ? 0 : top; y < bottom && y < height_; ++y)
            std::fill(bits_ + y * stride_, bits_ + y * stride_ + width_, color | 0xff000000u);
    }

private:
    int width_ = 0;
    int height_ = 0;
    QRgb* bits_ = nullptr;
    qsizetype stride_ = 0;
};

// Segments of a canvas's pen (solid, one pixel wide, copy mode) drawn straight into its bitmap
// without its pen position, so that threads drawing disjoint parts of one picture can share one
// writer. A segment is drawn only where it and its band at the canvas's ratio lie inside the
// picture; the caller leaves the others to the canvas. Valid while the canvas keeps its size and
// its bitmap is neither replaced nor shared with a copy.
class SegmentWriter {
public:
    explicit SegmentWriter(Canvas& canvas)
        : raster_((canvas.FollowPresentation(), canvas.FetchRaster())), color_(canvas.penColor_),
          band_(canvas.devicePenWidth_),
          usable_(canvas.penMode_ == PenMode::Copy && canvas.penStyle_ == PenStyle::Solid &&
                  canvas.penWidth_ == 1) {}
    // The pixels MoveTo(x0, y0) and LineTo(x1, y1) of the canvas draw; false, and nothing
    // drawn, when the segment is left to the canvas.
    bool LineInside(int x0, int y0, int x1, int y1) const {
        return usable_ && Walk(raster_, band_, color_, x0, y0, x1, y1) >= 0;
    }

    static int Walk(const Canvas::Raster& raster, int band, QRgb color, int x0, int y0, int x,
                    int y) {
        return Canvas::WalkBand(raster, band, color, x0, y0, x, y);
    }

private:
    Canvas::Raster raster_;
    QRgb color_;
    int band_;
    bool usable_;
};

// MoveTo and LineTo of a canvas for loops that join many short segments, with the bitmap fetched
// once instead of per segment: the same pen, pen position and pixel rules (end point left out,
// pen mode, dotted style, clipping, the width of the pen at the canvas's ratio). Pens wider than
// one pixel go through Canvas::LineTo. Valid while the canvas keeps its size and its bitmap is
// neither replaced nor shared with a copy.
class LineWriter {
public:
    // The pen's width follows the presentation mode before the fast path looks at it.
    explicit LineWriter(Canvas& canvas)
        : canvas_((canvas.FollowPresentation(), canvas)), raster_(canvas.FetchRaster()) {}
    void MoveTo(int x, int y) { canvas_.MoveTo(x, y); }
    void LineTo(int x, int y) {
        Canvas& c = canvas_;
        // The common case in line: a solid pen of width 1 in copy mode from a point inside to one
        // inside, also when the ratio draws it as several thin lines side by side.
        if (c.penMode_ == PenMode::Copy && c.penStyle_ == PenStyle::Solid && c.penWidth_ == 1) {
            const int steps = SegmentWriter::Walk(raster_, c.devicePenWidth_, c.penColor_, c.penX_,
                                                  c.penY_, x, y);
            if (steps >= 0) {
                c.AdvanceDots(steps);
                c.penX_ = x;
                c.penY_ = y;
                return;
            }
        }
        c.LineToOn(raster_, x, y);
    }

private:
    Canvas& canvas_;
    Canvas::Raster raster_;
};

} // namespace platform
