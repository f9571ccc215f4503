// Tests of the trajectory view: axes, ticks and labels at every zoom, the dashed circle, the
// single run that leaves only its line, the angle texts, the border rule, the family of 21 and
// pictures too small to draw in.
#include "PixelCounts.h"
#include "kestavo/core/TrajectoryRules.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/TrajectoryPicture.h"
#include "Numbers.h"
#include "VectorState.h"

#include "Presentation.h"

#include <QScopeGuard>
#include <QtTest>

#include <cstring>
#include <vector>

using namespace kestavo;

using namespace kestavo_colors;
using pixel_test::CountColor;
using pixel_test::DifferingPixels;

namespace {

// The particle image XORed onto white: green gives magenta, dark cyan gives light red.
constexpr QRgb SpriteOnWhite = 0xffff00ffu;

struct View {
    platform::Canvas canvas;
    TrajectoryView state;
    View(int width, int height, double zoomRange) : canvas(width, height) {
        state.ZoomRange = zoomRange;
        DrawCoordinateSystem(canvas, state, 200, 200, 1);
    }
};

bool LabelInk(const platform::Canvas& canvas, QRect area) {
    return CountColor(canvas, GrayText, area) > 0;
}

} // namespace

class TrajectoryTest : public QObject {
    Q_OBJECT

private slots:
    void ticksAndLabelsAtEveryZoom_data();
    void ticksAndLabelsAtEveryZoom();
    void ticksReachTheEdgesAtEveryZoom_data();
    void ticksReachTheEdgesAtEveryZoom();
    void dashedCircleChangesWithoutRemnants();
    void runStepAreaHoldsEveryChange_data();
    void runStepAreaHoldsEveryChange();
    void singleRunLeavesOnlyItsLine_data();
    void singleRunLeavesOnlyItsLine();
    void borderPointsAreNotDrawn_data();
    void borderPointsAreNotDrawn();
    void familyDrawsTwentyOneAndCopiesClipped();
    void familyComputesInACleanVectorState();
    void extremeParticlesAtEveryZoom();
    void viewsTooSmallToDrawIn();
    void axisNumbersAreClear_data();
    void axisNumbersAreClear();
};

void TrajectoryTest::ticksAndLabelsAtEveryZoom_data() {
    QTest::addColumn<double>("zoomRange");
    for (const double zoom : {100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0})
        QTest::addRow("%g fm", zoom) << zoom;
}

void TrajectoryTest::ticksAndLabelsAtEveryZoom() {
    QFETCH(double, zoomRange);
    const View view(800, 600, zoomRange);
    const platform::Canvas& c = view.canvas;
    const double ppf = 600 / zoomRange;
    QCOMPARE(view.state.PixelsPerFm, ppf);
    QCOMPARE(view.state.OriginXPx, 400);
    QCOMPARE(view.state.OriginYPx, 300);
    QCOMPARE(c.Pixel(400, 300), Purple);
    QCOMPARE(c.Pixel(30, 100), Grey);
    QCOMPARE(c.Pixel(600, 570), Grey);

    const int tick = TickStepFm(zoomRange);
    const int n = LabelStep(zoomRange);
    // Vertical axis: ticks 10 or 5 pixels long to the left of x = 30, labels just above or below
    // their tick, left of the short ticks.
    const int rows = static_cast<int>(platform::RoundHalfEven(6 * zoomRange / 1600));
    for (int k = -rows - 1; k <= rows + 1; ++k) {
        const int y = static_cast<int>(platform::RoundHalfEven(k * tick * ppf)) + 300;
        if (y < 6 || y > 560) continue;
        QCOMPARE(c.Pixel(26, y), Grey);
        if (k % n == 0) {
            QCOMPARE(c.Pixel(21, y), Grey);
            QVERIFY2(LabelInk(c, QRect(0, y - 17, 24, 35)), qPrintable(QString::number(k)));
            QVERIFY(!LabelInk(c, QRect(0, y, 20, 1)));
        } else if (std::abs(k % n) > 1 && std::abs(k % n) < n - 1) {
            QCOMPARE(c.Pixel(21, y), White);
        }
    }
    // Horizontal axis: ticks down from y = 570, labels at (x - 5, 585), across the whole width.
    int labelled = 0;
    for (int k = -60; k <= 60; ++k) {
        const int x = 400 + static_cast<int>(platform::RoundHalfEven(tick * ppf * k));
        if (x < 0 || x >= 800 || x == 30) continue;
        QCOMPARE(c.Pixel(x, 572), Grey);
        QCOMPARE(c.Pixel(x, 577), k % n == 0 ? Grey : White);
        if (k % n == 0 && x > 5 && x < 780) {
            QVERIFY(LabelInk(c, QRect(x - 5, 585, 20, 15)));
            ++labelled;
        }
    }
    QVERIFY(labelled >= 3);
}

