// PixelCounts: the pixel comparisons and counts the picture tests of every program share.
#pragma once

#include <QImage>
#include <QRect>
#include <QObject>
#include <QRegion>
#include <QRgb>

#include <cstdint>

class QWidget;

namespace platform {
class Canvas;
}

namespace pixel_test {

// Pixels in which two pictures differ (colour and alpha), within `area` (the whole picture when
// empty); -1 when their sizes differ.
int DifferingPixels(const QImage& a, const QImage& b, QRect area = {});

// Pixels of one colour (taken as opaque) within `area` (the whole canvas when empty).
int CountColor(const platform::Canvas& canvas, QRgb color, QRect area = {});

// What a top-level window shows: its backing store's image (the off-screen platform's), empty
// where the store is not an image.
QImage BackingImage(QWidget& window);

// Collects the areas the widgets it watches are painted in, in their own coordinates.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    std::int64_t area = 0; // the painted areas' pixels, summed over the widgets
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pixel_test
