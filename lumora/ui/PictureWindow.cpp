// PictureWindow: what Lumora's five picture windows add to the platform's picture window.
#include "lumora/ui/PictureWindow.h"

#include "lumora/core/AtomRules.h"

#include "lumora/core/AtomState.h"

namespace lumora {

namespace {
// One hook serves every picture window; as a function-local static it is constructed on first use,
// so no initialisation order matters.
PictureWindow::DrawHook& Hook() {
    static PictureWindow::DrawHook hook;
    return hook;
}

constexpr platform::PictureRules LumoraPictureRules{
    .close = platform::ChildWindow::CloseAction::Minimize,
    .click = platform::ClickRedraw::PictureOrBareClient,
    .resize = platform::ResizeRedraw::Always,
    .minimized = platform::MinimizedPicture::Kept,
};
} // namespace

PictureWindow::PictureWindow(AtomState& state, QMdiArea* area, const QString& objectName,
                             int windowNumber)
    : platform::CanvasChildWindow(area, objectName, QStringLiteral("Image1"), LumoraPictureRules),
      state_(state), windowNumber_(windowNumber) {
    // The lambda looks at shows_ when it is called, not here, so a later Shows() takes effect
    // without registering again; until then the finished image is copied to the origin.
    EnableScreenRatio([this](platform::Canvas& target) {
        if (shows_)
            shows_(target);
        else
            target.Draw(0, 0, Picture().Image());
    });
    EnableDrawing();
}

// MaximizedView 0 means no window is recorded as maximized. With 3 recorded, window 1 gets false
// and window 3 true, unless it is minimized.
bool PictureWindow::MayDraw() const {
    if (isMinimized()) return false;
    return state_.MaximizedView == 0 || state_.MaximizedView == windowNumber_;
}

// Hands back the replaced hook so that a caller can put it back afterwards; it has to be moved out
// before the assignment overwrites it.
PictureWindow::DrawHook PictureWindow::SetDrawHook(DrawHook hook) {
    DrawHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

void PictureWindow::RunDrawHook() const {
    // Calling an empty std::function would throw, hence the test.
    if (Hook()) Hook()(windowNumber_);
}

void PictureWindow::UpdateMaximizedView() {
    // Only the window whose number is recorded may clear it: if window 2 is restored while 3 is
    // recorded, the 3 stays.
    if (state_.MaximizedView == windowNumber_ && !isMaximized()) state_.MaximizedView = 0;
    if (isMaximized()) state_.MaximizedView = windowNumber_;
}

// The state may change after the last resize of a maximize or restore.
void PictureWindow::WindowStateChanged() {
    UpdateMaximizedView();
}

QString PictureWindow::PictureDescription() const {
    QString kind;
    switch (windowNumber_) {
    case 1: kind = QStringLiteral("Dot picture"); break;
    case 2: kind = QStringLiteral("3-D picture"); break;
    case 3: kind = QStringLiteral("Colour picture"); break;
    case 5: kind = QStringLiteral("Radial function"); break;
    case 6: kind = QStringLiteral("Spherical function"); break;
    default: kind = QStringLiteral("Picture"); break;
    }
    return kind + QStringLiteral(" of ") +
           QString::fromStdString(DescribedState(state_.QuantumN, state_.QuantumL,
                                                 state_.QuantumM, state_.OrbitParticleName,
                                                 state_.NucleusName));
}

QString PictureWindow::PictureState() const {
    // Takes the numbers from DrawableQuantumNumbers, whereas PictureDescription passes on the
    // state's raw fields.
    const auto [n, l, m] = DrawableQuantumNumbers(state_);
    return QStringLiteral("n=%1 l=%2 m=%3").arg(n).arg(l).arg(m);
}

} // namespace lumora