void TrajectoryTest::ticksReachTheEdgesAtEveryZoom_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("zoomRange");
    // The maximized trajectory window on the two screens, and a window taller than wide.
    for (const QSize size : {QSize(1910, 900), QSize(3830, 1980), QSize(500, 900)})
        for (const double zoom : {100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0})
            QTest::addRow("%dx%d, %g fm", size.width(), size.height(), zoom)
                << size.width() << size.height() << zoom;
}

// The ticks of both axes run on at their spacing up to the edges of the view, wherever the
// coordinate system's own count of them stops; the labelled ones carry their labels.
void TrajectoryTest::ticksReachTheEdgesAtEveryZoom() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, zoomRange);
    platform::Canvas canvas(width, height);
    TrajectoryView state;
    state.ZoomRange = zoomRange;
    // No circle, which would mask tick pixels where it crosses an axis.
    DrawCoordinateSystem(canvas, state, 200, 0, 1);

    const double tickPx = TickStepFm(zoomRange) * state.PixelsPerFm;
    // Row 27 pixels above the bottom crosses every tick of the horizontal axis (they reach from
    // H - 30 down to H - 25 or H - 20), column 27 every tick of the vertical one.
    const auto ticksAlong = [&](bool horizontal) {
        QList<int> at;
        const int length = horizontal ? width : height;
        for (int p = 0; p < length; ++p) {
            const QRgb pixel = horizontal ? canvas.Pixel(p, height - 27) : canvas.Pixel(27, p);
            if (pixel == Grey && (at.isEmpty() || at.last() < p - 1)) at << p;
        }
        return at;
    };
    for (const bool horizontal : {true, false}) {
        const QList<int> at = ticksAlong(horizontal);
        const int length = horizontal ? width : height;
        // The vertical axis at x = 30 crosses the row as well; the rows below the horizontal
        // axis hold the other axis' labels.
        QList<int> ticks;
        for (const int p : at)
            if (horizontal ? p != 30 : p < height - 30) ticks << p;
        QVERIFY(ticks.size() >= 2);
        const int reach = static_cast<int>(std::ceil(tickPx)) + 1;
        QVERIFY2(ticks.first() <= reach, qPrintable(QString::number(ticks.first())));
        const int end = horizontal ? length : height - 30;
        QVERIFY2(ticks.last() >= end - reach, qPrintable(QString::number(ticks.last())));
        for (qsizetype i = 1; i < ticks.size(); ++i)
            QVERIFY2(ticks[i] - ticks[i - 1] <= reach,
                     qPrintable(QStringLiteral("gap %1..%2").arg(ticks[i - 1]).arg(ticks[i])));
    }
}

void TrajectoryTest::dashedCircleChangesWithoutRemnants() {
    View view(800, 600, 1600);
    // r = Round(0.375 * 200) = 75 around the nucleus, dotted: about half of 2 pi 75 pixels.
    const QRect ring(325, 225, 150, 150);
    const QRect nucleus(396, 296, 8, 8);
    const int dots =
        CountColor(view.canvas, Purple, ring) - CountColor(view.canvas, Purple, nucleus);
    QVERIFY2(dots > 180 && dots < 300, qPrintable(QString::number(dots)));
    QCOMPARE(view.state.CircleRadiusFm, 200.0);

    // The coordinate system's circle is overwritten in white, the new one is XORed in blue.
    ChangeCircle(view.canvas, view.state, 100);
    QCOMPARE(CountColor(view.canvas, Purple, ring), CountColor(view.canvas, Purple, nucleus));
    QVERIFY(CountColor(view.canvas, Blue, QRect(355, 255, 90, 90)) > 80);
    QCOMPARE(view.canvas.GetPenMode(), platform::PenMode::Copy);
    const QImage withHundred = view.canvas.Image().copy();
    // While the pen is the circle's yellow, changes remove the old circle by XOR.
    ChangeCircle(view.canvas, view.state, 150);
    ChangeCircle(view.canvas, view.state, 100);
    QCOMPARE(DifferingPixels(view.canvas.Image(), withHundred), 0);
}

