// Pktdi: the dot-intensity window, |psi|^2 as a cloud of random white dots on black.
#include "lumora/ui/Pktdi.h"

#include "lumora/core/AtomState.h"
#include "lumora/core/Random.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/ui/ScreenArea.h"
#include "platform/PictureBox.h"

TForm1::TForm1(AtomState& state, QMdiArea* area)
    : PictureWindow(state, area, QStringLiteral("Form1"), 1) {
    setWindowTitle(QStringLiteral("Dot Intensity Representation of |Psi|^2"));
    SetWindowHint(QStringLiteral("Dot Intensity Representation"));
    FormCreate();
}

void TForm1::FormCreate() {
    const int screenWidth = LayoutArea().width();
    const int usable = state_.UsableScreenHeight;
    SetOuterGeometry(0, 0, screenWidth / 3 - 5, (usable / 3) * 2 - 5);
    canvas_.SetFontName(QStringLiteral("Arial"));
    canvas_.SetFontSize(8);
}

void TForm1::FormResize() {
    canvas_.SetSize(ClientSize().width(), ClientSize().height());
    FormLeer();
    Image1()->update();
    UpdateMaximizedView();
    state_.RedrawDotIntensity = true;
}

void TForm1::FormLeer() {
    ClearBlack(canvas_);
    Image1()->update();
}

void TForm1::FormPaint() {
    if (!MayDraw()) return;
    RunDrawHook();
    // The picture clears itself first (FormLeer), so it is not cleared twice here.
    PaintDotIntensity(canvas_, state_, LumoraRandom());
    Image1()->Refresh();
}
