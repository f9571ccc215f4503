// PictureBox: a widget that shows a canvas and repaints from it without recomputing.
#include "platform/PictureBox.h"

#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(Canvas* canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetCanvas(Canvas* canvas) {
    canvas_ = canvas;
    update();
}

void PictureBox::Refresh() {
    repaint();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QColor background = palette().color(backgroundRole());
    if (canvas_ == nullptr || canvas_->Image().isNull()) {
        painter.fillRect(rect(), background);
        return;
    }
    const QImage& image = canvas_->Image();
    painter.drawImage(QPoint(0, 0), image);
    // Only the part the image does not cover gets the background, so nothing flickers.
    if (image.width() < width())
        painter.fillRect(QRect(image.width(), 0, width() - image.width(), height()), background);
    if (image.height() < height())
        painter.fillRect(
            QRect(0, image.height(), qMin(image.width(), width()), height() - image.height()),
            background);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace platform
