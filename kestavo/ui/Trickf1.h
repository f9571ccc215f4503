// Trickf1: the set-up of the experiment, the animated picture of source, foil and screen.
#pragma once

#include "CanvasChildWindow.h"

namespace platform {
class ShapeControl;
}

namespace kestavo {

struct AnimationState;

// "Setup of Experiment: Demonstrativ Scattering": black, minimize and maximize buttons, no close
// box, freed when closed. Image1 fills the client; the shapes AlphaStrahler, goldfolie, Blende1
// and the invisible Shape1 lie over it with their hints. The animation tick draws into
// Picture() and then calls ShowPicture().
class TtrickFilmwindow : public platform::CanvasChildWindow {
    Q_OBJECT
public:
    TtrickFilmwindow(QMdiArea* area, AnimationState& animation, int mainClientWidth,
                     int mainClientHeight);

    // The set-up in words: source, foil, screen ring.
    QString PictureDescription() const override {
        return QStringLiteral("Alpha particles from the source at the left through the gold foil "
                              "in the middle onto the ring of the scintillation screen");
    }

    platform::ShapeControl* AlphaStrahler() const { return alphaStrahler_; }
    platform::ShapeControl* goldfolie() const { return goldfolie_; }
    platform::ShapeControl* Blende1() const { return blende1_; }
    platform::ShapeControl* Shape1() const { return shape1_; }

public slots:
    // Placement, the animation off, black, shown, the set-up drawing.
    void FormCreate();
    // The set-up drawing on a picture of the client's size; it forgets a path on screen.
    void FormResize();

protected:
    void Redraw() override { FormResize(); }

private:
    AnimationState& animation_;
    int mainClientWidth_;
    int mainClientHeight_;
    platform::ShapeControl* shape1_;
    platform::ShapeControl* alphaStrahler_;
    platform::ShapeControl* goldfolie_;
    platform::ShapeControl* blende1_;
};

} // namespace kestavo
