// Tests of the dot cloud, the colour map and their axis frame, with one-thread references.
#include "PictureTestSupport.h"
#include "lumora/core/Formeln.h"
#include "lumora/core/Random.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

using namespace lumora;

namespace {

using namespace picture_test;

// Generator state that makes the next draw return `u`: x' = 134775813 x + 1 (mod 2^32).
std::uint32_t SeedBefore(double u) {
    // u has to lie in [0, 1), since 1.0 would give 2^32, which a uint32 cannot hold. The cut loses
    // less than 2^-32, about 2.3e-10, well inside the 1e-9 the caller checks.
    const auto target = static_cast<std::uint32_t>(u * 4294967296.0);
    // An odd number is its own inverse modulo 8, so the start value already has three correct low
    // bits. Each step doubles them: 6, 12, 24, 48, enough for 32.
    std::uint32_t inverse = 134775813u; // Newton steps for the inverse of an odd number mod 2^32
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 134775813u * inverse;
    // Solves 134775813 x + 1 = target for x. For u = 0 the subtraction wraps to 2^32 - 1, which is
    // what modular arithmetic needs here.
    return (target - 1u) * inverse;
}

// The dot picture written out plainly from its rules, on one thread.
void ReferenceDots(platform::Canvas& canvas, const AtomState& state, PseudoRandom& random) {
    ClearBlack(canvas);
    const int w = canvas.Width(), h = canvas.Height(), hw = w / 2, hh = h / 2;
    // Pixels per length unit, taken from the shorter half side so that the scale is the same both
    // ways. CoordScale is 4/3 for P = 3, so 101 x 101 gives 4/3 * 50 / 4 = 16.67.
    const double s = state.CoordScale * std::min(hw, hh) / 4;
    const int n = state.QuantumN, l = state.QuantumL, m = state.QuantumM;
    const int p = state.CoordSizeIndex + 1;
    // The search for the radial maximum ends at (n + 2)^2 + 1, at most 400 but not before p. n = 1
    // with P = 3 gives 10; n = 20 gives 485, cut to 400.
    double rEnd = (n + 2) * (n + 2) + 1;
    if (rEnd > 400) rEnd = 400;
    if (p > rEnd) rEnd = p;
    const double maxR = ReferenceRadialMaximum([&](double r) { return RadialFunction(n, l, r); },
                                               n >= 2 ? (n - 1) * (n - 1) - 1 : 0, rEnd);
    const double maxA = ReferenceAngularMaximum([&](double x) { return AngularFunction(l, m, x); });
    double r = 0, theta = 0;
    // A dot appears when u <= v / t, so brighter places get more dots. Where v equals maxR * maxA
    // the chance is 1 / 2.001, just under one half.
    const double t = maxR * maxA * 2.001;
    // Only the upper left quarter is computed, from the centre outward, column by column. This
    // order decides which draw belongs to which pixel, so changing it changes the picture for a
    // given seed.
    for (int x = hw; x >= 0; --x) {
        for (int y = hh; y >= 0; --y) {
            r = std::sqrt(static_cast<double>((x - hw) * (x - hw) + (y - hh) * (y - hh))) / s;
            double v = Square(RadialFunction(n, l, r));
            // The angle is measured from the vertical axis. The middle row would divide by zero,
            // so it takes pi / 2 directly; this also covers the centre, where both differences are
            // zero.
            theta =
                y == hh ? std::numbers::pi / 2 : std::atan(static_cast<double>(x - hw) / (y - hh));
            v = v * Square(AngularFunction(l, m, std::cos(theta)));
            // A place without density takes no draws at all, which keeps the generator in step
            // with the painter and avoids dividing by zero below.
            if (v == 0) continue;
            // Mirroring uses w - x, not w - 1 - x: x = 0 maps to column w, just past the picture,
            // and with an even width x = hw maps to itself. All four draws are still taken in this
            // order.
            const int px[4] = {x, w - x, w - x, x};
            const int py[4] = {y, y, h - y, h - y};
            for (int k = 0; k < 4; ++k)
                if (random.Next() * t / v <= 1) canvas.SetPixel(px[k], py[k], White);
        }
    }
}

// The colour map written out plainly, one thread, pixels set as they are found.
void ReferenceColored(platform::Canvas& canvas, const AtomState& state, int pictureHeight) {
    ClearBlack(canvas);
    const int w = canvas.Width(), H = pictureHeight, hw = w / 2, hh = H / 2;
    const double s = state.CoordScale * std::min(hw, hh) / 4;
    const int n = state.QuantumN, l = state.QuantumL, m = state.QuantumM;
    // Unlike the dot picture, this interval depends on l, not n. For n = 20, l = 13 it runs from
    // 143 to 197, while the dot picture searches 360 to 400.
    double rEnd = (l + 1) * (l + 1) + 1;
    if (rEnd > 400) rEnd = 400;
    const double maxR = ReferenceRadialMaximum([&](double r) { return RadialFunction(n, l, r); },
                                               l >= 2 ? (l - 1) * (l - 1) - 1 : 0, rEnd);
    const double maxA = ReferenceAngularMaximum([&](double x) { return AngularFunction(l, m, x); });
    double r = 0, theta = 0;
    // The factor keeps the maximum itself below the next band: 10 / 1.001 = 9.99 gives band 9, not
    // 10.
    const double big = maxR * maxA * 1.001;
    // Starts one pixel past the centre, so mirrored writes overlap there and the last one stays.
    // With an odd width hw + 1 and hw are each other's mirror; if the later position is skipped,
    // the earlier colour remains.
    for (int x = hw + 1; x >= 0; --x) {
        for (int y = hh + 1; y >= 0; --y) {
            r = std::sqrt(static_cast<double>((x - hw) * (x - hw) + (y - hh) * (y - hh))) / s;
            double v = Square(RadialFunction(n, l, r));
            // Drops places whose radial part is at most a tenth of its maximum, before the angular
            // part is evaluated. They would land in band 0 anyway while the squared angular part
            // stays within maxA.
            if (10 * v <= maxR) continue;
            theta =
                y == hh ? std::numbers::pi / 2 : std::atan(static_cast<double>(x - hw) / (y - hh));
            v = v * Square(AngularFunction(l, m, std::cos(theta)));
            // Values above the maximum found in the search interval would index too far, so
            // everything from 13 up shares the last band used. Band 0 is not painted and keeps the
            // black background.
            const int idx = std::min(13, static_cast<int>(std::trunc(10 * v / big)));
            if (idx <= 0) continue;
            const QRgb color = ColorScaleTable()[idx];
            canvas.SetPixel(x, y, color);
            canvas.SetPixel(w - x, y, color);
            canvas.SetPixel(w - x, H - y, color);
            canvas.SetPixel(x, H - y, color);
        }
    }
}

} // namespace

