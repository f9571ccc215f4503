// Pktdi: the dot-intensity window, |psi|^2 as a cloud of random white dots on black.
#include "lumora/ui/Pktdi.h"

#include "lumora/core/AtomState.h"
#include "lumora/core/Random.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/ui/ScreenArea.h"
#include "PictureBox.h"

namespace lumora {

TForm1::TForm1(AtomState& state, QMdiArea* area)
    : PictureWindow(state, area, QStringLiteral("Form1"), 1) {
    setWindowTitle(QStringLiteral("Dot Intensity Representation of |Psi|^2"));
    SetShortPictureName(QStringLiteral("dots"));
    SetWindowHint(QStringLiteral("Dot Intensity Representation"));
    FormCreate();
}

void TForm1::FormCreate() {
    const int screenWidth = LayoutArea().width();
    const int usable = state_.UsableScreenHeight;
    SetOuterGeometry(0, 0, screenWidth / 3 - 5, (usable / 3) * 2 - 5);
    Picture().SetFontName(QStringLiteral("Arial"));
    Picture().SetFontSize(8);
}

void TForm1::FormResize() {
    FitPicture(ClientSize().width(), ClientSize().height());
    FormLeer();
    ShowPicture();
    UpdateMaximizedView();
    state_.RedrawDotIntensity = true;
}

void TForm1::FormLeer() {
    ClearBlack(Picture());
    Shows(ClearBlack);
    ShowPicture();
}

void TForm1::FormPaint() {
    if (!MayDraw()) return;
    RunDrawHook();
    // The picture clears itself first (FormLeer), so it is not cleared twice here.
    const AtomState drawn = state_;
    const PseudoRandom before = LumoraRandom();
    state_.PixelsPerUnit = PaintDotIntensity(Picture(), state_, LumoraRandom());
    // A print draws the same state again with the generator as it stood, at its own pixels: a
    // finer pattern of the same density, and the program's generator goes on untouched.
    Shows([drawn, before](platform::Canvas& target) {
        PseudoRandom random = before;
        PaintDotIntensity(target, drawn, random);
    });
    ShowPictureNow();
}

} // namespace lumora
