// Tests of Kestavo's pictures at 2 and 1.5 device pixels per logical pixel: the device image,
// lines as wide as a logical pixel, texts at the ratio, the features where the picture at 1 has
// them, and animations that leave no trace.
#include "PixelCounts.h"
#include "kestavo/core/PlotScales.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/DrawnOver.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/LogGraph.h"
#include "kestavo/paint/PaintTools.h"
#include "kestavo/paint/PolarDiagram.h"
#include "kestavo/paint/TrajectoryPicture.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

using namespace kestavo;

using namespace kestavo_colors;
using pixel_test::CountColor;
using pixel_test::DifferingPixels;

namespace {

// A picture drawn on a canvas of the given logical size and ratio.
using Painter = std::function<void(platform::Canvas&)>;

platform::Canvas Drawn(const Painter& paint, QSize logical, double ratio) {
    platform::Canvas canvas(logical.width(), logical.height(), ratio);
    paint(canvas);
    return canvas;
}

HitCounts SomeHits() {
    HitCounts table;
    for (int theta = -179; theta <= 179; ++theta)
        if (theta != 0)
            table.Set(theta, static_cast<std::int32_t>(60000 / (1 + std::abs(theta) * 3)));
    return table;
}

const Painter PaintGraph = [](platform::Canvas& c) {
    std::int32_t maxHitAngle = 1;
    PrepareGraphCanvas(c);
    PaintLogGraph(c, SomeHits(), maxHitAngle);
};
const Painter PaintPolar = [](platform::Canvas& c) {
    std::int32_t maxHitAngle = 1;
    PaintPolarDiagram(c, SomeHits(), maxHitAngle);
};
const Painter PaintSetupOnly = [](platform::Canvas& c) {
    AnimationState state;
    PaintSetup(c, state);
};
const Painter PaintScreenOnly = [](platform::Canvas& c) {
    AnimationState state;
    PaintScreen(c, state);
};
const Painter PaintAxes = [](platform::Canvas& c) {
    TrajectoryView view;
    DrawCoordinateSystem(c, view, 200, 200, 1);
};
// A single run of 4 MeV at b = 200 fm on the gold nucleus, drawn to its end with a pen of 2.
const Painter PaintRun = [](platform::Canvas& c) {
    TrajectoryView view;
    DrawCoordinateSystem(c, view, 200, 200, 1);
    BeginSingleRun(view, 200, 4.0, 79);
    for (int tick = 0; tick < 5000 && !RunStep(c, view, TrajectoryPen{Blue, 2}); ++tick) {
    }
    RemoveSprite(c, view);
};

// How far apart, along each axis, the centres of the pixels of a feature in the picture at 1
// and in the fine one may lie, in logical pixels: one pixel from rounding the scaled offsets,
// and half of one for a device pixel that straddles two logical ones (at 1: one pixel).
constexpr double FeatureTolerancePx = 1.5;

// Pixels of `color` in one picture with no pixel of that colour, or of one of the `covers`
// drawn over it later, within the tolerance in the other; counted both ways (logical pixels of
// the picture at 1, device pixels of the fine one) within the logical `area`: 0 when both show
// the feature alike.
int UnmatchedFeaturePixels(const platform::Canvas& coarse, const platform::Canvas& fine, QRgb color,
                           const std::vector<QRgb>& covers, QRect area) {
    const double ratio = fine.DevicePixelRatio();
    const auto isFeature = [color](QRgb p) { return p == (color | 0xff000000u); };
    const auto isFeatureOrCover = [&](QRgb p) {
        if (isFeature(p)) return true;
        for (const QRgb c : covers)
            if (p == (c | 0xff000000u)) return true;
        return false;
    };
    // Device pixel x has its centre at (x + 0.5) / ratio - 0.5 in logical pixel coordinates.
    const auto logical = [ratio](int x) { return (x + 0.5) / ratio - 0.5; };
    const auto firstDevice = [ratio](double l) {
        return static_cast<int>(std::ceil((l + 0.5) * ratio - 0.5));
    };
    const auto lastDevice = [ratio](double l) {
        return static_cast<int>(std::floor((l + 0.5) * ratio - 0.5));
    };
    int unmatched = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isFeature(coarse.Pixel(x, y))) continue;
            bool found = false;
            for (int fy = firstDevice(y - FeatureTolerancePx);
                 !found && fy <= lastDevice(y + FeatureTolerancePx); ++fy)
                for (int fx = firstDevice(x - FeatureTolerancePx);
                     !found && fx <= lastDevice(x + FeatureTolerancePx); ++fx)
                    found = fx >= 0 && fy >= 0 && fx < fine.Width() && fy < fine.Height() &&
                            isFeatureOrCover(fine.Pixel(fx, fy));
            unmatched += !found;
        }
    const QRect device(QPoint(firstDevice(area.left() - 0.5), firstDevice(area.top() - 0.5)),
                       QPoint(lastDevice(area.right() + 0.5), lastDevice(area.bottom() + 0.5)));
    for (int fy = std::max(0, device.top()); fy <= std::min(fine.Height() - 1, device.bottom());
         ++fy)
        for (int fx = std::max(0, device.left()); fx <= std::min(fine.Width() - 1, device.right());
             ++fx) {
            if (!isFeature(fine.Pixel(fx, fy))) continue;
            const double lx = logical(fx), ly = logical(fy);
            bool found = false;
            for (int y = static_cast<int>(std::ceil(ly - FeatureTolerancePx));
                 !found && y <= std::floor(ly + FeatureTolerancePx); ++y)
                for (int x = static_cast<int>(std::ceil(lx - FeatureTolerancePx));
                     !found && x <= std::floor(lx + FeatureTolerancePx); ++x)
                    found = x >= 0 && y >= 0 && x < coarse.Width() && y < coarse.Height() &&
                            isFeatureOrCover(coarse.Pixel(x, y));
            unmatched += !found;
        }
    return unmatched;
}

