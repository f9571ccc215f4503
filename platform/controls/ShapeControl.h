// ShapeControl: the shape control of the classic toolkit: a rectangle or an ellipse placed over
// a picture, with its own pen and brush and a hint shown on hover.
#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// The figure fills the control: a pen of width w draws its outline inside the control's rect,
// the brush fills what lies within. With neither pen nor brush the control is invisible and
// only carries its hint. Clicks are not taken: they reach the window below. An ellipse answers
// the mouse only inside the ellipse.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    enum class Figure { Rectangle, Ellipse };
    struct Look {
        Figure figure = Figure::Rectangle;
        QColor pen = Qt::black; // invalid: no outline
        int penWidth = 1;
        QColor brush = Qt::white; // invalid: clear
    };

    ShapeControl(const QString& objectName, const Look& look, QWidget* parent);
    const Look& GetLook() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Look look_;
};

} // namespace platform
