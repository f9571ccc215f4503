// PixelCounts: the pixel comparisons and counts the picture tests of every program share.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace platform {
class Canvas;
}

namespace pixel_test {

// Pixels in which two pictures differ (colour and alpha), within `area` (the whole picture when
// empty); -1 when their sizes differ.
int DifferingPixels(const QImage& a, const QImage& b, QRect area = {});

// Pixels of one colour (taken as opaque) within `area` (the whole canvas when empty).
int CountColor(const platform::Canvas& canvas, QRgb color, QRect area = {});

} // namespace pixel_test
