// Szintill: the scintillation screen seen face-on, where the particles flash.
#pragma once

#include "CanvasChildWindow.h"

namespace kestavo {

struct AnimationState;

// "Szintillation Screen": black, single border (the user cannot size it), no border icons,
// freed when closed. Image1 fills the client; resizing or clicking redraws it, which clears
// every flash.
class Tszintillation : public platform::CanvasChildWindow {
    Q_OBJECT
public:
    Tszintillation(QMdiArea* area, AnimationState& animation, int mainClientWidth,
                   int mainClientHeight);

    // The screen in words.
    QString PictureDescription() const override {
        return QStringLiteral("The scintillation screen unrolled from -180 to 180 degrees: a "
                              "green flash where a particle hits it");
    }

public slots:
    // Placement, shown, the screen drawing, ActivityLevel 6.
    void FormCreate();
    // The screen drawing on a picture of the client's size.
    void FormResize();

public:
    // The window's outer height outside the presentation mode.
    static constexpr int UsualHeight = 88;
    // How much taller than its usual height the window must be for the presentation mode's
    // labels to fit below the ticks: 0 while the mode is off.
    int LabelGrowth() const;

protected:
    void Redraw() override { FormResize(); }
    // A single border: the frame moves but does not size.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool OnSizingBorder(const QPoint& pos) const;

    AnimationState& animation_;
    int mainClientWidth_;
    int mainClientHeight_;
    // The left button went down on the border: the drag that follows sizes nothing.
    bool sizingRefused_ = false;
};

} // namespace kestavo