// Checks the two painters in two ways: small cases with values worked out by hand, and whole
// pictures that must equal the plain references pixel for pixel. Qt Test runs a slot once for each
// row of its matching _data slot, and a slot without one just once.
class PaintPlaneTest : public QObject {
    Q_OBJECT

private slots:
    void centrePixelDrawsAgainstThreshold_data();
    void centrePixelDrawsAgainstThreshold();
    void drawsOnlyWhereDensityIsNotZero_data();
    void drawsOnlyWhereDensityIsNotZero();
    void dotsMatchOneThreadReference_data();
    void dotsMatchOneThreadReference();
    void axisFrameTicksAndLabels_data();
    void axisFrameTicksAndLabels();
    void coloredBandsOfTheGroundState_data();
    void coloredBandsOfTheGroundState();
    void coloredClampsIndexBeyondTable();
    void coloredMatchesOneThreadReference_data();
    void coloredMatchesOneThreadReference();
};

void PaintPlaneTest::centrePixelDrawsAgainstThreshold_data() {
    QTest::addColumn<double>("firstDraw");
    QTest::addColumn<bool>("dot");
    // n = 1: maxR = maxA = 1, T = 2.001, so a dot needs u <= 1 / 2.001 = 0.49975.
    QTest::addRow("u=0.4997 dot") << 0.4997 << true;
    // 0.4999 * 2.001 = 1.0003 lies just above 1, while 0.4997 * 2.001 = 0.9999 lies just below, so
    // the two rows enclose the threshold.
    QTest::addRow("u=0.4999 none") << 0.4999 << false;
    QTest::addRow("u=0 dot") << 0.0 << true;
}

