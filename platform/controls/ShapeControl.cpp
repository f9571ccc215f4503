// ShapeControl: a rectangle or an ellipse placed over a picture, with a hint shown on hover.
#include "ShapeControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace platform {

ShapeControl::ShapeControl(const QString& objectName, const Look& look, QWidget* parent)
    : QWidget(parent), look_(look) {
    setObjectName(objectName);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeControl::paintEvent(QPaintEvent*) {
    if (!look_.pen.isValid() && !look_.brush.isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, look_.figure == Figure::Ellipse);
    const qreal penWidth = look_.pen.isValid() ? std::max(1, look_.penWidth) : 0;
    if (look_.pen.isValid())
        painter.setPen(QPen(look_.pen, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(look_.brush.isValid() ? QBrush(look_.brush) : QBrush(Qt::NoBrush));
    // The stroke runs centred on its path: inset by half the width so it stays inside.
    const QRectF figure =
        QRectF(rect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    if (look_.figure == Figure::Ellipse)
        painter.drawEllipse(figure);
    else
        painter.drawRect(figure);
}

void ShapeControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (look_.figure == Figure::Ellipse)
        setMask(QRegion(rect(), QRegion::Ellipse));
    else
        clearMask();
}

void ShapeControl::mousePressEvent(QMouseEvent* event) {
    event->ignore();
}

void ShapeControl::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore();
}

} // namespace platform
