// Trickf1: the set-up of the experiment, the animated picture of source, foil and screen.
#include "kestavo/ui/Trickf1.h"

#include "kestavo/core/Animation.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/DrawnOver.h"
#include "kestavo/paint/KestavoColors.h"
#include "Hints.h"
#include "ShapeControl.h"

#include <algorithm>

namespace kestavo {

namespace {

// The hint serves twice, as the tip and as the accessible name, so a screen reader announces what
// the mouse shows. The shape is handed its parent here, and the window keeps only a plain pointer
// to it.
platform::ShapeControl* MakeShape(const char* name, const platform::ShapeControl::Look& look,
                                  const char* hint, QWidget* parent) {
    auto* shape = new platform::ShapeControl(QString::fromLatin1(name), look, parent);
    platform::SetHint(shape, QString::fromUtf8(hint), true);
    shape->setAccessibleName(QString::fromUtf8(hint));
    return shape;
}

} // namespace

// The window holds the animation state by reference and shares it with its user, so the state must
// outlive the window.
TtrickFilmwindow::TtrickFilmwindow(QMdiArea* area, AnimationState& animation, int mainClientWidth,
                                   int mainClientHeight)
    : platform::CanvasChildWindow(area, QStringLiteral("trickFilmwindow"),
                                  QStringLiteral("Image1")),
      animation_(animation), mainClientWidth_(mainClientWidth),
      mainClientHeight_(mainClientHeight) {
    setWindowTitle(QStringLiteral("Setup of Experiment: Demonstrativ Scattering"));
    SetShortPictureName(QStringLiteral("set-up"));
    SetTitleButtons(true, true, false);

    using Figure = platform::ShapeControl::Figure;
    // A default QColor is invalid, which is different from black: it stands for no colour in the
    // looks below.
    const QColor none;
    // Shape1 lies lowest, so the shapes inside the ring keep their own hints.
    shape1_ =
        MakeShape("Shape1", {Figure::Ellipse, none, 1, none}, "Szintialltionsschirm", Client());
    alphaStrahler_ = MakeShape("AlphaStrahler",
                               {Figure::Rectangle, QColor::fromRgb(kestavo_colors::Red), 1,
                                QColor::fromRgb(kestavo_colors::Red)},
                               "Alpha-Teilchenstrahler", Client());
    goldfolie_ = MakeShape("goldfolie",
                           {Figure::Rectangle, QColor::fromRgb(kestavo_colors::Yellow), 1,
                            QColor::fromRgb(kestavo_colors::Yellow)},
                           "Goldfolie", Client());
    blende1_ =
        MakeShape("Blende1", {Figure::Ellipse, QColor::fromRgb(kestavo_colors::Silver), 8, none},
                  "Blende", Client());
    // Drawn at the screen's pixels; a print draws the set-up again at its own, with the path
    // and the marks drawn on it since as the screen shows them.
    EnableScreenRatio([this](platform::Canvas& target) {
        const platform::Canvas& shown = Picture();
        // Same logical size and ratio as the shown picture, so the two can be compared and differ
        // by what was drawn after the set-up.
        platform::Canvas plain(shown.LogicalWidth(), shown.LogicalHeight(),
                               shown.DevicePixelRatio());
        // Both paintings get a copy, so a print does not hand the running animation's own state to
        // PaintSetup.
        AnimationState state = animation_;
        PaintSetup(plain, state);
        PaintSetup(target, state);
        CopyDrawnOver(target, shown, plain);
    });
    EnableDrawing();
    // Last, because FormResize places the four shapes through their pointers, which must be set by
    // then.
    FormCreate();
}

void TtrickFilmwindow::FormCreate() {
    // A main client of 1000 by 700 gives 995 by 605; the scintillation screen's window starts at
    // 700 - 93 = 607, just below. A client too small gives 0, not a negative size.
    SetOuterGeometry(0, 0, std::max(0, mainClientWidth_ - 5), std::max(0, mainClientHeight_ - 95));
    // The shared state may still say running when a new window is made.
    animation_.AnimationRunning = false;
    SetClientColor(kestavo_colors::Black);
    ShowWithoutRedraw();
    FormResize();
}

// The order matters: the picture takes the client's size first, PaintSetup then draws on it and
// returns where the parts lie, and the shapes are moved there so their hints stay over the drawn
// parts.
void TtrickFilmwindow::FormResize() {
    FitCanvasToClient();
    const SetupShapes shapes = PaintSetup(Picture(), animation_);
    shape1_->setGeometry(shapes.Shape1);
    alphaStrahler_->setGeometry(shapes.AlphaStrahler);
    goldfolie_->setGeometry(shapes.Goldfolie);
    blende1_->setGeometry(shapes.Blende1);
    ShowPicture();
}

} // namespace kestavo
