// Tests of the radial window: curve rows, ticks, expectation marker, mode R, one-thread reference.
#include "PictureTestSupport.h"
#include "lumora/core/Formeln.h"
#include "lumora/core/PictureRules.h"
#include "lumora/paint/RadialPlot.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace lumora;

namespace {

using namespace picture_test;

AtomState MakeState(int n, int l, int coordSize) {
    return picture_test::MakeState(n, l, 0, coordSize);
}

// Rows of the red pixels in one column, top to bottom.
QList<int> RedRows(const platform::Canvas& canvas, int x) {
    QList<int> rows;
    for (int y = 0; y < canvas.Height(); ++y)
        if (canvas.Pixel(x, y) == Red) rows << y;
    return rows;
}

// The radial window written out plainly on one thread: curve point by point, then the frame.
void ReferenceRadial(platform::Canvas& c, const AtomState& state, RadialMode mode) {
    const int w = c.Width(), h = c.Height(), n = state.QuantumN, l = state.QuantumL;
    const int p = state.CoordSizeIndex + 1;
    const double s = w * state.CoordScale / 4;
    c.SetPenColor(White);
    c.SetBrushColor(White);
    c.FillRect(0, 0, w, h);
    c.SetFontName("Arial");
    c.SetFontSize(8);
    c.SetFontBold(true);
    c.SetFontColor(Black);
    c.SetPenColor(Red);
    const auto f = [&](double r) {
        const double radial = RadialFunction(n, l, r);
        if (mode == RadialMode::R) return radial;
        if (mode == RadialMode::RSquared) return radial * radial;
        return Square(r * radial);
    };
    const double step = std::max(p / 2000.0, 0.01);
    const double rEnd = std::min(2.0 * (n + 1) * (n + 1), 400.0);
    double fMax = 0, r = 0;
    do {
        fMax = std::max(fMax, std::fabs(f(r)));
        r = r + step;
    } while (!(r > rEnd));
    for (int x = 15; x <= w; ++x) {
        const double v = f((x - 15) / s);
        const int y = mode == RadialMode::R
                          ? h / 2 - static_cast<int>(std::trunc((h / 2 - 4) * v / fMax))
                          : (h - 18) - static_cast<int>(std::trunc((h - 20) * v / fMax));
        if (x == 15) {
            c.SetPixel(15, y, Red);
            c.MoveTo(15, y);
        } else {
            c.LineTo(x, y);
        }
    }
    const int y0 = mode == RadialMode::R ? h / 2 : h - 18;
    c.SetPenColor(Black);
    c.MoveTo(0, y0);
    c.LineTo(w, y0);
    c.MoveTo(15, y0);
    c.LineTo(15, 0);
    const int d = RadialTickStep(state.CoordSizeIndex);
    for (int k = 0; k <= state.CoordSizeIndex / d + 1; ++k) {
        const int xv = 15 + static_cast<int>(std::trunc(k * d * s));
        c.MoveTo(xv, y0);
        c.LineTo(xv, y0 + 3);
        // A number at the right edge moves in until it is whole; a tick beyond has none.
        const QString text = QString::number(k * d);
        if (xv < w) c.TextOut(std::min(xv - 3, w - 1 - c.TextInk(text).right()), y0 + 3, text);
    }
    c.MoveTo(w, y0);
    c.LineTo(w - 4, y0 - 4);
    c.MoveTo(w, y0);
    c.LineTo(w - 4, y0 + 4);
    c.SetFontColor(Red);
    c.TextOut(w - 35, mode == RadialMode::R ? y0 - 16 : y0 - 14, "r [a0]");
}

} // namespace

class PaintRadialTest : public QObject {
    Q_OBJECT

private slots:
    void squaredGroundState();
    void expectationMarker_data();
    void expectationMarker();
    void modeRCrossesTheMiddleAtTheNode();
    void markerOnlyInModeRSquaredR();
    void ticksOfSmallAndLargeSizes_data();
    void ticksOfSmallAndLargeSizes();
    void matchesOneThreadReference_data();
    void matchesOneThreadReference();
};

void PaintRadialTest::squaredGroundState() {
    // 300 x 150, P = 3: s = 100, zero line at row 132, maximum R(0)^2 = 1 at row 2.
    AtomState state = MakeState(1, 0, 3);
    platform::Canvas canvas(300, 150);
    const RadialDrawing drawing = PaintRadial(canvas, state, RadialMode::RSquared);
    QCOMPARE(drawing.pixelsPerUnit, 100.0);
    QCOMPARE(drawing.radialSampleStep, 0.01);
    QVERIFY(!drawing.marker.visible);
    // The curve starts at (15, 2); the vertical axis drawn afterwards covers column 15, so the
    // start shows as the top of the first line in column 16, and nothing is red above row 2.
    const QList<int> second = RedRows(canvas, 16);
    QVERIFY(!second.isEmpty() && second.first() >= 3 && second.first() <= 5);
    for (int x = 0; x < 300; ++x)
        QVERIFY(RedRows(canvas, x).value(0, 150) >= 2);
    // e^(-2r) at r = 0.5: 132 - Trunc(130 e^-1) = 85.
    QVERIFY(RedRows(canvas, 65).contains(85));
    // Ticks 0, 1, 2 at x = 15, 115, 215 down to row 134; 3 falls at 315, outside.
    for (const int x : {15, 115, 215})
        QCOMPARE(canvas.Pixel(x, 134), Black);
    QCOMPARE(canvas.Pixel(65, 134), White);
    QCOMPARE(canvas.Pixel(165, 134), White);
    // Axes and the arrow head at the right end.
    QCOMPARE(canvas.Pixel(150, 132), Black);
    QCOMPARE(canvas.Pixel(15, 60), Black);
    QCOMPARE(canvas.Pixel(297, 129), Black);
    QCOMPARE(canvas.Pixel(297, 135), Black);
}