void PaintPlaneTest::centrePixelDrawsAgainstThreshold() {
    QFETCH(double, firstDraw);
    QFETCH(bool, dot);
    AtomState state = MakeState(1, 0, 0, 3);
    // Odd sizes: the four mirror positions of the centre are four distinct pixels, clear of
    // the labels.
    platform::Canvas canvas(101, 101);
    PseudoRandom random(SeedBefore(firstDraw));
    PseudoRandom copy = random;
    QVERIFY(std::fabs(PseudoRandom(random).Next() - firstDraw) < 1e-9);
    state.PixelsPerUnit = PaintDotIntensity(canvas, state, random);

    QCOMPARE(state.PixelsPerUnit, 4.0 / 3.0 * 50 / 4);
    QCOMPARE(canvas.Pixel(50, 50), dot ? White : Black);
    const int px[3] = {51, 51, 50};
    const int py[3] = {50, 51, 51};
    copy.Next();
    for (int k = 0; k < 3; ++k) {
        const bool expected = copy.Next() * 2.001 <= 1;
        QCOMPARE(canvas.Pixel(px[k], py[k]), expected ? White : Black);
    }
}

void PaintPlaneTest::drawsOnlyWhereDensityIsNotZero_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("draws");
    // 11 x 9: a quarter of 6 x 5 = 30 pixels, four draws each where v != 0.
    QTest::addRow("n=1 everywhere") << 1 << 0 << 0 << 120;
    // Only the centre drops out: 29 * 4 = 116. The middle row still draws, because the cosine of
    // the double nearest pi / 2 is about 6e-17 and not exactly zero.
    QTest::addRow("l=1 not at the nucleus") << 2 << 1 << 0 << 116;
    // The centre column of 5 pixels has no density, the nucleus among them: 25 * 4 = 100.
    QTest::addRow("m=1 not on the z axis") << 2 << 1 << 1 << 100;
    QTest::addRow("m=-2 not on the z axis") << 3 << 2 << -2 << 100;
}

void PaintPlaneTest::drawsOnlyWhereDensityIsNotZero() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(int, m);
    QFETCH(int, draws);
    AtomState state = MakeState(n, l, m, 3);
    platform::Canvas canvas(11, 9);
    PseudoRandom random(7);
    PseudoRandom expected(7);
    for (int i = 0; i < draws; ++i)
        expected.Next();
    PaintDotIntensity(canvas, state, random);
    // The generator repeats only after 2^32 steps, so equal states mean that exactly the expected
    // number of draws was taken.
    QCOMPARE(random.State(), expected.State());
}

void PaintPlaneTest::dotsMatchOneThreadReference_data() {
    AddReferenceCaseColumns();
    QTest::addRow("n=1 even") << 1 << 0 << 0 << 3 << 200 << 160;
    QTest::addRow("n=3 l=1 m=1 odd") << 3 << 1 << 1 << 12 << 251 << 199;
    QTest::addRow("n=20 l=13 tall") << 20 << 13 << -5 << 400 << 180 << 420;
    QTest::addRow("n=4 l=2 wide") << 4 << 2 << 0 << 40 << 613 << 97;
    QTest::addRow("n=20 l=19 m=-19 small odd") << 20 << 19 << -19 << 400 << 61 << 47;
    // The start layout of 1920 x 1080 and the window maximized on 3840 x 2160.
    QTest::addRow("n=3 l=2 m=-1 start") << 3 << 2 << -1 << 27 << 627 << 597;
    QTest::addRow("n=20 l=13 m=6 start") << 20 << 13 << 6 << 400 << 627 << 597;
    QTest::addRow("n=20 l=0 maximized 4K") << 20 << 0 << 0 << 400 << 3836 << 2024;
    QTest::addRow("n=3 l=1 m=0 4K odd") << 3 << 1 << 0 << 25 << 3837 << 2025;
}

