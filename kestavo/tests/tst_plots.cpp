// Tests of the polar diagram and the logarithmic graph: the empty table, the full-scale and
// decade rules on the pixels, the curve and reference points, and tables full to 32 bits.
#include "PixelCounts.h"
#include "kestavo/core/PlotScales.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/LogGraph.h"
#include "kestavo/paint/PolarDiagram.h"
#include "Numbers.h"
#include "Presentation.h"

#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace kestavo;

using namespace kestavo_colors;
using pixel_test::CountColor;

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The pixel at distance r from the picture's centre under angle a (radians, y down).
QPoint AtRadius(int w, int h, double r, double angleRad) {
    return {static_cast<int>(std::lround(w / 2.0 + r * std::cos(angleRad))),
            static_cast<int>(std::lround(h / 2.0 + r * std::sin(angleRad)))};
}

// Blue within one pixel of p (the bars are two pixels wide).
bool BlueNear(const platform::Canvas& c, QPoint p) {
    return CountColor(c, Blue, QRect(p.x() - 1, p.y() - 1, 3, 3)) > 0;
}

// The labels whose letters touch anything: a pixel of the row around a label's ink that is not
// the picture's ground.
QStringList TouchedLabels(const platform::Canvas& c, const platform::DrawingLog& log,
                          QRgb ground) {
    QStringList faults;
    for (const auto& label : log.texts) {
        const QRect around = label.ink.adjusted(-1, -1, 1, 1);
        bool touched = false;
        for (int x = around.left(); x <= around.right() && !touched; ++x)
            touched = c.Pixel(x, around.top()) != ground || c.Pixel(x, around.bottom()) != ground;
        for (int y = around.top(); y <= around.bottom() && !touched; ++y)
            touched = c.Pixel(around.left(), y) != ground || c.Pixel(around.right(), y) != ground;
        if (touched) faults << QStringLiteral("\"%1\" touches a figure").arg(label.text);
    }
    return faults;
}

} // namespace

class PlotsTest : public QObject {
    Q_OBJECT

private slots:
    void polarEmptyTableDrawsNoBars();
    void polarBarsFollowTheFullScale();
    void polarTallWindowAndFullTable();
    void graphEmptyTableHasCurveAndPointsWithoutBars();
    void graphScalesByTheLargestPairCount();
    void graphAxisAndFormulaPicture();
    void picturesWithoutRoom();
    void polarLabelsAreClearForAClass_data();
    void polarLabelsAreClearForAClass();
    void labelsAreClear_data();
    void labelsAreClear();
};

void PlotsTest::polarEmptyTableDrawsNoBars() {
    platform::Canvas polar(700, 500);
    HitCounts table;
    std::int32_t maxHitAngle = 0;
    QCOMPARE(PaintPolarDiagram(polar, table, maxHitAngle), 1);
    QCOMPARE(CountColor(polar, Blue), 0);
    // Teal around, the white ring (D = 440), the teal centre (Di = 166), the yellow nucleus.
    QCOMPARE(polar.Pixel(5, 5), Teal);
    QCOMPARE(polar.Pixel(350 + 150, 250), White);
    QCOMPARE(polar.Pixel(350 + 60, 250 + 30), Teal);
    QCOMPARE(polar.Pixel(350, 250), Yellow);
    QVERIFY(CountColor(polar, Red) > 100);
    QVERIFY(CountColor(polar, Black) > 50);
}

