// Graphdar: the hits per degree on a logarithmic axis, beside the Coulomb curve and the
// reference measurements of Geiger and Marsden.
#include "kestavo/ui/Graphdar.h"

#include "kestavo/core/CountsExport.h"
#include "kestavo/core/CountingSimulation.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/LogGraph.h"
#include "Fonts.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace kestavo {

TGraph::TGraph(QMdiArea* area, CountingSimulation& sim, int mainClientWidth, int mainClientHeight)
    : platform::CanvasChildWindow(area, QStringLiteral("Graph"), QStringLiteral("Image2")),
      sim_(sim), mainClientWidth_(mainClientWidth), mainClientHeight_(mainClientHeight),
      minPlotAngle_(StartMinPlotAngle) {
    setWindowTitle(QStringLiteral("Graphical Representation (logarith.)"));
    SetShortPictureName(QStringLiteral("graph"));
    SetTitleButtons(true, true, false);
    SetClientColor(kestavo_colors::White);

    image1_ = new QLabel(Client());
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setPixmap(QPixmap::fromImage(FormulaImage()));
    image1_->setGeometry(0, 0, FormulaImage().width(), FormulaImage().height());
    image1_->hide();

    label1_ = new QLabel(
        QStringLiteral("experimentel results of Geiger-Marsden proportionally scaled"), Client());
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(platform::MakePixelFont(QStringLiteral("Arial"), 12, true));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setWordWrap(true);
    QPalette palette = label1_->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label1_->setPalette(palette);
    label1_->setGeometry(0, GraphLegendTop, GraphLegendWidth, GraphLegendHeight);

    // Drawn at the screen's pixels; a print draws the graph again at its own from the table.
    EnableScreenRatio([this](platform::Canvas& target) {
        // The graph starts from the font the screen's drawing started from.
        target.SetFontName(fontBefore_.name);
        target.SetFontSize(fontBefore_.points);
        target.SetFontBold(fontBefore_.bold);
        target.SetFontColor(fontBefore_.color);
        PaintLogGraph(target, sim_.HitTable, sim_.MaxHitAngle, minPlotAngle_);
    });
    EnableDrawing();
    FormCreate();
}

void TGraph::FormCreate() {
    PrepareGraphCanvas(Picture());
    const int width = GraphWindowWidth(devicePixelRatioF());
    SetOuterGeometry(std::max(0, mainClientWidth_ - 10 - width), 0, width,
                     std::max(0, mainClientHeight_ - 15));
    ShowWithoutRedraw();
    Zeichne();
}

void TGraph::Zeichne() {
    FitCanvasToClient();
    const platform::Canvas& graph = Picture();
    fontBefore_ = {graph.FontName(), graph.FontSize(), graph.FontBold(), graph.FontColor()};
    const GraphLayout layout =
        PaintLogGraph(Picture(), sim_.HitTable, sim_.MaxHitAngle, minPlotAngle_);
    sim_.MaxHitAngle = layout.MaxHitAngle;
    label1_->move(layout.LegendLeft, label1_->y());
    const double ratio = Picture().DevicePixelRatio();
    if (image1_->pixmap().devicePixelRatio() != ratio)
        image1_->setPixmap(QPixmap::fromImage(FormulaImage(ratio)));
    ShowPicture();
}

QString TGraph::PictureDescription() const {
    return QString::fromStdString(CountsDescription(sim_));
}

QString TGraph::PictureState() const {
    return QString::fromStdString(CountsStateText(sim_));
}

} // namespace kestavo
