// PixelWriter: sets single pixels of a canvas straight in its bitmap, for hot loops.
#pragma once

#include "platform/Canvas.h"

namespace platform {

// The same rule as Canvas::SetPixel (copy mode, pixels outside the picture ignored), without
// going through QImage per pixel. Valid while the canvas keeps its size.
class PixelWriter {
public:
    explicit PixelWriter(Canvas& canvas) : width_(canvas.Width()), height_(canvas.Height()) {
        if (width_ > 0 && height_ > 0) {
            QImage& image = canvas.Image();
            bits_ = reinterpret_cast<QRgb*>(image.bits());
            stride_ = image.bytesPerLine() / static_cast<int>(sizeof(QRgb));
        }
    }
    // Keeps the pixels at and below `rows` untouched (the picture of a taller canvas).
    void LimitRows(int rows) { height_ = rows < height_ ? rows : height_; }
    void Set(int x, int y, QRgb color) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            bits_[static_cast<long long>(y) * stride_ + x] = color | 0xff000000u;
    }

private:
    int width_;
    int height_;
    QRgb* bits_ = nullptr;
    int stride_ = 0;
};

} // namespace platform
