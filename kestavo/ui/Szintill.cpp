// Szintill: the scintillation screen seen face-on, where the particles flash.
#include "kestavo/ui/Szintill.h"

#include "kestavo/core/Animation.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/DrawnOver.h"
#include "kestavo/paint/KestavoColors.h"

#include <QMouseEvent>

#include <algorithm>

namespace kestavo {

Tszintillation::Tszintillation(QMdiArea* area, AnimationState& animation, int mainClientWidth,
                               int mainClientHeight)
    : platform::CanvasChildWindow(area, QStringLiteral("szintillation"), QStringLiteral("Image1")),
      animation_(animation), mainClientWidth_(mainClientWidth),
      mainClientHeight_(mainClientHeight) {
    setWindowTitle(QStringLiteral("Szintillation Screen"));
    SetShortPictureName(QStringLiteral("screen"));
    SetTitleButtons(false, false, false);
    // Drawn at the screen's pixels; a print draws the screen again at its own, with the flashes
    // on it as the screen shows them.
    EnableScreenRatio([this](platform::Canvas& target) {
        const platform::Canvas& shown = Picture();
        platform::Canvas plain(shown.LogicalWidth(), shown.LogicalHeight(),
                               shown.DevicePixelRatio());
        AnimationState state = animation_;
        PaintScreen(plain, state);
        PaintScreen(target, state);
        CopyDrawnOver(target, shown, plain);
    });
    EnableDrawing();
    FormCreate();
}

void Tszintillation::FormCreate() {
    SetOuterGeometry(1, mainClientHeight_ - 93, std::max(0, mainClientWidth_ - 5), UsualHeight);
    SetClientColor(kestavo_colors::Black);
    ShowWithoutRedraw();
    FormResize();
    animation_.ActivityLevel = 6;
}

void Tszintillation::FormResize() {
    FitCanvasToClient();
    PaintScreen(Picture(), animation_);
    ShowPicture();
}

int Tszintillation::LabelGrowth() const {
    const int need = ScreenLabelsHeight(Picture().DevicePixelRatio());
    // The frame by its margins: a title bar grown for a class may leave the usual height no
    // client at all, and the client's height then says nothing of the frame's.
    const QMargins frame = contentsMargins();
    return need == 0 ? 0 : std::max(0, need - (UsualHeight - frame.top() - frame.bottom()));
}

bool Tszintillation::OnSizingBorder(const QPoint& pos) const {
    if (isMinimized() || isMaximized()) return false;
    const QMargins frame = contentsMargins();
    // The title bar (inside the top margin, below its thin edge) still moves the window.
    const int edge = std::max(frame.left(), 1);
    return pos.x() < edge || pos.x() >= width() - std::max(frame.right(), 1) ||
           pos.y() >= height() - std::max(frame.bottom(), 1) || pos.y() < edge;
}

void Tszintillation::mousePressEvent(QMouseEvent* event) {
    sizingRefused_ = OnSizingBorder(event->position().toPoint());
    if (sizingRefused_) {
        event->accept();
        return;
    }
    platform::CanvasChildWindow::mousePressEvent(event);
}

void Tszintillation::mouseMoveEvent(QMouseEvent* event) {
    // A drag that began on the border, or the mouse hovering there (the sizing cursor).
    if (sizingRefused_ ||
        (event->buttons() == Qt::NoButton && OnSizingBorder(event->position().toPoint()))) {
        unsetCursor();
        event->accept();
        return;
    }
    platform::CanvasChildWindow::mouseMoveEvent(event);
}

void Tszintillation::mouseReleaseEvent(QMouseEvent* event) {
    if (sizingRefused_) {
        sizingRefused_ = false;
        event->accept();
        return;
    }
    platform::CanvasChildWindow::mouseReleaseEvent(event);
}

} // namespace kestavo
