// PictureWindow: what Lumora's five picture windows add to the platform's picture window.
#pragma once

#include "CanvasChildWindow.h"

#include <functional>

namespace lumora {

struct AtomState;

// Image1 shows the off-screen picture. A resize of the client area, a click on the picture or
// on the bare client and a move to a screen of another device pixel ratio run FormResize(), also
// while minimized (the drawing handlers guard themselves); the maximized state is kept in
// AtomState::MaximizedView under the window's number. The picture is drawn at the ratio of the
// window's screen, and a print draws it again at the printer's (see Shows).
class PictureWindow : public platform::CanvasChildWindow {
    Q_OBJECT
public:
    PictureWindow(AtomState& state, QMdiArea* area, const QString& objectName, int windowNumber);

    int WindowNumber() const { return windowNumber_; }
    platform::PictureBox* Image1() const { return PictureControl(); }

    // False while the window is minimized or another picture window is maximized.
    bool MayDraw() const;

    // Runs before every drawing that passed the guard; a test can make a drawing fail here.
    using DrawHook = std::function<void(int windowNumber)>;
    static DrawHook SetDrawHook(DrawHook hook);

    // The quantum numbers the picture is drawn for, "n=3 l=2 m=-1".
    QString PictureState() const override;
    // "Dot picture of 3d, m = -1, electron around a proton".
    QString PictureDescription() const override;

    // Draws what the picture shows into a canvas of its logical size at another ratio.
    using PictureRedraw = std::function<void(platform::Canvas& target)>;

public slots:
    virtual void FormResize() = 0;

protected:
    void Redraw() override { FormResize(); }
    void WindowStateChanged() override;
    // MaximizedView := k while maximized; back to 0 when this window was the maximized one.
    void UpdateMaximizedView();
    void RunDrawHook() const;
    // Gives the picture `width` x `height` logical pixels at the ratio of the window's screen.
    void FitPicture(int width, int height) { FitCanvas(width, height); }
    // Says what the picture shows from now on, so that a print can draw it again at the
    // printer's ratio: a drawing from copies of what it read (the state, the generator), or a
    // fill. Until the first call a print enlarges the picture as it is.
    void Shows(PictureRedraw redraw) { shows_ = std::move(redraw); }

    AtomState& state_;

private:
    int windowNumber_;
    PictureRedraw shows_;
};

} // namespace lumora
