// PictureBox: a widget that shows a canvas and repaints from it without recomputing.
#pragma once

#include <QWidget>

#include <functional>

namespace platform {

class Canvas;

// Shows the image of a canvas at its top left, at the canvas's logical size: one image pixel on
// one screen pixel when the canvas has the ratio of the box's screen. The canvas stays owned by
// the caller; Refresh() repaints at once (the drawing is finished), update() whenever the widget
// is uncovered.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(Canvas* canvas, QWidget* parent = nullptr);
    void SetCanvas(Canvas* canvas);
    Canvas* GetCanvas() const { return canvas_; }
    // Repaints the widget now from the canvas.
    void Refresh();

    // The device pixel ratio of the screen the box is on: the one its canvas is to be drawn at.
    double ScreenRatio() const;

    // Draws the picture the box shows once more into `target`, a canvas of the same logical size
    // at another ratio, leaving the program's state as it is. A box that has one draws its
    // picture afresh when its window is rendered at another ratio (RenderAtRatio, printing);
    // without one the canvas is enlarged.
    using RedrawAt = std::function<void(Canvas& target)>;
    void SetRedrawAt(RedrawAt redraw) { redrawAt_ = std::move(redraw); }

signals:
    void Click();
    // The box's screen has another ratio than its canvas now (the window went to another
    // screen, or the screen's ratio changed): the owner draws the picture again at ScreenRatio().
    void DevicePixelRatioChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Canvas* canvas_;
    RedrawAt redrawAt_;
};

} // namespace platform