void TrajectoryTest::runStepAreaHoldsEveryChange_data() {
    QTest::addColumn<double>("zoomRange");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("impactParamFm");
    QTest::addRow("1600 fm, pen 1, b 200") << 1600.0 << 1 << 200;
    QTest::addRow("6400 fm, pen 3, b 30") << 6400.0 << 3 << 30;
    QTest::addRow("100 fm, pen 2, b 0") << 100.0 << 2 << 0;
}

// Every pixel a run step changes lies in the area the window repaints after it, through the
// whole run and its end with the formula text.
void TrajectoryTest::runStepAreaHoldsEveryChange() {
    QFETCH(double, zoomRange);
    QFETCH(int, penWidth);
    QFETCH(int, impactParamFm);
    View view(700, 420, zoomRange);
    BeginSingleRun(view.state, impactParamFm, 4.0, 79);
    const TrajectoryPen pen{Red, penWidth};
    int steps = 0;
    bool ended = false;
    qsizetype largest = 0;
    while (!ended && steps++ < 100000) {
        const QImage before = view.canvas.Image().copy();
        const TrajectoryView stateBefore = view.state;
        ended = RunStep(view.canvas, view.state, pen);
        const QRegion area = RunStepArea(view.canvas, stateBefore, view.state, penWidth);
        const std::size_t rowBytes = std::size_t(view.canvas.Width()) * sizeof(QRgb);
        for (int y = 0; y < view.canvas.Height(); ++y) {
            if (std::memcmp(before.constScanLine(y), view.canvas.Image().constScanLine(y),
                            rowBytes) == 0)
                continue;
            for (int x = 0; x < view.canvas.Width(); ++x)
                if (view.canvas.Pixel(x, y) != before.pixel(x, y) && !area.contains(QPoint(x, y)))
                    QFAIL(qPrintable(QStringLiteral("step %1 changed (%2, %3) outside its area")
                                         .arg(steps)
                                         .arg(x)
                                         .arg(y)));
        }
        qsizetype pixels = 0;
        for (const QRect& r : area)
            pixels += qsizetype(r.width()) * r.height();
        largest = std::max(largest, pixels);
    }
    QVERIFY(ended);
    // A small part of the view, not the whole of it.
    QVERIFY2(largest < 700 * 420 / 10, qPrintable(QString::number(largest)));
}

void TrajectoryTest::singleRunLeavesOnlyItsLine_data() {
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<uint>("penColor");
    QTest::addColumn<bool>("presentation");
    QTest::addRow("black, 1") << 1 << uint(Black) << false;
    QTest::addRow("blue, 2") << 2 << uint(Blue) << false;
    QTest::addRow("darkgreen, 3") << 3 << uint(DarkGreen) << false;
    // The large text right of the axis that stands in further; erased in white all the same.
    QTest::addRow("black, 1, presentation") << 1 << uint(Black) << true;
}

// The run drawn tick by tick against its lines alone: once the particle image is removed, the
// view is the coordinate system with the line from pixel to pixel, and the text rows hold only
// the last text.
void TrajectoryTest::singleRunLeavesOnlyItsLine() {
    QFETCH(int, penWidth);
    QFETCH(uint, penColor);
    QFETCH(bool, presentation);
    platform::Presentation::SetOn(presentation);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    const TrajectoryPen pen{penColor, penWidth};
    View view(800, 600, 1600);
    const QPoint textAt(view.canvas.TextPx(32), view.canvas.TextPx(2));
    const QRect textRows(0, 0, 800, view.canvas.TextPx(20));
    platform::Canvas lines = view.canvas;
    const platform::Canvas fresh = view.canvas;
    BeginSingleRun(view.state, 200, 4.0, 79);
    QCOMPARE(view.state.StepsPerTick, 7);
    bool spriteSeen = false;
    int ticks = 0;
    bool finished = false;
    while (!finished && ticks < 1000) {
        const QPoint from(view.state.LastXPx, view.state.LastYPx);
        finished = RunStep(view.canvas, view.state, pen);
        ++ticks;
        lines.MoveTo(from.x(), from.y());
        lines.SetPenStyle(platform::PenStyle::Solid);
        lines.SetPenColor(pen.Color);
        lines.SetPenWidth(pen.Width);
        const QPoint to(view.state.LastXPx, view.state.LastYPx);
        if (to.x() > 0 && to.x() < 800 && to.y() > 0 && to.y() < 600) lines.LineTo(to.x(), to.y());
        spriteSeen = spriteSeen || CountColor(view.canvas, SpriteOnWhite) > 0;
        if (ticks == 20) {
            platform::Canvas text = fresh;
            text.SetFontColor(Black);
            text.TextOut(textAt.x(), textAt.y(), view.state.LastAngleText);
            QCOMPARE(DifferingPixels(view.canvas.Image(), text.Image(), textRows), 0);
        }
    }
    QVERIFY(finished);
    QVERIFY(!view.state.TrajectoryRunning);
    QVERIFY(spriteSeen);
    QCOMPARE(view.state.LastAngleText, QStringLiteral("scattering angle from formla: 16.2° "));
    RemoveSprite(view.canvas, view.state);
    QCOMPARE(CountColor(view.canvas, SpriteOnWhite), 0);
    QCOMPARE(DifferingPixels(view.canvas.Image(), lines.Image(),
                             QRect(0, textRows.height(), 800, 600 - textRows.height())),
             0);
    platform::Canvas text = fresh;
    text.SetFontColor(Black);
    text.TextOut(textAt.x(), textAt.y(), view.state.LastAngleText);
    QCOMPARE(DifferingPixels(view.canvas.Image(), text.Image(), textRows), 0);
}

