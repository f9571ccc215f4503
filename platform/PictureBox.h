// PictureBox: a widget that shows a canvas and repaints from it without recomputing.
#pragma once

#include <QWidget>

namespace platform {

class Canvas;

// Shows the image of a canvas at its top left. The canvas stays owned by the caller; Refresh()
// repaints at once (the drawing is finished), update() whenever the widget is uncovered.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(Canvas* canvas, QWidget* parent = nullptr);
    void SetCanvas(Canvas* canvas);
    Canvas* GetCanvas() const { return canvas_; }
    // Repaints the widget now from the canvas.
    void Refresh();

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Canvas* canvas_;
};

} // namespace platform
