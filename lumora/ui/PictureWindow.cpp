// PictureWindow: the common frame of Lumora's five picture windows.
#include "lumora/ui/PictureWindow.h"

#include "lumora/core/AtomState.h"
#include "PictureBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

namespace lumora {

namespace {
PictureWindow::DrawHook& Hook() {
    static PictureWindow::DrawHook hook;
    return hook;
}
} // namespace

PictureWindow::PictureWindow(AtomState& state, QMdiArea* area, const QString& objectName,
                             int windowNumber)
    : platform::ChildWindow(area, objectName), state_(state), windowNumber_(windowNumber) {
    image1_ = new platform::PictureBox(&canvas_, Client());
    image1_->setObjectName(QStringLiteral("Image1"));
    connect(image1_, &platform::PictureBox::Click, this, [this] { FormResize(); });
    // Another screen is a new size in device pixels: the picture is made anew as on a resize.
    connect(image1_, &platform::PictureBox::DevicePixelRatioChanged, this,
            [this] { FormResize(); });
    image1_->SetRedrawAt([this](platform::Canvas& target) {
        if (shows_)
            shows_(target);
        else
            target.Draw(0, 0, canvas_.Image());
    });
    Client()->installEventFilter(this);
}

void PictureWindow::FitPicture(int width, int height) {
    canvas_.SetDevicePixelRatio(image1_->ScreenRatio());
    canvas_.SetSize(width, height);
}

bool PictureWindow::MayDraw() const {
    if (isMinimized()) return false;
    return state_.MaximizedView == 0 || state_.MaximizedView == windowNumber_;
}

PictureWindow::DrawHook PictureWindow::SetDrawHook(DrawHook hook) {
    DrawHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

void PictureWindow::RunDrawHook() const {
    if (Hook()) Hook()(windowNumber_);
}

void PictureWindow::UpdateMaximizedView() {
    if (state_.MaximizedView == windowNumber_ && !isMaximized()) state_.MaximizedView = 0;
    if (isMaximized()) state_.MaximizedView = windowNumber_;
}

void PictureWindow::LayoutClient() {
    image1_->setGeometry(Client()->rect());
}

bool PictureWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Client()) {
        if (event->type() == QEvent::Resize) {
            LayoutClient();
            FormResize();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Clicks that a child ignored come up here too: Image1 already ran its own click,
            // and the colour-scale panel has none.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                !Client()->childAt(mouse->position().toPoint()))
                FormResize();
        }
    }
    return platform::ChildWindow::eventFilter(watched, event);
}

void PictureWindow::changeEvent(QEvent* event) {
    platform::ChildWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // The state may change after the last resize of a maximize or restore.
    UpdateMaximizedView();
    // A minimized window keeps its client size, so no resize arrives when it comes back; yet
    // it missed every drawing meanwhile and may have been cleared. Coming back is a resize.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !isMinimized()) FormResize();
}

} // namespace lumora