// The smallest rectangle holding every pixel of `color` within `area` (device pixels).
QRect InkBox(const platform::Canvas& c, QRgb color, QRect area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (c.Pixel(x, y) == (color | 0xff000000u)) box |= QRect(x, y, 1, 1);
    return box;
}

QRect Scaled(QRect logical, double ratio) {
    const auto px = [ratio](int v) { return platform::ToDevicePixels(v, ratio); };
    return QRect(QPoint(px(logical.left()), px(logical.top())),
                 QPoint(px(logical.right() + 1) - 1, px(logical.bottom() + 1) - 1));
}

} // namespace

class PaintHiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void featuresLieWhereThePictureAtOneHasThem_data();
    void featuresLieWhereThePictureAtOneHasThem();
    void setupRingIsOneBandWithoutGaps_data();
    void setupRingIsOneBandWithoutGaps();
    void linesAreALogicalPixelWide_data();
    void linesAreALogicalPixelWide();
    void textsAreTheSameTextsAtTheRatio();
    void formulaIsDrawnAtTheRatio();
    void pathsVanishWithoutATrace_data();
    void pathsVanishWithoutATrace();
    void runLeavesOnlyItsLine_data();
    void runLeavesOnlyItsLine();
    void printCarriesWhatWasDrawnOnThePicture();
};

// Features only: the colours of texts are left out, since letters are not scaled copies. A
// feature may lie under the figures drawn over it later (`covers`), which cover a little more
// or less of it at another ratio.
struct Feature {
    const char* name;
    const Painter* paint;
    QSize size;
    QRgb color;
    std::vector<QRgb> covers;
    QRect area; // logical; right of the graph's count labels, whose cells are filled
};
const Feature Features[] = {
    {"graph bars", &PaintGraph, {800, 600}, Blue, {Red, Black, Grey}, {0, 0, 800, 600}},
    {"graph grid", &PaintGraph, {800, 600}, Silver, {Blue, Red, Black, Grey}, {50, 0, 750, 600}},
    {"graph reference points", &PaintGraph, {800, 600}, Black, {}, {0, 0, 800, 600}},
    {"polar bars", &PaintPolar, {700, 500}, Blue, {Red, Yellow, White}, {0, 0, 700, 500}},
    {"polar ring", &PaintPolar, {700, 500}, White, {Blue, Black, Red, Yellow}, {0, 0, 700, 500}},
    {"polar nucleus", &PaintPolar, {700, 500}, Yellow, {}, {0, 0, 700, 500}},
    {"set-up ring", &PaintSetupOnly, {900, 500}, Silver, {Black, Red}, {0, 0, 900, 500}},
    // Without the edge rows, where a circle grazing the edge at another ratio moves along it.
    {"screen circles", &PaintScreenOnly, {900, 88}, Silver, {Red}, {0, 2, 900, 84}},
    // The axes share their grey with the labels: left of the count axis and below the ticks of
    // the angle axis are only labels. The dotted circle masks the axes purple where it crosses.
    {"trajectory axes", &PaintAxes, {800, 600}, Grey, {Purple}, {29, 0, 771, 582}},
    {"trajectory of a run", &PaintRun, {800, 600}, Blue, {}, {0, 20, 800, 580}},
};