void PaintRadialTest::expectationMarker_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("hint");
    // s = 100: left = Round(100 E + 14).
    QTest::addRow("n=1 l=0") << 1 << 0 << "a0" << 164 << "radialer Erwartungswert :1.5 [a0]";
    QTest::addRow("n=2 l=1 r0") << 2 << 1 << "r0" << 514 << "radialer Erwartungswert :5.0 [r0]";
}

void PaintRadialTest::expectationMarker() {
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(QString, unit);
    QFETCH(int, left);
    QFETCH(QString, hint);
    AtomState state = MakeState(n, l, 3);
    state.LengthUnitName = unit.toStdString();
    platform::Canvas canvas(300, 150);
    const ExpectationMarker marker = PaintRadial(canvas, state, RadialMode::RTimesRSquared).marker;
    QVERIFY(marker.visible);
    QCOMPARE(marker.left, left);
    QCOMPARE(marker.top, 0);
    QCOMPARE(marker.width, 2);
    QCOMPARE(marker.height, 135);
    QCOMPARE(marker.hint, hint);
}

void PaintRadialTest::modeRCrossesTheMiddleAtTheNode() {
    // n = 2, l = 0: R = (2 - r) e^(-r/2), largest |R| = 2 at r = 0, node at r = 2 (x = 215).
    AtomState state = MakeState(2, 0, 3);
    platform::Canvas canvas(300, 150);
    PaintRadial(canvas, state, RadialMode::R);
    QVERIFY(RedRows(canvas, 16).first() >= 4 && RedRows(canvas, 16).first() <= 6);
    const QList<int> before = RedRows(canvas, 205);
    const QList<int> after = RedRows(canvas, 225);
    QVERIFY(!before.isEmpty() && !after.isEmpty());
    QVERIFY(before.last() < 75);
    QVERIFY(after.first() > 75);
    // The minimum at r = 4 lies beyond this picture; the curve still falls (left of the red
    // unit text).
    QVERIFY(RedRows(canvas, 250).first() > after.first());
    // Mode R's vertical axis covers only the upper half.
    QCOMPARE(canvas.Pixel(15, 40), Black);
    QCOMPARE(canvas.Pixel(15, 110), White);
}

void PaintRadialTest::markerOnlyInModeRSquaredR() {
    AtomState state = MakeState(3, 1, 20);
    platform::Canvas canvas(400, 200);
    QVERIFY(!PaintRadial(canvas, state, RadialMode::R).marker.visible);
    QVERIFY(!PaintRadial(canvas, state, RadialMode::RSquared).marker.visible);
    QVERIFY(PaintRadial(canvas, state, RadialMode::RTimesRSquared).marker.visible);
}

void PaintRadialTest::ticksOfSmallAndLargeSizes_data() {
    QTest::addColumn<int>("coordSize");
    QTest::addColumn<QList<int>>("tickX");
    QTest::addColumn<QList<int>>("noTickX");
    // 415 px wide: s = 415 / P; ticks at 15 + Trunc(v s).
    QTest::addRow("P=1") << 1 << QList<int>{15} << QList<int>{215, 414};
    QTest::addRow("P=2") << 2 << QList<int>{15, 222} << QList<int>{118};
    QTest::addRow("P=400") << 400 << QList<int>{15, 118, 222, 326} << QList<int>{66, 170};
}

void PaintRadialTest::ticksOfSmallAndLargeSizes() {
    QFETCH(int, coordSize);
    QFETCH(QList<int>, tickX);
    QFETCH(QList<int>, noTickX);
    AtomState state = MakeState(1, 0, coordSize);
    platform::Canvas canvas(415, 100);
    PaintRadial(canvas, state, RadialMode::RSquared);
    for (const int x : tickX)
        QCOMPARE(canvas.Pixel(x, 84), Black);
    for (const int x : noTickX)
        QCOMPARE(canvas.Pixel(x, 84), White);
}

void PaintRadialTest::matchesOneThreadReference_data() {
    AddReferenceCaseColumns();
    QTest::addColumn<int>("mode");
    QTest::addRow("n=1 R^2 small") << 1 << 0 << 0 << 3 << 301 << 151 << 1;
    QTest::addRow("n=3 l=1 R start") << 3 << 1 << 0 << 25 << 760 << 267 << 0;
    QTest::addRow("n=20 l=13 r2R2 start") << 20 << 13 << 0 << 400 << 760 << 267 << 2;
    QTest::addRow("n=20 l=0 R 4K odd") << 20 << 0 << 0 << 400 << 1529 << 627 << 0;
    QTest::addRow("n=3 l=2 R^2 narrow") << 3 << 2 << 0 << 27 << 14 << 90 << 1;
}

void PaintRadialTest::matchesOneThreadReference() {
    FETCH_REFERENCE_CASE();
    QFETCH(int, mode);
    AtomState state = picture_test::MakeState(n, l, m, coordSize);
    platform::Canvas drawn(width, height), reference(width, height);
    PaintRadial(drawn, state, static_cast<RadialMode>(mode));
    ReferenceRadial(reference, state, static_cast<RadialMode>(mode));
    QCOMPARE(DifferingPixels(drawn.Image(), reference.Image()), 0);
}

QTEST_MAIN(PaintRadialTest)
#include "tst_paint_radial.moc"
