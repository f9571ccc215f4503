// D3dar: the 3-D window, |psi|^2 over the plane as an oblique surface.
#include "lumora/ui/D3dar.h"

#include "lumora/core/AtomState.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/Surface3D.h"
#include "lumora/ui/ScreenArea.h"
#include "PictureBox.h"

namespace lumora {

TForm2::TForm2(AtomState& state, QMdiArea* area)
    : PictureWindow(state, area, QStringLiteral("Form2"), 2) {
    setWindowTitle(QStringLiteral("3-dim Representation of |Psi|^2"));
    SetWindowHint(QStringLiteral("3-dim Representation"));
    FormCreate();
}

void TForm2::FormCreate() {
    const int screenWidth = LayoutArea().width();
    const int usable = state_.UsableScreenHeight;
    SetOuterGeometry((screenWidth * 2) / 3, 0, screenWidth / 3 - 5, (usable / 3) * 2 - 5);
}

void TForm2::FormResize() {
    FitPicture(ClientSize().width(), ClientSize().height());
    // Filled with whatever pen and brush the last drawing left; the next drawing clears it.
    canvas_.Rectangle(0, 0, canvas_.Px(width()), canvas_.Px(height()));
    Shows(ClearWhite);
    UpdateMaximizedView();
    state_.Redraw3D = true;
}

void TForm2::FormLeer() {
    canvas_.SetPenColor(qRgb(255, 255, 255));
    canvas_.SetBrushColor(qRgb(255, 255, 255));
    canvas_.SetPenStyle(platform::PenStyle::Solid);
    canvas_.SetPenMode(platform::PenMode::Copy);
    canvas_.SetBrushStyle(platform::BrushStyle::Solid);
    canvas_.Rectangle(0, 0, canvas_.Px(width()), canvas_.Px(height()));
    Shows(ClearWhite);
    Image1()->update();
}

void TForm2::FormPaint() {
    if (!MayDraw()) return;
    RunDrawHook();
    // The picture clears itself first (FormLeer), so it is not cleared twice here.
    Paint3D(canvas_, state_);
    Shows([drawn = state_](platform::Canvas& target) {
        AtomState state = drawn;
        Paint3D(target, state);
    });
    Image1()->Refresh();
}

void TForm2::showEvent(QShowEvent* event) {
    PictureWindow::showEvent(event);
    FormResize();
}

} // namespace lumora
