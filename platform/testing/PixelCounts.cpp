// PixelCounts: the pixel comparisons and counts the picture tests of every program share.
#include "PixelCounts.h"

#include "Canvas.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QWidget>

namespace pixel_test {

int DifferingPixels(const QImage& a, const QImage& b, QRect area) {
    // A negative result keeps a size mismatch apart from 0, which means equal pictures.
    if (a.size() != b.size()) return -1;
    if (area.isEmpty()) area = a.rect();
    // The default is filled in before the clipping, so an area wholly outside the picture gives 0
    // and not a count of the whole.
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

// The wanted colour is made opaque but the canvas pixel is compared as it is, so a translucent
// pixel never matches.
int CountColor(const platform::Canvas& canvas, QRgb color, QRect area) {
    if (area.isEmpty()) area = QRect(0, 0, canvas.Width(), canvas.Height());
    area &= QRect(0, 0, canvas.Width(), canvas.Height());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += canvas.Pixel(x, y) == (color | 0xff000000u);
    return count;
}

QImage BackingImage(QWidget& window) {
    QPaintDevice* device = window.backingStore()->paintDevice();
    // The cast below is valid only for an image device, hence the check of the type first.
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

bool PaintRecorder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const QRegion region = static_cast<QPaintEvent*>(event)->region();
        // The region merges repeated paints while the sum counts them again: a 10 x 10 square
        // painted twice gives 100 pixels here and 200 in the sum.
        painted += region;
        for (const QRect& r : region)
            area += static_cast<std::int64_t>(r.width()) * r.height();
    }
    // False lets the event go on, so the widget still paints.
    return false;
}

} // namespace pixel_test