void PaintPlaneTest::dotsMatchOneThreadReference() {
    FETCH_REFERENCE_CASE();
    AtomState state = MakeState(n, l, m, coordSize);
    platform::Canvas drawn(width, height);
    platform::Canvas reference(width, height);
    PseudoRandom random(12345);
    PseudoRandom referenceRandom(12345);
    state.PixelsPerUnit = PaintDotIntensity(drawn, state, random);
    ReferenceDots(reference, state, referenceRandom);
    PaintAxisFrame(reference, state, height);
    QCOMPARE(DifferingPixels(drawn.Image(), reference.Image()), 0);
    QCOMPARE(random.State(), referenceRandom.State());
}

void PaintPlaneTest::axisFrameTicksAndLabels_data() {
    QTest::addColumn<int>("coordSize");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("outermost");
    QTest::addColumn<int>("labelX");
    QTest::addColumn<int>("points");
    QTest::addRow("P=3") << 3 << 1 << 3 << 1 << 8;
    // 1.5 px per unit puts the ticks at +-120 180 px from the middle, outside the 300 px picture.
    QTest::addRow("P=100") << 100 << 40 << 120 << 1 << 8;
    QTest::addRow("P=400") << 400 << 100 << 400 << 0 << 7;
}

void PaintPlaneTest::axisFrameTicksAndLabels() {
    QFETCH(int, coordSize);
    QFETCH(int, step);
    QFETCH(int, outermost);
    QFETCH(int, labelX);
    QFETCH(int, points);
    const int w = 300, h = 300;
    AtomState state = MakeState(1, 0, 0, coordSize);
    state.PixelsPerUnit = state.CoordScale * 150 / 4;
    platform::Canvas drawn(w, h);
    ClearBlack(drawn);
    PaintAxisFrame(drawn, state, h);

    // The frame as the tick table says it must look, drawn call by call, except for the labels
    // that would be cut there: those of ticks outside the picture or in the corner left of and
    // below the axes are left out, a label at the top edge moves down until it is whole, the
    // 7 pt numbers stand a pixel lower (clear of their ticks), a number too wide for the margin
    // moved left or right of the axis, and the unit at the top right of the vertical axis instead of on it.
    platform::Canvas expected(w, h);
    ClearBlack(expected);
    expected.SetFontName("Arial");
    expected.SetPenColor(Yellow);
    expected.SetFontColor(Yellow);
    expected.MoveTo(0, h - 18);
    expected.LineTo(w, h - 18);
    expected.MoveTo(22, h);
    expected.LineTo(22, 0);
    expected.SetFontSize(points);
    const int belowTick = points == 7 ? 1 : 0;
    for (int v = -outermost; v <= outermost; v += step) {
        const QString text = QString::number(v);
        const int offset = static_cast<int>(std::trunc(v * state.PixelsPerUnit));
        expected.MoveTo(150 + offset, h - 18);
        expected.LineTo(150 + offset, h - 13);
        if (150 + offset > 22 && 150 + offset < w)
            expected.TextOut(150 + offset - 3, h - 15 + belowTick, text);
        expected.MoveTo(22, 150 - offset);
        expected.LineTo(17, 150 - offset);
        // A number wider than the margin left of the ticks ends before its tick, or where it
        // cannot, stands right of the axis.
        const QRect ink = expected.TextInk(text);
        const int x = std::min(labelX, 16 - ink.right());
        if (150 - offset >= 0 && 150 - offset < h - 18)
            expected.TextOut(x + ink.left() >= 0 ? x : 24 - ink.left(),
                             std::max(150 - offset - 8, -ink.top()), text);
    }
    expected.SetFontSize(7);
    expected.SetFontColor(Red);
    expected.TextOut(w - 30, h - 32, "r [a0]");
    expected.TextOut(24 - expected.TextInk("r [a0]").left(), 0, "r [a0]");
    QCOMPARE(DifferingPixels(drawn.Image(), expected.Image()), 0);

    // A tick of the first positive step, cut toward zero (P = 400: 100 * 0.375 = 37.5 -> 37).
    const int first = static_cast<int>(step * state.PixelsPerUnit);
    QCOMPARE(drawn.Pixel(150 + first, h - 17), Yellow);
    QCOMPARE(drawn.Pixel(150 - first, h - 17), Yellow);
    QCOMPARE(drawn.Pixel(19, 150 - first), Yellow);
}