void PaintHiDpiTest::featuresLieWhereThePictureAtOneHasThem_data() {
    QTest::addColumn<int>("feature");
    QTest::addColumn<double>("ratio");
    for (const double ratio : {2.0, 1.5, 1.25})
        for (int k = 0; k < int(std::size(Features)); ++k)
            QTest::addRow("%s at %g", Features[k].name, ratio) << k << ratio;
}

// The fine picture has Px(size) device pixels, and reduced to logical pixels it shows its axes,
// grid, bars, rings and points where the picture at 1 shows them, within a pixel.
void PaintHiDpiTest::featuresLieWhereThePictureAtOneHasThem() {
    QFETCH(int, feature);
    QFETCH(double, ratio);
    const Painter& paint = *Features[feature].paint;
    const QSize size = Features[feature].size;
    const QRgb color = Features[feature].color;
    const Feature& f = Features[feature];
    const platform::Canvas coarse = Drawn(paint, size, 1.0);
    const platform::Canvas fine = Drawn(paint, size, ratio);
    QCOMPARE(fine.Image().size(), QSize(fine.Px(size.width()), fine.Px(size.height())));
    QCOMPARE(fine.Image().devicePixelRatio(), ratio);
    QVERIFY(CountColor(coarse, color) > 0);
    // A fine picture has about as many device pixels of a feature as its area takes: between
    // `ratio` times those at 1 (a line's length) and ratio times the widest rounding of a pen
    // or block of 1 to 3 pixels, Px(w) / w, with a quarter for the ends and corners.
    double widthRounding = 1;
    for (int w = 1; w <= 3; ++w)
        widthRounding = std::max(widthRounding, double(fine.Px(w)) / w);
    const double share = double(CountColor(fine, color)) / CountColor(coarse, color);
    QVERIFY2(share > 0.9 * ratio && share < 1.25 * ratio * widthRounding,
             qPrintable(QString::number(share)));
    QCOMPARE(UnmatchedFeaturePixels(coarse, fine, color, f.covers, f.area), 0);
}

void PaintHiDpiTest::setupRingIsOneBandWithoutGaps_data() {
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.0, 1.25, 1.5, 2.0})
        QTest::addRow("%g", ratio) << ratio;
}

// The 21 rows of the ring stay one band where the logical rows fall 1 or 2 device rows apart
// (at 1.25 the pen is one device pixel): every device row between its edges is silver.
void PaintHiDpiTest::setupRingIsOneBandWithoutGaps() {
    QFETCH(double, ratio);
    const platform::Canvas setup = Drawn(PaintSetupOnly, {900, 500}, ratio);
    // Upper half of a column 40 pixels right of the centre, clear of the label's tick.
    const int x = setup.Px(490);
    int first = -1, last = -1;
    for (int y = 0; y < setup.Px(250); ++y)
        if (setup.Pixel(x, y) == Silver) {
            if (first < 0) first = y;
            last = y;
        }
    QVERIFY(first >= 0);
    for (int y = first; y <= last; ++y)
        QVERIFY2(setup.Pixel(x, y) == Silver, qPrintable(QStringLiteral("row %1").arg(y)));
    // 21 logical rows high: Px(21) device rows, within the rounding of the two edges.
    QVERIFY(std::abs((last - first + 1) - setup.Px(21)) <= 1);
}

void PaintHiDpiTest::linesAreALogicalPixelWide_data() {
    QTest::addColumn<double>("ratio");
    QTest::addRow("2") << 2.0;
    QTest::addRow("1.5") << 1.5;
    QTest::addRow("1.25") << 1.25;
}