// HitTable[1] = 5000 is the largest count: full scale 6000, so 3000 hits reach the middle of
// the ring, at (D + Di) / 4 from the centre; index -30 stands 30 degrees below the axis.
void PlotsTest::polarBarsFollowTheFullScale() {
    const int w = 700, h = 500, d = 440, di = 166;
    platform::Canvas polar(w, h);
    HitCounts table;
    table.Set(1, 5000);
    table.Set(-30, 3000);
    table.Set(90, 9000);
    std::int32_t maxHitAngle = 1;
    PaintPolarDiagram(polar, table, maxHitAngle);
    const double below30 = 30 * std::numbers::pi / 180;
    const double middle = (d + di) / 4.0 + 0.5;
    QVERIFY(BlueNear(polar, AtRadius(w, h, middle - 3, below30)));
    QVERIFY(!BlueNear(polar, AtRadius(w, h, middle + 3, below30)));
    QVERIFY(!BlueNear(polar, AtRadius(w, h, middle - 3, -below30)));
    // 5000 of 6000 at 1 degree above the axis; 9000 at 90 degrees reaches beyond the ring.
    QVERIFY(BlueNear(
        polar, AtRadius(w, h, di / 2.0 + (d - di) / 2.0 * 5 / 6 - 3, -std::numbers::pi / 180)));
    QVERIFY(BlueNear(polar, AtRadius(w, h, d / 2.0 + 20, -std::numbers::pi / 2)));

    // With the largest count at 1 or below no bars are drawn, whatever the other counts.
    table.Set(1, 1);
    PaintPolarDiagram(polar, table, maxHitAngle);
    QCOMPARE(CountColor(polar, Blue), 0);
}

void PlotsTest::polarTallWindowAndFullTable() {
    // Taller than wide: D follows the width (1), Di the height; the teal centre covers it.
    platform::Canvas tall(50, 400);
    HitCounts table;
    for (int i = -179; i <= 179; ++i)
        table.Set(i, Int32Max);
    std::int32_t maxHitAngle = -7;
    QCOMPARE(PaintPolarDiagram(tall, table, maxHitAngle), -7);
    QCOMPARE(CountColor(tall, White, QRect(0, 150, 50, 100)), 0);
    platform::Canvas wide(900, 600);
    PaintPolarDiagram(wide, table, maxHitAngle);
    QVERIFY(CountColor(wide, Blue) > 1000);
}

void PlotsTest::graphEmptyTableHasCurveAndPointsWithoutBars() {
    platform::Canvas graph(250, 850);
    PrepareGraphCanvas(graph);
    HitCounts table;
    table.Set(5, 1); // one count of one side is no data
    std::int32_t maxHitAngle = 0;
    const GraphLayout layout = PaintLogGraph(graph, table, maxHitAngle);
    QCOMPARE(layout.MaxHitAngle, 1);
    QCOMPARE(layout.LegendLeft, 250 - 163 - 3);
    QCOMPARE(CountColor(graph, Blue), 0);
    QVERIFY(CountColor(graph, Red) > 200);
    // Grid, curve and points share one scale: N = 10 decades, h = Round(820 / 20) = 41. The
    // grid line of 10^k lies at Round(820 - 82 k) - 41, the curve at 1 degree on its count.
    const int ph = 820, n = 10, shift = 41;
    QCOMPARE(graph.Pixel(100, ph - shift), Silver);
    QCOMPARE(graph.Pixel(101, ph - shift), White); // dotted
    QCOMPARE(graph.Pixel(100, ph - 82 * 5 - shift), Silver);
    const double c1 = EmptyGraphCount * std::pow(std::sin(0.5 * std::numbers::pi / 180), 4) /
                      std::pow(std::sin(0.7 * std::numbers::pi / 180), 4);
    const int curveRow =
        ph - static_cast<int>(platform::RoundHalfEven(ph * std::log10(c1) / n)) - shift;
    QCOMPARE(graph.Pixel(51, curveRow), Red);
    // The 15-degree point sits on the curve taken at exactly 15 degrees, a 3 x 3 black block.
    const double c15 = EmptyGraphCount * std::pow(std::sin(0.5 * std::numbers::pi / 180), 4) /
                       std::pow(std::sin(7.5 * std::numbers::pi / 180), 4);
    const int pointRow =
        ph - static_cast<int>(platform::RoundHalfEven(ph * std::log10(c15) / n)) - shift;
    QCOMPARE(CountColor(graph, Black, QRect(65, pointRow - 1, 3, 3)), 9);
    // The legend's block left of Label1.
    QCOMPARE(CountColor(graph, Black, QRect(layout.LegendLeft - 3, 28, 3, 3)), 9);
}