void TrajectoryTest::borderPointsAreNotDrawn_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("drawn");
    QTest::addRow("x = 0") << QPoint(0, 100) << false;
    QTest::addRow("x = W") << QPoint(400, 100) << false;
    QTest::addRow("y = 0") << QPoint(100, 0) << false;
    QTest::addRow("y = H") << QPoint(100, 400) << false;
    QTest::addRow("x = 1") << QPoint(1, 100) << true;
    QTest::addRow("x = W - 1") << QPoint(399, 100) << true;
    QTest::addRow("y = H - 1") << QPoint(100, 399) << true;
}

// A particle held still (time step 0) on a pixel: 400 px for 400 fm puts pixel x at
// (x - 200) fm.
void TrajectoryTest::borderPointsAreNotDrawn() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, drawn);
    View view(400, 400, 400);
    BeginSingleRun(view.state, 0, 4.0, 79);
    view.state.Trajectory.PosX = (pixel.x() - 200) * 1e-15;
    view.state.Trajectory.PosY = (pixel.y() - 200) * 1e-15;
    view.state.Trajectory.TimeStep = 0;
    QVERIFY(!RunStep(view.canvas, view.state, TrajectoryPen{}));
    QCOMPARE(QPoint(view.state.LastXPx, view.state.LastYPx), pixel);
    QCOMPARE(view.state.SpriteShown, drawn);
}

void TrajectoryTest::familyDrawsTwentyOneAndCopiesClipped() {
    View view(800, 600, 1600);
    view.state.LastAngleText = QStringLiteral("scattering angle: 12.0° ");
    platform::Canvas picture(800, 600);
    const QRect source(2, 100, 25, 9);
    std::vector<int> impacts;
    DrawAutomaticFamily(
        view.canvas, view.state, 4.0, 79, TrajectoryPen{Red, 1},
        [&impacts](int b) { impacts.push_back(b); },
        PictureCopy{&picture, QRect(0, 0, 1910, 900), source});
    QCOMPARE(impacts,
             (std::vector<int>{-400, -400, -400, -350, -300, -250, -200, -150, -100, -50, 0,
                               50,   100,  150,  200,  250,  300,  350,  400,  400,  400}));
    QVERIFY(view.state.LastAngleText.isEmpty());
    QVERIFY(CountColor(view.canvas, Red) > 2000);
    QCOMPARE(CountColor(view.canvas, SpriteOnWhite), 0);
    // The picture is the view, but for the source shape's area (one pixel more each way).
    const QRect painted(2, 100, 26, 10);
    QCOMPARE(CountColor(picture, White, painted), 26 * 10);
    QImage expected = view.canvas.Image().copy();
    for (int y = painted.top(); y <= painted.bottom(); ++y)
        for (int x = painted.left(); x <= painted.right(); ++x)
            expected.setPixel(x, y, White);
    QCOMPARE(DifferingPixels(picture.Image(), expected), 0);
}

