// Trickf1: the set-up of the experiment, the animated picture of source, foil and screen.
#pragma once

#include "kestavo/ui/CanvasChildWindow.h"

struct AnimationState;
class ShapeControl;

// "Setup of Experiment: Demonstrativ Scattering": black, minimize and maximize buttons, no close
// box, freed when closed. Image1 fills the client; the shapes AlphaStrahler, goldfolie, Blende1
// and the invisible Shape1 lie over it with their hints. The animation tick draws into
// Picture() and then calls ShowPicture().
class TtrickFilmwindow : public CanvasChildWindow {
    Q_OBJECT
public:
    TtrickFilmwindow(QMdiArea* area, AnimationState& animation, int mainClientWidth,
                     int mainClientHeight);

    ShapeControl* AlphaStrahler() const { return alphaStrahler_; }
    ShapeControl* goldfolie() const { return goldfolie_; }
    ShapeControl* Blende1() const { return blende1_; }
    ShapeControl* Shape1() const { return shape1_; }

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
    ShapeControl* shape1_;
    ShapeControl* alphaStrahler_;
    ShapeControl* goldfolie_;
    ShapeControl* blende1_;
};
