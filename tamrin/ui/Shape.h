// Shape: the filled circle that marks the nucleus and the electron over the orbit view.
#pragma once

#include <QColor>
#include <QWidget>

// A circle of diameter min(width, height), centred in the control, filled with the brush
// colour and outlined with the pen colour one pixel wide. It lets the mouse through to what lies
// below, except for its hint.
class CircleShape : public QWidget {
    Q_OBJECT
public:
    CircleShape(const QColor& brush, const QColor& pen, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_;
    QColor pen_;
};