// A window that has just painted leaves the upper halves of the vector registers dirty; the
// trajectories must not be computed in that state, which slows SSE code many times on some
// processors.
void TrajectoryTest::familyComputesInACleanVectorState() {
    if (!platform::UpperHalvesInUse().has_value())
        QSKIP("the processor does not report the state of the upper halves");
    View view(800, 600, 1600);
    std::vector<bool> dirty;
    platform::LeaveUpperHalvesDirty();
    DrawAutomaticFamily(view.canvas, view.state, 4.0, 79, TrajectoryPen{},
                        [&dirty](int) { dirty.push_back(platform::UpperHalvesInUse() != false); });
    QCOMPARE(dirty.size(), std::size_t{21});
    QVERIFY(!dirty.front());
}

// The fastest head-on particle and the slowest ones: every run ends, and every pixel they reach
// is drawn inside the picture (the sanitizers watch the rest).
void TrajectoryTest::extremeParticlesAtEveryZoom() {
    struct Case {
        int bFm;
        double energyMeV;
        int z;
    };
    for (const double zoom : {100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0})
        for (const Case c : {Case{0, 7.0, 40}, Case{0, 1.0, 99}, Case{25, 1.0, 99}}) {
            View view(640, 480, zoom);
            BeginSingleRun(view.state, c.bFm, c.energyMeV, c.z);
            int ticks = 0;
            while (!RunStep(view.canvas, view.state, TrajectoryPen{Black, 3}) && ticks < 20000)
                ++ticks;
            QVERIFY2(ticks < 20000, qPrintable(QStringLiteral("zoom %1").arg(zoom)));
            DrawAutomaticFamily(view.canvas, view.state, c.energyMeV, c.z, TrajectoryPen{Red, 2});
            QVERIFY(std::abs(view.state.LastXPx) <= PixelCoordinateLimit);
        }
}

void TrajectoryTest::viewsTooSmallToDrawIn() {
    for (const QSize size :
         {QSize(0, 0), QSize(800, 1), QSize(1, 600), QSize(3830, 2), QSize(0, 50)}) {
        View view(size.width(), size.height(), 6400);
        QVERIFY(std::isfinite(view.state.PixelsPerFm));
        BeginSingleRun(view.state, 100, 4.0, 79);
        for (int k = 0; k < 50; ++k)
            RunStep(view.canvas, view.state, TrajectoryPen{});
        DrawAutomaticFamily(view.canvas, view.state, 4.0, 79, TrajectoryPen{});
        ChangeCircle(view.canvas, view.state, 300);
    }
}

// Every number of the axes is whole and apart from the axes, the ticks and the other numbers, and
// the source shape standing at a tick (200 fm at the start) leaves that tick's number free, at
// every zoom, on the views of small and large screens at 100 %, 150 % and 200 %, in both modes.
void TrajectoryTest::axisNumbersAreClear_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("presentation");
    for (const bool presentation : {false, true}) {
        const char* mode = presentation ? "presentation" : "normal";
        QTest::addRow("1024x768, %s", mode) << QSize(500, 320) << 1.0 << presentation;
        QTest::addRow("1920x1080, %s", mode) << QSize(950, 470) << 1.0 << presentation;
        QTest::addRow("3840x2160, %s", mode) << QSize(1910, 1000) << 1.0 << presentation;
        QTest::addRow("1920x1080 at 150 %%, %s", mode) << QSize(630, 300) << 1.5 << presentation;
        QTest::addRow("1920x1080 at 200 %%, %s", mode) << QSize(470, 220) << 2.0 << presentation;
    }
}

void TrajectoryTest::axisNumbersAreClear() {
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QFETCH(bool, presentation);
    platform::Presentation::SetOn(presentation);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    for (const double zoom : {100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0}) {
        platform::Canvas canvas(size.width(), size.height(), ratio);
        platform::DrawingLog log;
        canvas.SetLog(&log);
        TrajectoryView state;
        state.ZoomRange = zoom;
        const int sourceTop = DrawCoordinateSystem(canvas, state, 200, 200, 1);
        QStringList faults = platform::LabelFaults(log, canvas.Image().size());
        const QRect source(canvas.Px(SourceLeftPx), canvas.Px(sourceTop),
                           canvas.Px(SourceShapeWidth), canvas.Px(SourceShapeHeight));
        for (const auto& label : log.texts)
            if (label.text == QLatin1String("200") && label.ink.intersects(source))
                faults << label.text + " under the source";
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 fm: ").arg(zoom) + faults.join("; ")));
    }
}

QTEST_MAIN(TrajectoryTest)
#include "tst_trajectory.moc"
