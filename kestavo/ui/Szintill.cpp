// Szintill: the scintillation screen seen face-on, where the particles flash.
#include "kestavo/ui/Szintill.h"

#include "kestavo/core/Animation.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/KestavoColors.h"

#include <QMouseEvent>

#include <algorithm>

Tszintillation::Tszintillation(QMdiArea* area, AnimationState& animation, int mainClientWidth,
                               int mainClientHeight)
    : CanvasChildWindow(area, QStringLiteral("szintillation"), QStringLiteral("Image1")),
      animation_(animation), mainClientWidth_(mainClientWidth),
      mainClientHeight_(mainClientHeight) {
    setWindowTitle(QStringLiteral("Szintillation Screen"));
    SetTitleButtons(false, false, false);
    // No border icons: no system menu either, so nothing offers to size or close it.
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setSystemMenu(nullptr);
    EnableDrawing();
    FormCreate();
}

void Tszintillation::FormCreate() {
    SetOuterGeometry(1, mainClientHeight_ - 93, std::max(0, mainClientWidth_ - 5), 88);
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

bool Tszintillation::OnSizingBorder(const QPoint& pos) const {
    if (isMinimized() || isMaximized()) return false;
    const QMargins frame = contentsMargins();
    // The title bar (inside the top margin, below its thin edge) still moves the window.
    const int edge = std::max(frame.left(), 1);
    return pos.x() < edge || pos.x() >= width() - std::max(frame.right(), 1) ||
           pos.y() >= height() - std::max(frame.bottom(), 1) || pos.y() < edge;
}

void Tszintillation::mousePressEvent(QMouseEvent* event) {
    if (OnSizingBorder(event->position().toPoint())) {
        event->accept();
        return;
    }
    CanvasChildWindow::mousePressEvent(event);
}

void Tszintillation::mouseMoveEvent(QMouseEvent* event) {
    if (OnSizingBorder(event->position().toPoint())) {
        unsetCursor();
        event->accept();
        return;
    }
    CanvasChildWindow::mouseMoveEvent(event);
}