// The axes of the graph and the beam line of the screen are Px(1) device pixels across, the
// incoming particle of the polar diagram Px(3).
void PaintHiDpiTest::linesAreALogicalPixelWide() {
    QFETCH(double, ratio);
    const auto run = [](const platform::Canvas& c, QPoint from, QPoint step, QRgb color) {
        // Pixels of `color` from `from` on, `step` at a time, until the first of another.
        int n = 0;
        for (QPoint p = from; c.Pixel(p.x(), p.y()) == (color | 0xff000000u); p += step)
            ++n;
        return n;
    };
    const platform::Canvas graph = Drawn(PaintGraph, {800, 600}, ratio);
    const int one = graph.Px(1);
    // The angle axis at row 600 - 30, seen beside the column of 45 degrees (no bar or tick); the
    // count axis at column 50, seen at row 300.
    const int axisRow = graph.Height() - graph.Px(30);
    const int column45 = graph.Px(45 * PixelsPerDegree(800) + 50 + 2);
    QCOMPARE(graph.Pixel(column45, axisRow - 1), White);
    QCOMPARE(run(graph, {column45, axisRow}, {0, 1}, Grey), one);
    QCOMPARE(graph.Pixel(graph.Px(50) - 1, graph.Px(300)), White);
    QCOMPARE(run(graph, {graph.Px(50), graph.Px(300)}, {1, 0}, Grey), one);

    const platform::Canvas screen = Drawn(PaintScreenOnly, {900, 88}, ratio);
    int beam = 0;
    for (int y = 0; y < screen.Height(); ++y)
        beam += screen.Pixel(screen.Px(5), y) == Silver;
    QCOMPARE(beam, screen.Px(1));

    const platform::Canvas polar = Drawn(PaintPolar, {700, 500}, ratio);
    int particle = 0;
    for (int y = 0; y < polar.Height(); ++y)
        particle += polar.Pixel(polar.Px(100), y) == Red;
    QCOMPARE(particle, polar.Px(3));
}

// "Scattering Nucleus" below the polar diagram's nucleus and "Vakuum" in the set-up's corner:
// at 2 their letters cover twice the width and height they cover at 1, within a device pixel
// per logical pixel of hinting.
void PaintHiDpiTest::textsAreTheSameTextsAtTheRatio() {
    constexpr double ratio = 2;
    struct Text {
        Painter paint;
        QSize size;
        QRect logical; // around the text, away from other figures of its colour
        QRgb color;
    };
    const Text texts[] = {
        {PaintPolar, {700, 500}, QRect(350 - 18, 250 + 10, 120, 14), Black},
        {PaintSetupOnly, {900, 500}, QRect(900 - 62, 500 - 16, 62, 16), Red},
    };
    for (const Text& t : texts) {
        const platform::Canvas coarse = Drawn(t.paint, t.size, 1.0);
        const platform::Canvas fine = Drawn(t.paint, t.size, ratio);
        const QRect at1 = InkBox(coarse, t.color, t.logical);
        const QRect at2 = InkBox(fine, t.color, Scaled(t.logical, ratio));
        QVERIFY(at1.width() > 10);
        QVERIFY2(std::abs(at2.width() - 2 * at1.width()) <= 3 &&
                     std::abs(at2.height() - 2 * at1.height()) <= 3,
                 qPrintable(QStringLiteral("%1x%2 at 1, %3x%4 at 2")
                                .arg(at1.width())
                                .arg(at1.height())
                                .arg(at2.width())
                                .arg(at2.height())));
        QVERIFY(std::abs(at2.left() - 2 * at1.left()) <= 2);
        QVERIFY(std::abs(at2.top() - 2 * at1.top()) <= 2);
    }
}

// The formula picture at 2 has twice the pixels each way and carries the ratio; drawn on the
// graph it covers the same logical place, with finer strokes than the picture at 1 enlarged.
void PaintHiDpiTest::formulaIsDrawnAtTheRatio() {
    const QImage fine = FormulaImage(2.0);
    QCOMPARE(fine.size(), QSize(2 * FormulaWidth, 2 * FormulaHeight));
    QCOMPARE(fine.devicePixelRatio(), 2.0);
    QCOMPARE(FormulaImage(1.0), FormulaImage());
    const QImage enlarged = FormulaImage().scaled(fine.size());
    int ink = 0, enlargedInk = 0;
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x) {
            ink += fine.pixel(x, y) == (Red | 0xff000000u);
            enlargedInk += enlarged.pixel(x, y) == (Red | 0xff000000u);
        }
    QVERIFY(DifferingPixels(fine, enlarged) > 0);
    // As much red, within a quarter: the same strokes, only finer.
    QVERIFY2(std::abs(ink - enlargedInk) < enlargedInk / 4,
             qPrintable(QStringLiteral("%1 vs %2").arg(ink).arg(enlargedInk)));
}

