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
    SetShortPictureName(QStringLiteral("3d"));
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
    Picture().Rectangle(0, 0, Picture().Px(width()), Picture().Px(height()));
    Shows(ClearWhite);
    UpdateMaximizedView();
    state_.Redraw3D = true;
}

void TForm2::FormLeer() {
    Picture().SetPenColor(qRgb(255, 255, 255));
    Picture().SetBrushColor(qRgb(255, 255, 255));
    Picture().SetPenStyle(platform::PenStyle::Solid);
    Picture().SetPenMode(platform::PenMode::Copy);
    Picture().SetBrushStyle(platform::BrushStyle::Solid);
    Picture().Rectangle(0, 0, Picture().Px(width()), Picture().Px(height()));
    Shows(ClearWhite);
    ShowPicture();
}

void TForm2::FormPaint() {
    if (!MayDraw()) return;
    RunDrawHook();
    // The picture clears itself first (FormLeer), so it is not cleared twice here.
    state_.PixelsPerUnit = Paint3D(Picture(), state_);
    Shows([drawn = state_](platform::Canvas& target) { Paint3D(target, drawn); });
    ShowPictureNow();
}

void TForm2::showEvent(QShowEvent* event) {
    PictureWindow::showEvent(event);
    FormResize();
}

} // namespace lumora
