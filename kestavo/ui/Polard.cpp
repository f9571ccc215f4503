// Polard: the polar diagram of the hits per degree around the nucleus.
#include "kestavo/ui/Polard.h"

#include "kestavo/core/CountsExport.h"
#include "kestavo/core/CountingSimulation.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/PolarDiagram.h"
#include "kestavo/ui/Graphdar.h"
#include "Presentation.h"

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
    SetOuterGeometry(0, 0, std::max(0, mainClientWidth_ - 20 - TGraph::OuterWidth(devicePixelRatioF(), mainClientWidth_)),
                     std::max(0, mainClientHeight_ - 15));
    ShowWithoutRedraw();
    Formresize();
}

void TForm1::Formresize() {
    FitCanvasToClient();
    QRegion bars;
    sim_.MaxHitAngle = PaintPolarDiagram(Picture(), sim_.HitTable, sim_.MaxHitAngle, &bars);
    // Drawn over the same layout, only the bars differ from the picture shown: their old and
    // new area is shown again, not the whole window (a 4K diagram at every batch).
    const Layout layout{Picture().Image().size(), Picture().DevicePixelRatio(),
                        platform::Presentation::On()};
    if (shownLayout_ == layout)
        ShowPicture(shownBars_ + bars);
    else
        ShowPicture();
    shownLayout_ = layout;
    shownBars_ = bars;
}

QString TForm1::PictureDescription() const {
    return QString::fromStdString(CountsDescription(sim_));
}

QString TForm1::PictureState() const {
    return QString::fromStdString(CountsStateText(sim_));
}

} // namespace kestavo