// A pair count of 1000 at 1 degree: N = 4, h = Round(820 / 8) = 102 (102.5 to even); a single
// hit at 60 degrees is a bar h pixels high, and the curve starts at the top of the bar at 1.
void PlotsTest::graphScalesByTheLargestPairCount() {
    platform::Canvas graph(800, 850);
    HitCounts table;
    table.Set(1, 600);
    table.Set(-1, 400);
    table.Set(-60, 1);
    std::int32_t maxHitAngle = -1;
    QCOMPARE(PaintLogGraph(graph, table, maxHitAngle).MaxHitAngle, 1);
    const int ph = 820, shift = 102, ppd = PixelsPerDegree(800);
    QCOMPARE(ppd, 4);
    // Rows 820 down to 719; the angle axis drawn over its foot takes row 820.
    const int x60 = 60 * ppd + 50;
    int barPixels = 0;
    for (int y = 0; y < 850; ++y)
        barPixels += graph.Pixel(x60, y) == Blue;
    QCOMPARE(barPixels, shift - 1);
    QCOMPARE(graph.Pixel(x60, ph), Grey);
    QCOMPARE(graph.Pixel(x60, ph - shift + 1), Blue);
    // The bar of 1000 at 1 degree ends at Trunc(820 - 820 * 3 / 4) - 102 = 103 (not painted).
    const int x1 = ppd + 50;
    QCOMPARE(graph.Pixel(x1, 200), Blue);
    QVERIFY(graph.Pixel(x1, 102) != Blue);
    const int top = ph - static_cast<int>(platform::RoundHalfEven(ph * 3.0 / 4)) - shift;
    QCOMPARE(top, 103);
    QCOMPARE(graph.Pixel(x1 - 1, top), Red);
    // No bar where both sides hold 0.
    int bar90 = 0;
    for (int y = 0; y < 800; ++y)
        bar90 += graph.Pixel(90 * ppd + 50, y) == Blue;
    QCOMPARE(bar90, 0);
}

void PlotsTest::graphAxisAndFormulaPicture() {
    // 260 pixels wide: one pixel per degree, the 180 degree tick at x = 230.
    platform::Canvas graph(260, 700);
    HitCounts table;
    std::int32_t maxHitAngle = 3;
    QCOMPARE(PaintLogGraph(graph, table, maxHitAngle).MaxHitAngle, 3);
    QCOMPARE(graph.Pixel(230, 672), Grey);
    QCOMPARE(graph.Pixel(231, 672), White);
    QCOMPARE(graph.Pixel(50, 300), Grey);

    const QImage& formula = FormulaImage();
    QCOMPARE(formula.size(), QSize(105, 60));
    int red = 0, other = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 105; ++x) {
            const QRgb p = formula.pixel(x, y);
            red += p == Red;
            other += p != Red && p != White;
        }
    QVERIFY(red > 150);
    QCOMPARE(other, 0);
    // Drawn with white transparent at (100 ppd + 50, CH - 160): only red lands.
    platform::Canvas blue(105, 60);
    blue.SetBrushColor(Blue);
    blue.FillRect(0, 0, 105, 60);
    blue.Draw(0, 0, formula, White);
    QCOMPARE(CountColor(blue, Red), red);
    QCOMPARE(CountColor(blue, Blue), 105 * 60 - red);
}

void PlotsTest::picturesWithoutRoom() {
    HitCounts table;
    table.Set(2, Int32Max);
    table.Set(-2, Int32Max);
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(30, 20), QSize(3830, 25)}) {
        platform::Canvas c(size.width(), size.height());
        QCOMPARE(PaintPolarDiagram(c, table, 2), 2);
        QCOMPARE(PaintLogGraph(c, table, 2).MaxHitAngle, 2);
    }
}

// In the presentation mode the polar diagram's labels stand inside the picture, clear of the
// ring, its ticks, the beam, the nucleus and each other, in a colour of 7:1 on their ground, and
// the graph's clear of its axes, curve and points, on the windows of small and large screens at
// 100 %, 150 % and 200 %.
void PlotsTest::polarLabelsAreClearForAClass_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::newRow("1024x768") << QSize(735, 640) << 1.0;
    QTest::newRow("1920x1080") << QSize(1635, 900) << 1.0;
    QTest::newRow("3840x2160") << QSize(3550, 1950) << 1.0;
    QTest::newRow("1920x1080 at 150 %") << QSize(995, 600) << 1.5;
    QTest::newRow("1920x1080 at 200 %") << QSize(680, 430) << 2.0;
    QTest::newRow("tall") << QSize(500, 900) << 1.0;
}

