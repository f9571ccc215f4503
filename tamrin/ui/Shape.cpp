// Shape: the filled circle that marks the nucleus and the electron over the orbit view.
#include "tamrin/ui/Shape.h"

#include <QPainter>

#include <algorithm>

CircleShape::CircleShape(const QColor& brush, const QColor& pen, QWidget* parent)
    : QWidget(parent), brush_(brush), pen_(pen) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void CircleShape::paintEvent(QPaintEvent*) {
    const int diameter = std::min(width(), height());
    if (diameter <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(pen_, 1));
    painter.setBrush(brush_);
    // Inside the square by half the pen, so the outline stays whole.
    const QRectF square((width() - diameter) / 2.0 + 0.5, (height() - diameter) / 2.0 + 0.5,
                        diameter - 1.0, diameter - 1.0);
    painter.drawEllipse(square);
}
