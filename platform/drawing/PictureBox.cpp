// PictureBox: a widget that shows a canvas and repaints from it without recomputing.
#include "PictureBox.h"

#include "Canvas.h"
#include "DeviceRatio.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace platform {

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