void PaintPlaneTest::coloredBandsOfTheGroundState_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<QRgb>("color");
    // 401 x 401, P = 3: s = 200/3 px per a0; the band is Trunc(10 e^(-2r) / 1.001).
    QTest::addRow("centre maroon") << 0 << qRgb(128, 0, 0);
    QTest::addRow("r=0.15 yellow") << 10 << qRgb(255, 255, 0);
    QTest::addRow("r=0.30 olive") << 20 << qRgb(128, 128, 0);
    QTest::addRow("r=0.50 teal") << 33 << qRgb(0, 128, 128);
    QTest::addRow("r=0.68 blue") << 45 << qRgb(0, 0, 255);
    QTest::addRow("r=1.14 navy outer ring") << 76 << qRgb(0, 0, 128);
    QTest::addRow("r=1.20 black beyond 1.151") << 80 << qRgb(0, 0, 0);
}

void PaintPlaneTest::coloredBandsOfTheGroundState() {
    QFETCH(int, dx);
    QFETCH(QRgb, color);
    AtomState state = MakeState(1, 0, 0, 3);
    platform::Canvas canvas(401, 401);
    PaintColored(canvas, state, 401);
    // The right and lower points mirror column or row 201 - dx, so they show the value at dx - 1
    // pixels. Each dx is chosen so that both distances fall into one band: 10 and 9 pixels give
    // 7.40 and 7.62, both band 7.
    for (const auto& [x, y] :
         {std::pair{200 + dx, 200}, {200 - dx, 200}, {200, 200 + dx}, {200, 200 - dx}})
        QCOMPARE(canvas.Pixel(x, y), color | 0xff000000u);
}

void PaintPlaneTest::coloredClampsIndexBeyondTable() {
    // The search interval misses the global maximum here, so 10 v / M exceeds 13 near it.
    AtomState state = MakeState(20, 13, 0, 400);
    platform::Canvas canvas(400, 400);
    PaintColored(canvas, state, 400);
    const auto& table = ColorScaleTable();
    int white = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb pixel = canvas.Pixel(x, y);
            // The black background must be in the table as well, and blended text edges would fail
            // here, so this also requires labels in pure colours.
            const bool known = std::find(table.begin(), table.end(), pixel) != table.end() ||
                               pixel == Yellow || pixel == Red;
            QVERIFY2(known, qPrintable(QString::number(pixel, 16)));
            white += pixel == White;
        }
    // The frame draws only in yellow and red, so a white pixel can come only from the map.
    QVERIFY(white > 0);
}

void PaintPlaneTest::coloredMatchesOneThreadReference_data() {
    AddReferenceCaseColumns();
    QTest::addRow("n=2 l=1 even") << 2 << 1 << 0 << 12 << 240 << 200;
    QTest::addRow("n=5 l=3 m=-2 odd") << 5 << 3 << -2 << 50 << 201 << 333;
    // Repeats the case with values beyond the table, now with m = 4 and a wide picture, so the cap
    // is compared pixel by pixel.
    QTest::addRow("n=20 l=13 clamp") << 20 << 13 << 4 << 400 << 310 << 150;
    QTest::addRow("n=3 l=2 m=1 small odd") << 3 << 2 << 1 << 27 << 33 << 29;
    // The colour picture of the start layouts (client height less the scale panel).
    QTest::addRow("n=1 start") << 1 << 0 << 0 << 3 << 627 << 570;
    QTest::addRow("n=20 l=13 m=-13 start") << 20 << 13 << -13 << 400 << 627 << 570;
    QTest::addRow("n=20 l=0 maximized 4K odd") << 20 << 0 << 0 << 400 << 3836 << 1997;
}

void PaintPlaneTest::coloredMatchesOneThreadReference() {
    FETCH_REFERENCE_CASE();
    AtomState state = MakeState(n, l, m, coordSize);
    platform::Canvas drawn(width, height);
    platform::Canvas reference(width, height);
    state.PixelsPerUnit = PaintColored(drawn, state, height);
    ReferenceColored(reference, state, height);
    PaintAxisFrame(reference, state, height);
    QCOMPARE(DifferingPixels(drawn.Image(), reference.Image()), 0);
}

// Supplies main and runs the slots. The moc include after it is needed because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(PaintPlaneTest)
#include "tst_paint_plane.moc"
