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

// MoveTo and LineTo of a canvas for loops that join many short segments, with the bitmap fetched
// once instead of per segment: the same pen, pen position and pixel rules (end point left out,
// pen mode, dotted style, clipping, the width of the pen at the canvas's ratio). Pens wider than
// one pixel go through Canvas::LineTo. Valid while the canvas keeps its size and its bitmap is
// neither replaced nor shared with a copy.
class LineWriter {
public:
    explicit LineWriter(Canvas& canvas) : canvas_(canvas), raster_(canvas.FetchRaster()) {}
    void MoveTo(int x, int y) { canvas_.MoveTo(x, y); }
    void LineTo(int x, int y) {
        Canvas& c = canvas_;
        // The common case in line: a solid pen of width 1 in copy mode from a point inside to one
        // inside, also when the ratio draws it as several thin lines side by side.
        if (c.penMode_ == PenMode::Copy && c.penStyle_ == PenStyle::Solid && c.penWidth_ == 1) {
            const int band = c.devicePenWidth_;
            const int x0 = c.penX_, y0 = c.penY_;
            const QRgb color = c.penColor_;
            if (band == 1 && raster_.Holds(x0, y0) && raster_.Holds(x, y)) {
                c.AdvanceDots(
                    Canvas::WalkInside(raster_, x0, y0, x, y, [color](QRgb) { return color; }));
                c.penX_ = x;
                c.penY_ = y;
                return;
            }
            const int beside = band - 1;
            if (band > 1 && raster_.Holds(x0, y0) && raster_.Holds(x, y) &&
                raster_.Holds(x0 - beside, y0) && raster_.Holds(x0 + beside, y0) &&
                raster_.Holds(x0, y0 + beside) && raster_.Holds(x - beside, y) &&
                raster_.Holds(x + beside, y) && raster_.Holds(x, y + beside)) {
                const Canvas::Band lines = Canvas::BandOf(x - x0, y - y0, band);
                int steps = 0;
                for (int k = 0; k < band; ++k) {
                    const int ox = lines.xMajor ? 0 : lines.shiftX + k;
                    const int oy = lines.xMajor ? k : 0;
                    steps = Canvas::WalkInside(raster_, x0 + ox, y0 + oy, x + ox, y + oy,
                                               [color](QRgb) { return color; });
                }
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