void PaintHiDpiTest::pathsVanishWithoutATrace_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("remain");
    for (const double ratio : {2.0, 1.5, 1.25}) {
        QTest::addRow("%g, width 1, disappear", ratio) << ratio << 1 << false;
        QTest::addRow("%g, width 3, remain", ratio) << ratio << 3 << true;
    }
}

// At a ratio too, once a path is erased the set-up is exactly what it was but for the grey
// mark of a hit with "remain", and every tick changes the pictures only within the path's and
// the flash's areas.
void PaintHiDpiTest::pathsVanishWithoutATrace() {
    QFETCH(double, ratio);
    QFETCH(int, penWidth);
    QFETCH(bool, remain);
    platform::Canvas setup(600, 320, ratio);
    platform::Canvas screen(600, 88, ratio);
    AnimationState state;
    PaintSetup(setup, state);
    PaintScreen(screen, state);
    state.ActivityLevel = 1;
    QImage expectedSetup = setup.Image().copy();
    const QImage freshScreen = screen.Image().copy();
    const int block = setup.Px(1);
    UniformRandom random(77);
    int paths = 0, hits = 0;
    for (int tick = 0; tick < 200; ++tick) {
        const QImage setupBefore = setup.Image().copy();
        const QImage screenBefore = screen.Image().copy();
        const AnimationState before = state;
        AnimationStep(state, setup, screen, random, penWidth, remain);
        const bool pathChanged = (before.AnimFrame == 0) != (state.AnimFrame == 0);
        const QRegion setupArea = pathChanged ? PathArea(state, ratio) : QRegion();
        const QRegion screenArea = pathChanged || before.FlashShown != state.FlashShown
                                       ? QRegion(FlashArea(before, ratio)) + FlashArea(state, ratio)
                                       : QRegion();
        for (const auto& [was, now, area] : {std::tuple{&setupBefore, &setup, setupArea},
                                             std::tuple{&screenBefore, &screen, screenArea}}) {
            int outside = 0;
            const std::size_t rowBytes = std::size_t(now->Width()) * sizeof(QRgb);
            for (int y = 0; y < now->Height(); ++y)
                if (std::memcmp(was->constScanLine(y), now->Image().constScanLine(y), rowBytes))
                    for (int x = 0; x < now->Width(); ++x)
                        outside += now->Pixel(x, y) != was->pixel(x, y) && !area.contains({x, y});
            QCOMPARE(outside, 0);
        }
        if (before.AnimFrame != 0 && state.AnimFrame == 0) {
            ++paths;
            if (before.PathHit && remain) {
                ++hits;
                for (int y = 0; y < block; ++y)
                    for (int x = 0; x < block; ++x)
                        expectedSetup.setPixel(before.PathEndX + x, before.PathEndY + y, Grey);
            }
            QCOMPARE(DifferingPixels(setup.Image(), expectedSetup), 0);
            // Without "remain" a flash leaves at most its own 2 x 2 logical pixels black.
            if (!remain)
                QVERIFY(DifferingPixels(screen.Image(), freshScreen) <=
                        paths * screen.Px(2) * screen.Px(2));
        }
    }
    QVERIFY(paths > 20);
    if (remain) QVERIFY(hits > 0);
}

void PaintHiDpiTest::runLeavesOnlyItsLine_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("penWidth");
    QTest::addRow("2, pen 1") << 2.0 << 1;
    QTest::addRow("1.5, pen 3") << 1.5 << 3;
}

