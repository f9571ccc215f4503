// RatioTestSupport: what the picture tests at a device pixel ratio share.
#pragma once

#include "Canvas.h"

#include <algorithm>

namespace ratio_test {

// Whether a pixel of `color` lies within `radius` logical pixels of logical pixel (x, y): in the
// blocks of device pixels of those logical pixels, for a canvas at a ratio.
inline bool HasNear(const platform::Canvas& canvas, int x, int y, int radius, QRgb color) {
    const int top = std::max(0, canvas.Px(y - radius));
    const int bottom = std::min(canvas.Height(), canvas.Px(y + radius + 1));
    const int left = std::max(0, canvas.Px(x - radius));
    const int right = std::min(canvas.Width(), canvas.Px(x + radius + 1));
    for (int dy = top; dy < bottom; ++dy)
        for (int dx = left; dx < right; ++dx)
            if (canvas.Pixel(dx, dy) == color) return true;
    return false;
}

} // namespace ratio_test
