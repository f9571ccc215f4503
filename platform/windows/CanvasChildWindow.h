// CanvasChildWindow: an MDI child whose client area shows one off-screen picture of its own.
#pragma once

#include "Canvas.h"
#include "ChildWindow.h"

#include <QRegion>

#include <functional>

namespace platform {

class PictureBox;

// Which left clicks in the client area draw the picture again.
enum class ClickRedraw {
    Anywhere,            // every release that reaches the client: on the picture or a control above it
    PictureOrBareClient, // a click on the picture, or a release on the client where no control is
    Never,
};

// Which new sizes of the client area draw the picture again (a move to a screen of another
// ratio is a new size in device pixels and follows the same rule, without the size test).
enum class ResizeRedraw {
    Always,          // every resize, also while minimized: the drawing handler guards itself
    UnlessMinimized, // not while minimized, nor during ShowWithoutRedraw()
    NewSizeOnly,     // only a client that is not empty and has a size other than the canvas's
};

// What becomes of the picture while the window is an icon.
enum class MinimizedPicture {
    Released,  // the canvas is released (size 0) and drawn again when the window comes back
    Kept,      // the canvas stays; the picture is drawn again when the window comes back
    Untouched, // the canvas stays and nothing is drawn when the window comes back
};

// The rules in which the picture windows of the programs differ.
struct PictureRules {
    ChildWindow::CloseAction close = ChildWindow::CloseAction::Free;
    ClickRedraw click = ClickRedraw::Anywhere;
    ResizeRedraw resize = ResizeRedraw::UnlessMinimized;
    MinimizedPicture minimized = MinimizedPicture::Released;
};

// The picture control (named `pictureName`) fills the client area and shows the canvas; the
// window draws its picture again (Redraw) on the events its rules name: a resize, a click, a
// move to a screen of another ratio, the way back from the icon. The rules are the defaults
// unless told: freed when closed, any click, not while minimized, the canvas released under the
// icon. Until EnableDrawing() and again while the window is destroyed nothing is drawn.
class CanvasChildWindow : public ChildWindow {
    Q_OBJECT
public:
    CanvasChildWindow(QMdiArea* area, const QString& objectName, const QString& pictureName,
                      PictureRules rules = {});
    ~CanvasChildWindow() override;

    Canvas& Picture() { return canvas_; }
    const Canvas& Picture() const { return canvas_; }
    PictureBox* PictureControl() const { return picture_; }

    // The picture control shows the canvas again (after a drawing from outside), all of it or
    // only the part a drawing changed, in the canvas's device pixels: when the window is next
    // painted, or at once (a step of an animation that must be seen before the next).
    void ShowPicture();
    void ShowPicture(const QRegion& changed);
    void ShowPictureNow();
    void ShowPictureNow(const QRegion& changed);

    // Draws what the window shows once more into `target`, a canvas of the picture's logical
    // size at any ratio, changing no state: the drawing given to EnableScreenRatio, else the
    // picture on the screen enlarged. A print of the window draws through it.
    virtual void DrawPictureAt(Canvas& target) const;
    // What the picture shows, in words: the window's caption unless a window says more.
    virtual QString PictureName() const;
    // The same in a word or two for the name of a saved picture ("3d", "graph"), and the state
    // the picture shows ("n=3 l=2 m=-1"; nothing unless a window says): a saved picture is
    // offered as "<program> <short name> <state>.png".
    QString ShortPictureName() const;
    virtual QString PictureState() const { return {}; }
    // What the picture now shows, in words, for a screen reader: the accessible description of
    // the picture control, whose accessible name is the caption. Asked again whenever a new
    // drawing is shown; empty unless a window says more.
    virtual QString PictureDescription() const { return {}; }
    // Gives the picture control its name and description now.
    void DescribePicture();

signals:
    // The picture control was told to show a new drawing of the canvas.
    void PictureShown();

protected:
    // The window's documented drawing handler.
    virtual void Redraw() = 0;
    // Places the picture control (and whatever else the client holds) in the client area; the
    // picture fills it unless a window places it otherwise.
    virtual void LayoutClient();
    // Runs on every change of the window's state (minimized, maximized, normal), before the
    // rules draw the picture again.
    virtual void WindowStateChanged() {}
    // Gives the canvas the client's size (0 x 0 while minimized) before a drawing, and the ratio
    // of the window's screen once EnableScreenRatio() was called (else ratio 1).
    void FitCanvasToClient();
    // Gives the canvas `width` x `height` logical pixels at the same ratio.
    void FitCanvas(int width, int height);
    // Called by a subclass whose drawing is ratio-aware (see Canvas.h): from then on its canvas
    // has the device pixel ratio of the window's screen, a move to a screen of another ratio
    // redraws, and a print draws the picture again at the printer's ratio through `redrawAt`
    // (which must draw what the window shows into the canvas it is given, changing no state;
    // empty: the print enlarges the picture on the screen).
    void EnableScreenRatio(std::function<void(Canvas& target)> redrawAt = {});
    void SetShortPictureName(const QString& name) { shortName_ = name; }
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
    PictureRules rules_;
    QString shortName_;
    std::function<void(Canvas& target)> redrawAt_;
    // Off until the subclass is built and again while the window is destroyed, so no drawing
    // reaches a half-made subclass.
    bool drawing_ = false;
    bool showing_ = false;
    bool screenRatio_ = false;
};

} // namespace platform
