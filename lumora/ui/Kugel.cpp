// Kugel: the spherical-function window, |Y(l,m)|^2 as a polar diagram.
#include "lumora/ui/Kugel.h"

#include "lumora/core/AtomRules.h"
#include "lumora/core/AtomState.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/ui/ScreenArea.h"
#include "PictureBox.h"

namespace lumora {

TForm6::TForm6(AtomState& state, QMdiArea* area)
    : PictureWindow(state, area, QStringLiteral("Form6"), 6) {
    setWindowTitle(QStringLiteral("Spherical Function"));
    SetShortPictureName(QStringLiteral("spherical"));
    SetWindowHint(QStringLiteral("Spherical Function"));
    FormCreate();
}

void TForm6::FormCreate() {
    const int screenWidth = LayoutArea().width();
    const int usable = state_.UsableScreenHeight;
    const int height = usable / 3 - 20;
    SetOuterGeometry((screenWidth * 2) / 5 + 10, (usable / 3) * 2, height, height);
}

void TForm6::FormResize() {
    FitPicture(ClientSize().width(), ClientSize().height());
    ShowPicture();
    UpdateMaximizedView();
    state_.RedrawSpherical = true;
}

void TForm6::FormLeer() {
    ClearWhite(Picture());
    Shows(ClearWhite);
    ShowPicture();
}

void TForm6::FormLeer2() {
    FormLeer();
}

void TForm6::FormPaint() {
    // Caption and hint follow the state even when the picture is not drawn.
    const QString caption =
        QString::fromStdString(SphericalCaptionEnglish(state_.QuantumL, state_.QuantumM));
    setWindowTitle(caption);
    SetWindowHint(QLatin1Char('|') + caption);
    if (!MayDraw()) return;
    RunDrawHook();
    // The picture clears itself first (FormLeer), so it is not cleared twice here.
    PaintSpherical(Picture(), state_);
    Shows([drawn = state_](platform::Canvas& target) { PaintSpherical(target, drawn); });
    ShowPictureNow();
}

} // namespace lumora
