// Graphdar: the hits per degree on a logarithmic axis, beside the Coulomb curve and the
// reference measurements of Geiger and Marsden.
#include "kestavo/ui/Graphdar.h"

#include "kestavo/core/CountsExport.h"
#include "kestavo/core/CountingSimulation.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/LogGraph.h"
#include "Presentation.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace kestavo {

namespace {

const QString Caption = QStringLiteral("Graphical Representation (logarith.)");

} // namespace

int TGraph::OuterWidth(double ratio, int mainClientWidth) {
    const int drawn = GraphWindowWidth(ratio);
    if (!platform::Presentation::On()) return drawn;
    // The caption's font and title bar as the child windows take them in the mode.
    QFont font = QApplication::font();
    font.setPixelSize(platform::Presentation::TextPixelSize(font.family(), font.bold()));
    const QFontMetrics metrics(font);
    QStyleOptionTitleBar option;
    option.fontMetrics = metrics;
    option.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint;
    option.rect = QRect(0, 0, 1000, metrics.height() + 8);
    const int label =
        QApplication::style()
            ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, nullptr)
            .width();
    const int caption = 1000 - label + metrics.horizontalAdvance(Caption) + 8;
    return std::max(drawn, std::min(caption, mainClientWidth / 2));
}

TGraph::TGraph(QMdiArea* area, CountingSimulation& sim, int mainClientWidth, int mainClientHeight)
    : platform::CanvasChildWindow(area, QStringLiteral("Graph"), QStringLiteral("Image2")),
      sim_(sim), mainClientWidth_(mainClientWidth), mainClientHeight_(mainClientHeight),
      minPlotAngle_(StartMinPlotAngle) {
    setWindowTitle(Caption);
    SetShortPictureName(QStringLiteral("graph"));
    SetTitleButtons(true, true, false);
    SetClientColor(kestavo_colors::White);

    image1_ = new QLabel(Client());
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setPixmap(QPixmap::fromImage(FormulaImage()));
    image1_->setGeometry(0, 0, FormulaImage().width(), FormulaImage().height());
    image1_->hide();

    label1_ = new QLabel(GraphLegendText, Client());
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(GraphLegendFont());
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
    const int width = OuterWidth(devicePixelRatioF(), mainClientWidth_);
    SetOuterGeometry(std::max(0, mainClientWidth_ - 10 - width), 0, width,
                     std::max(0, mainClientHeight_ - 15));
    ShowWithoutRedraw();
    Zeichne();
}

void TGraph::Zeichne() {
    FitCanvasToClient();
    const platform::Canvas& graph = Picture();
    fontBefore_ = {graph.FontName(), graph.FontSize(), graph.FontBold(), graph.FontColor()};
    layout_ = PaintLogGraph(Picture(), sim_.HitTable, sim_.MaxHitAngle, minPlotAngle_);
    const GraphLayout& layout = layout_;
    sim_.MaxHitAngle = layout.MaxHitAngle;
    // The legend follows the presentation mode with the graph: its font, box and place.
    label1_->setFont(GraphLegendFont());
    label1_->setGeometry(layout.Legend);
    const QImage formula = ShownFormulaImage(Picture().DevicePixelRatio());
    if (image1_->pixmap().devicePixelRatio() != formula.devicePixelRatio() ||
        image1_->pixmap().size() != formula.size()) {
        image1_->setPixmap(QPixmap::fromImage(formula));
        image1_->resize(formula.deviceIndependentSize().toSize());
    }
    ShowPicture();
}

QString TGraph::PictureDescription() const {
    return QString::fromStdString(CountsDescription(sim_));
}

QString TGraph::PictureState() const {
    return QString::fromStdString(CountsStateText(sim_));
}

} // namespace kestavo