void PlotsTest::polarLabelsAreClearForAClass() {
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    platform::Presentation::SetOn(true);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    HitCounts table;
    table.Set(20, 300);
    table.Set(-45, 100);
    std::int32_t maxHitAngle = 20;
    platform::Canvas polar(size.width(), size.height(), ratio);
    platform::DrawingLog log;
    polar.SetLog(&log);
    PaintPolarDiagram(polar, table, maxHitAngle);
    QCOMPARE(log.texts.size(), 14);
    const QStringList faults = platform::LabelFaults(log, polar.Image().size()) +
                               TouchedLabels(polar, log, DeepTeal);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    for (const auto& label : log.texts) {
        const QRgb ink = polar.Pixel(label.ink.center().x(), label.ink.center().y());
        if (ink != DeepTeal) QVERIFY(platform::Presentation::Contrast(ink, DeepTeal) >= 7.0);
    }

    // The graph beside it, in the window widened for the large text.
    platform::Canvas graph(GraphWindowWidth(ratio) - 10, size.height(), ratio);
    platform::DrawingLog graphLog;
    graph.SetLog(&graphLog);
    PrepareGraphCanvas(graph);
    PaintLogGraph(graph, table, maxHitAngle);
    const QStringList graphFaults = platform::LabelFaults(graphLog, graph.Image().size()) +
                                    TouchedLabels(graph, graphLog, White);
    QVERIFY2(graphFaults.isEmpty(), qPrintable(graphFaults.join(QStringLiteral("; "))));
}

// The numbers and titles of both plots are whole and apart, on the windows of small and large
// screens, in both modes.
void PlotsTest::labelsAreClear_data() {
    QTest::addColumn<bool>("graph");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("presentation");
    for (const bool presentation : {false, true}) {
        const char* mode = presentation ? "presentation" : "normal";
        QTest::addRow("polar 1024x768, %s", mode) << false << QSize(740, 600) << presentation;
        QTest::addRow("polar 1920x1080, %s", mode) << false << QSize(1630, 900) << presentation;
        // The window is wider for the large text.
        platform::Presentation::SetOn(presentation);
        const int graphWidth = GraphWindowWidth(1.0) - 10;
        platform::Presentation::SetOn(false);
        QTest::addRow("graph 1024x768, %s", mode) << true << QSize(graphWidth, 600) << presentation;
        QTest::addRow("graph 1920x1080, %s", mode) << true << QSize(graphWidth, 900) << presentation;
    }
}

void PlotsTest::labelsAreClear() {
    QFETCH(bool, graph);
    QFETCH(QSize, size);
    QFETCH(bool, presentation);
    platform::Presentation::SetOn(presentation);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    HitCounts table;
    // Counts falling as 1/theta^2, a little fewer on the negative side.
    for (int i = 1; i <= 179; ++i) {
        table.Set(i, 100000 / (i * i) + 1);
        table.Set(-i, 90000 / (i * i) + 1);
    }
    std::int32_t maxHitAngle = 0;
    platform::Canvas canvas(size.width(), size.height());
    platform::DrawingLog log;
    canvas.SetLog(&log);
    if (graph) {
        PrepareGraphCanvas(canvas);
        PaintLogGraph(canvas, table, maxHitAngle);
    } else {
        PaintPolarDiagram(canvas, table, maxHitAngle);
    }
    const QStringList faults = platform::LabelFaults(log, canvas.Image().size());
    // Known: the beam line runs through "0°" of the usual polar diagram (the large text lays
    // its labels out apart); the log graph's dotted decade lines run through their numbers, and
    // in the large text its angle numbers crowd and "180°" and "|θ|" are cut.
    if (!presentation)
        QEXPECT_FAIL("", "the plots' labels are not laid out clear of their lines yet", Continue);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

QTEST_MAIN(PlotsTest)
#include "tst_plots.moc"
