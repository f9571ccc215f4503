// PictureWindow: the common frame of Lumora's five picture windows.
#pragma once

#include "Canvas.h"
#include "ChildWindow.h"

#include <functional>

namespace platform {
class PictureBox;
}

namespace lumora {

struct AtomState;

// Holds the off-screen picture and the picture control Image1 that shows it. A resize of the
// client area, a click on the picture, the window's own click and a move to a screen of another
// device pixel ratio run FormResize(); the maximized state is kept in AtomState::MaximizedView
// under the window's number. The picture is drawn at the ratio of the window's screen, and a
// print draws it again at the printer's (see Shows).
class PictureWindow : public platform::ChildWindow {
    Q_OBJECT
public:
    PictureWindow(AtomState& state, QMdiArea* area, const QString& objectName, int windowNumber);

    int WindowNumber() const { return windowNumber_; }
    platform::Canvas& Picture() { return canvas_; }
    const platform::Canvas& Picture() const { return canvas_; }
    platform::PictureBox* Image1() const { return image1_; }

    // False while the window is minimized or another picture window is maximized.
    bool MayDraw() const;

    // Runs before every drawing that passed the guard; a test can make a drawing fail here.
    using DrawHook = std::function<void(int windowNumber)>;
    static DrawHook SetDrawHook(DrawHook hook);

    // Draws what the picture shows into a canvas of its logical size at another ratio.
    using PictureRedraw = std::function<void(platform::Canvas& target)>;

public slots:
    virtual void FormResize() = 0;

protected:
    // MaximizedView := k while maximized; back to 0 when this window was the maximized one.
    void UpdateMaximizedView();
    // Places Image1 (and whatever else the client holds) in the client area.
    virtual void LayoutClient();
    void RunDrawHook() const;
    // Gives the picture `width` x `height` logical pixels at the ratio of the window's screen.
    void FitPicture(int width, int height);
    // Says what the picture shows from now on, so that a print can draw it again at the
    // printer's ratio: a drawing from copies of what it read (the state, the generator), or a
    // fill. Until the first call a print enlarges the picture as it is.
    void Shows(PictureRedraw redraw) { shows_ = std::move(redraw); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

    AtomState& state_;
    platform::Canvas canvas_;

private:
    platform::PictureBox* image1_;
    int windowNumber_;
    PictureRedraw shows_;
};

} // namespace lumora