// A single run at a ratio: every tick changes the view only within its step's area, the
// particle image moves without a trace, and at the end the view is the coordinate system with
// the run's lines alone (below the text rows); the source stands where it stands at 1.
void PaintHiDpiTest::runLeavesOnlyItsLine() {
    QFETCH(double, ratio);
    QFETCH(int, penWidth);
    platform::Canvas view(700, 420, ratio);
    TrajectoryView state;
    const int sourceTop = DrawCoordinateSystem(view, state, 200, 200, 1);
    QCOMPARE(state.Ratio, ratio);
    platform::Canvas coarse(700, 420);
    TrajectoryView coarseState;
    QVERIFY(std::abs(DrawCoordinateSystem(coarse, coarseState, 200, 200, 1) - sourceTop) <= 1);
    QVERIFY(std::abs(LogicalPixelsPerFm(state) - coarseState.PixelsPerFm) <
            coarseState.PixelsPerFm / 100);

    platform::Canvas lines = view;
    const TrajectoryPen pen{Blue, penWidth};
    BeginSingleRun(state, 200, 4.0, 79);
    bool ended = false;
    bool spriteSeen = false;
    for (int tick = 0; tick < 5000 && !ended; ++tick) {
        const QImage before = view.Image().copy();
        const TrajectoryView stateBefore = state;
        ended = RunStep(view, state, pen);
        const QRegion area = RunStepArea(view, stateBefore, state, penWidth);
        const std::size_t rowBytes = std::size_t(view.Width()) * sizeof(QRgb);
        int outside = 0;
        for (int y = 0; y < view.Height(); ++y)
            if (std::memcmp(before.constScanLine(y), view.Image().constScanLine(y), rowBytes))
                for (int x = 0; x < view.Width(); ++x)
                    outside += view.Pixel(x, y) != before.pixel(x, y) && !area.contains({x, y});
        QCOMPARE(outside, 0);
        spriteSeen = spriteSeen || state.SpriteShown;

        lines.SetPenStyle(platform::PenStyle::Solid);
        lines.SetPenColor(pen.Color);
        lines.SetPenWidth(pen.Width);
        lines.MoveTo(stateBefore.LastXPx, stateBefore.LastYPx);
        const QPoint to(state.LastXPx, state.LastYPx);
        if (to.x() > 0 && to.x() < view.Width() && to.y() > 0 && to.y() < view.Height())
            lines.LineTo(to.x(), to.y());
    }
    QVERIFY(ended);
    QVERIFY(spriteSeen);
    RemoveSprite(view, state);
    const QRect belowTexts(0, view.Px(20), view.Width(), view.Height() - view.Px(20));
    QCOMPARE(DifferingPixels(view.Image(), lines.Image(), belowTexts), 0);
}

// A print of the set-up at 3, made from one shown at 2 with a path and grey marks on it: the
// drawing at 3 wherever nothing was drawn on the picture, and what was drawn, enlarged by
// 3 / 2 each way, where it was.
void PaintHiDpiTest::printCarriesWhatWasDrawnOnThePicture() {
    constexpr double shownRatio = 2, printRatio = 3;
    platform::Canvas shown(600, 320, shownRatio);
    AnimationState state;
    PaintSetup(shown, state);
    const platform::Canvas plain = shown;
    state.ActivityLevel = 3;
    UniformRandom random(5);
    int marks = 0;
    for (int tick = 0; tick < 400 && (marks < 3 || state.AnimFrame == 0); ++tick) {
        platform::Canvas screen(600, 88, shownRatio);
        const bool erasing = state.AnimFrame != 0 && state.PathHit;
        AnimationStep(state, shown, screen, random, 2, true);
        marks += erasing && state.AnimFrame == 0;
    }
    QVERIFY(state.AnimFrame != 0);
    const int drawnOn = DifferingPixels(shown.Image(), plain.Image());
    QVERIFY(drawnOn > 100);

    platform::Canvas fresh(600, 320, printRatio);
    AnimationState printState = state;
    PaintSetup(fresh, printState);
    platform::Canvas printed = fresh;
    CopyDrawnOver(printed, shown, plain);
    // Nearest pixels: each shown pixel covers (3 / 2)^2 printed ones, within a tenth.
    const double share = double(DifferingPixels(printed.Image(), fresh.Image())) / drawnOn;
    QVERIFY2(std::abs(share - 2.25) < 0.225, qPrintable(QString::number(share)));
    // Rows of the picture with nothing drawn on them are the drawing at 3 exactly.
    for (int y = 0; y < printed.Height(); ++y) {
        const int shownRow = static_cast<int>(y * shownRatio / printRatio);
        if (DifferingPixels(shown.Image(), plain.Image(), QRect(0, shownRow, shown.Width(), 1)) ==
            0)
            QCOMPARE(
                DifferingPixels(printed.Image(), fresh.Image(), QRect(0, y, printed.Width(), 1)),
                0);
    }
    // A picture of another logical size is left as it is.
    platform::Canvas other(300, 320, printRatio);
    const QImage before = other.Image().copy();
    CopyDrawnOver(other, shown, plain);
    QCOMPARE(other.Image(), before);
}

// A window repaints the logical pixels that hold every device pixel a drawing changed.
QTEST_MAIN(PaintHiDpiTest)
#include "tst_paint_hidpi.moc"
