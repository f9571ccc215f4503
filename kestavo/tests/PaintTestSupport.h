// PaintTestSupport: pixel comparisons and counts shared by Kestavo's picture tests.
#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QRect>
#include <QRgb>

namespace paint_test {

// Pixels in which two pictures differ, within `area` (the whole picture when empty); -1 when
// their sizes differ.
inline int DifferingPixels(const QImage& a, const QImage& b, QRect area = {}) {
    if (a.size() != b.size()) return -1;
    if (area.isEmpty()) area = a.rect();
    area &= a.rect();
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            count += rowA[x] != rowB[x];
    }
    return count;
}

// Pixels of one colour within `area` (the whole canvas when empty).
inline int CountColor(const platform::Canvas& canvas, QRgb color, QRect area = {}) {
    if (area.isEmpty()) area = QRect(0, 0, canvas.Width(), canvas.Height());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += canvas.Pixel(x, y) == (color | 0xff000000u);
    return count;
}

} // namespace paint_test
