// CanvasChildWindow: an MDI child whose client area shows one off-screen picture of its own.
#pragma once

#include "Canvas.h"
#include "ChildWindow.h"

#include <QRegion>

#include <functional>

namespace platform {

class PictureBox;

// The picture control (named `pictureName`) fills the client area and shows the canvas; the
// window redraws its picture when the client is resized, when it is clicked anywhere (on the
// picture or on a control above it) and when it comes back from the icon. While minimized the
// canvas is released (size 0), so a drawing meant for it changes nothing until it is shown
// again. The window is freed when it is closed.
class CanvasChildWindow : public ChildWindow {
    Q_OBJECT
public:
    CanvasChildWindow(QMdiArea* area, const QString& objectName, const QString& pictureName);
    ~CanvasChildWindow() override;

    Canvas& Picture() { return canvas_; }
    const Canvas& Picture() const { return canvas_; }
    PictureBox* PictureControl() const { return picture_; }

    // The picture control shows the canvas again (after a drawing from outside), all of it or
    // only the part a drawing changed, in the canvas's device pixels.
    void ShowPicture();
    void ShowPicture(const QRegion& changed);

protected:
    // The window's documented drawing handler.
    virtual void Redraw() = 0;
    // Gives the canvas the client's size (0 x 0 while minimized) before a drawing, and the ratio
    // of the window's screen once EnableScreenRatio() was called (else ratio 1).
    void FitCanvasToClient();
    // Called by a subclass whose drawing is ratio-aware (see Canvas.h): from then on its canvas
    // has the device pixel ratio of the window's screen, a move to a screen of another ratio
    // redraws, and a print draws the picture again at the printer's ratio through `redrawAt`
    // (which must draw what the window shows into the canvas it is given, changing no state;
    // empty: the print enlarges the picture on the screen).
    void EnableScreenRatio(std::function<void(Canvas& target)> redrawAt = {});
    // The client's background, seen before the first drawing and around a smaller picture.
    void SetClientColor(QRgb color);
    // Called by the subclass once it is built: from then on resizes and clicks redraw.
    void EnableDrawing() { drawing_ = true; }
    // show() without the redraw of the first resize: the creation draws once, by itself.
    void ShowWithoutRedraw();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Canvas canvas_;
    PictureBox* picture_ = nullptr;
    // Off until the subclass is built and again while the window is destroyed, so no drawing
    // reaches a half-made subclass.
    bool drawing_ = false;
    bool showing_ = false;
    bool screenRatio_ = false;
};

} // namespace platform
