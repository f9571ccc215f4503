// PictureBox: a widget that shows a canvas and repaints from it without recomputing.
#include "PictureBox.h"

#include "Canvas.h"
#include "DeviceRatio.h"
#include "FrameTiming.h"
#include "WorkerPool.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Pixels a band of the copy should hold at least, so that handing it to a thread costs little
// against copying it.
constexpr long long MinPixelsPerBand = 1 << 16;

struct RowSpan {
    int y, x, width;
};

// Copies `image`, placed at the painter's origin, straight into the image the painter draws on
// (the window's backing image) where `region` (logical pixels) and the painter's system clip
// allow, in bands of rows on the worker pool. Every pixel is the one drawImage gives: only an
// opaque image on an image of 32-bit pixels, one image pixel on one device pixel at a whole
// offset, is copied this way; false leaves the copy to drawImage.
bool CopyIntoTargetImage(QPainter& painter, const QImage& image, const QRegion& region) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) return false;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return false;
    QImage& target = *static_cast<QImage*>(device);
    if ((target.format() != QImage::Format_RGB32 &&
         target.format() != QImage::Format_ARGB32_Premultiplied) ||
        image.format() != QImage::Format_RGB32)
        return false;
    if (painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform transform = painter.deviceTransform();
    const double ratio = image.devicePixelRatio();
    if (transform.type() > QTransform::TxScale || transform.m11() != ratio ||
        transform.m22() != ratio || ratio != std::round(ratio) || ratio < 1 ||
        transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()))
        return false;
    const int scale = static_cast<int>(ratio);
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));

    QRegion area;
    for (const QRect& rect : region)
        area += QRect(rect.topLeft() * scale + offset, rect.size() * scale);
    area &= QRect(offset, image.size());
    area &= target.rect();
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty()) area &= systemClip;

    std::vector<RowSpan> rows;
    long long pixels = 0;
    for (const QRect& rect : area) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            rows.push_back({y, rect.left(), rect.width()});
        pixels += static_cast<long long>(rect.width()) * rect.height();
    }
    if (rows.empty()) return true;
    WorkerPool& pool = WorkerPool::Shared();
    const int bands = static_cast<int>(std::clamp<long long>(
        pixels / MinPixelsPerBand, 1, std::min<long long>(4LL * pool.Threads(), rows.size())));
    const int rowsPerBand = static_cast<int>((rows.size() + bands - 1) / bands);
    uchar* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const uchar* sourceBits = image.constBits();
    const qsizetype sourceStride = image.bytesPerLine();
    const auto copyBand = [&](int band) {
        const std::size_t end =
            std::min(rows.size(), static_cast<std::size_t>(band + 1) * rowsPerBand);
        for (std::size_t k = static_cast<std::size_t>(band) * rowsPerBand; k < end; ++k) {
            const RowSpan& row = rows[k];
            std::memcpy(targetBits + row.y * targetStride + row.x * 4,
                        sourceBits + (row.y - offset.y()) * sourceStride + (row.x - offset.x()) * 4,
                        static_cast<std::size_t>(row.width) * 4);
        }
    };
    if (bands == 1)
        copyBand(0);
    else
        pool.Run(bands, copyBand);
    return true;
}

} // namespace

PictureBox::PictureBox(Canvas* canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    new RatioWatch(this, [this] {
        if (canvas_ && canvas_->DevicePixelRatio() != ScreenRatio()) emit DevicePixelRatioChanged();
    });
}

void PictureBox::SetCanvas(Canvas* canvas) {
    canvas_ = canvas;
    update();
}

void PictureBox::Refresh() {
    repaint();
}

double PictureBox::ScreenRatio() const {
    return DevicePixelRatioOf(this);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    FrameTiming::Painted(this);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QColor background = palette().color(backgroundRole());
    if (canvas_ == nullptr || canvas_->Image().isNull()) {
        painter.fillRect(rect(), background);
        return;
    }
    // Rendered at another ratio (a print): the picture drawn afresh at that ratio.
    Canvas fresh;
    const double rendering = RenderingRatio();
    const bool again = rendering > 0 && redrawAt_ && rendering != canvas_->DevicePixelRatio();
    if (again) {
        fresh.SetDevicePixelRatio(rendering);
        fresh.SetSize(canvas_->LogicalWidth(), canvas_->LogicalHeight());
        redrawAt_(fresh);
    }
    const QImage& image = again ? fresh.Image() : canvas_->Image();
    // The image carries its ratio, so it covers its logical size.
    if (!CopyIntoTargetImage(painter, image, event->region()))
        painter.drawImage(QPoint(0, 0), image);
    const QSizeF shown = image.deviceIndependentSize();
    const int shownWidth = static_cast<int>(std::floor(shown.width()));
    const int shownHeight = static_cast<int>(std::floor(shown.height()));
    // Only the part the image does not cover gets the background, so nothing flickers.
    if (shownWidth < width())
        painter.fillRect(QRect(shownWidth, 0, width() - shownWidth, height()), background);
    if (shownHeight < height())
        painter.fillRect(QRect(0, shownHeight, qMin(shownWidth, width()), height() - shownHeight),
                         background);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace platform
