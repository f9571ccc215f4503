// Tests of the log graph's legend and formula picture on the screens of a classroom: small,
// full HD and 4K, each at 100 %, 150 % and 200 %. On each the program runs a simulation and the
// legend and the formula are whole, inside the window and apart from the graph's labels; in the
// presentation mode their letters have the pictures' text size, their ink is clear of every line
// and figure, and the window shows its whole caption beside the polar diagram.
#include "KestavoFormFixture.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/LogGraph.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/ui/Polard.h"
#include "Canvas.h"
#include "Presentation.h"
#include "ScreenSize.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <cstdlib>

using platform::Presentation;

namespace {


// The bounding box of the pixels of `image` that are not white, or a null rectangle.
QRect InkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) != kestavo_colors::White)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The device pixels a rectangle of logical pixels covers at `ratio`.
QRect ToDevice(const QRectF& logical, double ratio) {
    return QRect(QPoint(int(std::floor(logical.left() * ratio)), int(std::floor(logical.top() * ratio))),
                 QPoint(int(std::ceil(logical.right() * ratio)) - 1,
                        int(std::ceil(logical.bottom() * ratio)) - 1));
}

// The ink of the legend's lines, as the label lays them out, in device pixels of the graph.
QRect LegendInk(const QLabel& label, double ratio) {
    const QRectF lines = QFontMetricsF(label.font()).boundingRect(
        QRectF(label.geometry()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label.text());
    return ToDevice(lines, ratio);
}

// Rows of the formula picture's red above the fraction bar (its widest red row): the numerator.
int NumeratorRows(const QImage& formula) {
    int barRow = 0, widest = 0;
    for (int y = 0; y < formula.height(); ++y) {
        int red = 0;
        for (int x = 0; x < formula.width(); ++x) red += formula.pixel(x, y) == kestavo_colors::Red;
        if (red > widest) widest = red, barRow = y;
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < barRow; ++y) {
        int red = 0;
        for (int x = formula.width() / 2; x < formula.width(); ++x)
            red += formula.pixel(x, y) == kestavo_colors::Red;
        if (red > 0 && red < widest / 2) {
            if (top < 0) top = y;
            bottom = y;
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// Labels whose letters something touches: a pixel of the row around a label's ink that is not
// white.
QStringList Touched(const platform::Canvas& c, const QList<platform::DrawingLog::Text>& labels) {
    QStringList faults;
    for (const auto& label : labels) {
        const QRect around = label.ink.adjusted(-1, -1, 1, 1);
        bool touched = false;
        for (int x = around.left(); x <= around.right() && !touched; ++x)
            touched = c.Pixel(x, around.top()) != kestavo_colors::White ||
                      c.Pixel(x, around.bottom()) != kestavo_colors::White;
        for (int y = around.top(); y <= around.bottom() && !touched; ++y)
            touched = c.Pixel(around.left(), y) != kestavo_colors::White ||
                      c.Pixel(around.right(), y) != kestavo_colors::White;
        if (touched) faults << QStringLiteral("\"%1\" touches a figure").arg(label.text);
    }
    return faults;
}

} // namespace

class GraphLegendTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Presentation::SetOn(false); }
    void legendAndFormulaAreWholeAndApart_data();
    void legendAndFormulaAreWholeAndApart();
};

void GraphLegendTest::legendAndFormulaAreWholeAndApart_data() {
    QTest::addColumn<bool>("presentation");
    QTest::newRow("normal") << false;
    QTest::newRow("presentation") << true;
}

void GraphLegendTest::legendAndFormulaAreWholeAndApart() {
    QFETCH(bool, presentation);
    kestavo_test::SimulationSession session;
    QVERIFY(session.form);
    session.Run(4);
    Presentation::SetOn(presentation);
    QCoreApplication::processEvents();
    TGraph* graph = session.form->Graph();
    TForm1* polar = session.form->PolarDiagram();
    QVERIFY(graph && polar);

    // The windows side by side inside the main window's picture area.
    const QRect area = session.form->findChild<QMdiArea*>()->rect();
    QVERIFY2(area.contains(graph->geometry()) && area.contains(polar->geometry()),
             qPrintable(QStringLiteral("%1x%2 area, graph at %3,%4 %5x%6")
                            .arg(area.width()).arg(area.height()).arg(graph->x()).arg(graph->y())
                            .arg(graph->width()).arg(graph->height())));
    QVERIFY(polar->geometry().right() < graph->geometry().left());

    platform::DrawingLog log;
    graph->Picture().SetLog(&log);
    const auto unlog = qScopeGuard([graph] { graph->Picture().SetLog(nullptr); });
    graph->Zeichne();
    const platform::Canvas& picture = graph->Picture();
    const double ratio = picture.DevicePixelRatio();
    QCOMPARE(ratio, graph->devicePixelRatioF());

    const QLabel* legend = graph->Label1();
    QVERIFY(legend->isVisible());
    // The whole text in its box, the box inside the client.
    QVERIFY(legend->heightForWidth(legend->width()) <= legend->height());
    QVERIFY(graph->Client()->rect().contains(legend->geometry()));
    const QImage formula = graph->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
    QVERIFY(!formula.isNull());
    QCOMPARE(formula.devicePixelRatio(), ratio);

    // Both as labels of the graph, in device pixels: the formula's ink where it was drawn.
    const GraphLayout& layout = graph->LastLayout();
    QCOMPARE(legend->geometry(), layout.Legend);
    const QList<platform::DrawingLog::Text> ours{
        {QStringLiteral("legend"), LegendInk(*legend, ratio)},
        {QStringLiteral("formula"), InkOf(formula).translated(picture.Px(layout.Formula.left()),
                                                               picture.Px(layout.Formula.top()))}};
    platform::DrawingLog checked = log;
    // The usual grid runs under both, as it always has.
    if (!presentation) checked.lines.clear();
    checked.texts += ours;
    QStringList faults = platform::LabelFaults(checked, picture.Image().size());

    if (presentation) {
        faults += Touched(picture, ours);
        const double capitals = Presentation::MinCapitalPixels();
        QVERIFY(QFontMetricsF(legend->font()).capHeight() >= capitals - 0.5);
        QVERIFY2(NumeratorRows(formula) >= (capitals - 1) * ratio,
                 qPrintable(QString::number(NumeratorRows(formula))));
        QVERIFY(Presentation::Contrast(legend->palette().color(QPalette::WindowText).rgb(),
                                       kestavo_colors::White) >= Presentation::MinContrast);
        // The caption is whole in its title bar.
        QStyleOptionTitleBar option;
        option.initFrom(graph);
        option.titleBarFlags = graph->windowFlags();
        option.rect = QRect(0, 0, graph->width(),
                            graph->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, graph));
        const QRect caption = graph->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                             QStyle::SC_TitleBarLabel, graph);
        QVERIFY(graph->fontMetrics().horizontalAdvance(graph->windowTitle()) <= caption.width());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // Without the mode (or back from it) the documented legend and picture.
    Presentation::SetOn(false);
    QCoreApplication::processEvents();
    QCOMPARE(legend->font().pixelSize(), 12);
    QCOMPARE(legend->geometry(), QRect(graph->ClientSize().width() - 166, 22, 163, 51));
    QCOMPARE(graph->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size(),
             FormulaImage(ratio).size());
    QCOMPARE(graph->width(), 260);
}

int main(int argc, char* argv[]) {
    return platform::RunOnClassroomScreens<GraphLegendTest>(argc, argv);
}

#include "tst_graph_legend.moc"
