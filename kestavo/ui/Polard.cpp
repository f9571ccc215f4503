// Polard: the polar diagram of the hits per degree around the nucleus.
#include "kestavo/ui/Polard.h"

#include "kestavo/core/CountsExport.h"
#include "kestavo/core/CountingSimulation.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/PolarDiagram.h"

#include <algorithm>

namespace kestavo {

TForm1::TForm1(QMdiArea* area, CountingSimulation& sim, int mainClientWidth, int mainClientHeight)
    : platform::CanvasChildWindow(area, QStringLiteral("Form1"), QStringLiteral("Image1")),
      sim_(sim), mainClientWidth_(mainClientWidth), mainClientHeight_(mainClientHeight) {
    setWindowTitle(QStringLiteral("Polar Diagram"));
    SetShortPictureName(QStringLiteral("polar"));
    SetTitleButtons(true, true, false);
    SetClientColor(kestavo_colors::Teal);
    // Drawn at the screen's pixels; a print draws the diagram again at its own from the table.
    EnableScreenRatio([this](platform::Canvas& target) {
        PaintPolarDiagram(target, sim_.HitTable, sim_.MaxHitAngle);
    });
    EnableDrawing();
    FormCreate();
}

void TForm1::FormCreate() {
    SetOuterGeometry(0, 0, std::max(0, mainClientWidth_ - 280),
                     std::max(0, mainClientHeight_ - 15));
    ShowWithoutRedraw();
    Formresize();
}

void TForm1::Formresize() {
    FitCanvasToClient();
    sim_.MaxHitAngle = PaintPolarDiagram(Picture(), sim_.HitTable, sim_.MaxHitAngle);
    ShowPicture();
}

QString TForm1::PictureDescription() const {
    return QString::fromStdString(CountsDescription(sim_));
}

QString TForm1::PictureState() const {
    return QString::fromStdString(CountsStateText(sim_));
}

} // namespace kestavo
