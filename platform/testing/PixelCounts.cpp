// PixelCounts: the pixel comparisons and counts the picture tests of every program share.
#include "PixelCounts.h"

#include "Canvas.h"

namespace pixel_test {

int DifferingPixels(const QImage& a, const QImage& b, QRect area) {
    if (a.size() != b.size()) return -1;
    if (area.isEmpty()) area = a.rect();
    area &= a.rect();
    // ARGB32 holds what QImage::pixel reports, for every source format.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            count += rowA[x] != rowB[x];
    }
    return count;
}

int CountColor(const platform::Canvas& canvas, QRgb color, QRect area) {
    if (area.isEmpty()) area = QRect(0, 0, canvas.Width(), canvas.Height());
    area &= QRect(0, 0, canvas.Width(), canvas.Height());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += canvas.Pixel(x, y) == (color | 0xff000000u);
    return count;
}

} // namespace pixel_test
