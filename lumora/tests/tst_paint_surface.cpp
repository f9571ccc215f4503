// Tests of the 3-D surface and of the polar diagram, each also against a one-thread reference.
#include "PictureTestSupport.h"
#include "lumora/core/Formeln.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/paint/Surface3D.h"
#include "Numbers.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace lumora;

namespace {

using namespace picture_test;

// Paints the 3-D surface and the polar diagram and checks them in two ways: against points worked
// out by hand, and pixel for pixel against plain one-thread versions in the Reference functions.
// For the surface, ReferenceAxes must run first because it fills the canvas, and
// ReferenceSurfaceRows then draws over it, taking its heights from Density. ReferenceSpherical
// draws frame and curve in one go. The comparisons allow no differing pixel, so the order of
// drawing calls, the rounding and the order of arithmetic in the references all matter.
double Density(const AtomState& state, int dx, int dy, double s) {
    // s is in pixels per length unit, so the pixel distance from the centre becomes r.
    const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy)) / s;
    // The angle is measured from the dy axis, and dy = 0 would divide by zero. atan gives angles
    // between -pi/2 and pi/2 only, so opposite points share one value: (3, 3) and (-3, -3) both
    // give pi/4. That is enough because the squared angular function is the same on both sides of
    // the centre.
    const double theta = dy == 0 ? std::numbers::pi / 2 : std::atan(static_cast<double>(dx) / dy);
    return Square(RadialFunction(state.QuantumN, state.QuantumL, r)) *
           Square(AngularFunction(state.QuantumL, state.QuantumM, std::cos(theta)));
}

// The surface rows written out plainly on one thread, over a canvas that already holds the
// axes, with a horizon table wide enough for this canvas.
void ReferenceSurfaceRows(platform::Canvas& canvas, const AtomState& state) {
    const int w = canvas.Width(), h = canvas.Height(), hw = w / 2, hh = h / 2;
    const int p = state.CoordSizeIndex + 1, l = state.QuantumL;
    const double s = state.CoordScale * std::min(hw, hh) / 4;
    // The search range for the maximum grows with l but covers at least the p units of the
    // picture: l = 13 gives 226, which p = 400 replaces.
    double rEnd = (l + 2) * (l + 2) + 1;
    if (p > rEnd) rEnd = p;
    // From l = 2 on the search skips the inner part and starts at (l - 1)^2 - 1, which is 0 for l
    // = 2 and 143 for l = 13.
    const double maxR =
        ReferenceRadialMaximum([&](double r) { return RadialFunction(state.QuantumN, l, r); },
                               l >= 2 ? (l - 1) * (l - 1) - 1 : 0, rEnd);
    const double maxA =
        ReferenceAngularMaximum([&](double x) { return AngularFunction(l, state.QuantumM, x); });
    // A density of maxR * maxA rises just under a third of the height: 66.6 pixels for h = 200.
    const double scale = h / (maxR * maxA * 1.001) / 3;
    const int usedWidth = w >= 1400 ? 1400 : w;
    // One entry per sheared column, holding the highest row drawn there so far. Starting at h,
    // below every base line, makes the first point of a column visible. The index c + 10 runs from
    // 15 (x = 5, j = h) to usedWidth + hh + 5 (j = 0), which stays inside the size.
    std::vector<int> horizon(usedWidth + hh + 20, h);
    // Three below the front base line, so that the front row passes the spacing test: for h = 200
    // the base is 150 and last is 153.
    int last = (hh + h) / 2 + 3;
    canvas.SetPenColor(Black);
    // Rows go from front to back; the horizon can hide a row only behind rows already drawn.
    for (int j = h; j >= 0; --j) {
        const int base = (hh + j) / 2;
        // Base lines are kept two pixels apart. With h = 200 the row j = 200 has base 150, j = 199
        // and 198 have base 149 and are skipped, and j = 197 with base 148 is drawn next.
        if (base + 1 >= last) continue;
        last = base;
        // The pen starts where column x = 0 of this row would lie, so the first visible point gets
        // a line from there.
        canvas.MoveTo(hh - j / 2 - hh / 2, base - 1);
        for (int x = 5; x <= usedWidth - 5; ++x) {
            const double v = Density(state, x - hw, j - hh, s);
            // The pen stays where it was, so a visible point after the gap is joined to the last
            // point before it.
            if (v == 0) continue;
            const int y = static_cast<int>(std::trunc(base - v * scale));
            // Each two steps back shift the row one column to the right, which gives the slanted
            // view. The horizon is indexed by this shifted column; the screen position is hh / 2
            // further left.
            const int c = x + hh - j / 2;
            // A smaller row number is higher on the screen. A point level with the horizon counts
            // as hidden and only moves the pen, so hidden stretches leave gaps in the line.
            if (horizon[c + 10] > y) {
                canvas.LineTo(c - hh / 2, y);
                horizon[c + 10] = y;
            } else {
                canvas.MoveTo(c - hh / 2, y);
            }
        }
    }
}

// White fill and the axes with their labels, call by call.
void ReferenceAxes(platform::Canvas& c) {
    // Pen position, pen colour and font carry over from call to call, so these calls cannot be
    // reordered freely. The z and xy axes, for example, still use the grey pen set for the
    // vertical axis, although the font colour has changed several times by then.
    const int w = c.Width(), h = c.Height(), hw = w / 2, hh = h / 2, h4 = h / 4;
    c.SetPenColor(White);
    c.SetBrushColor(White);
    c.FillRect(0, 0, w, h);
    c.SetPenColor(qRgb(192, 192, 192));
    c.MoveTo(hw, hh);
    c.LineTo(hw, 0);
    c.LineTo(hw - 5, 5);
    c.MoveTo(hw, 0);
    c.LineTo(hw + 5, 5);
    c.SetFontSize(8);
    c.SetFontName("Symbol");
    c.SetFontColor(Black);
    c.TextOut(hw + 1, 5, "|y|");
    c.SetFontColor(Blue);
    c.TextOut(hw + 14, 3 * h / 4 + 10, "J");
    c.SetFontName("Arial");
    c.TextOut(w - 20, h - 20, "r");
    c.SetFontColor(Black);
    c.TextOut(hw + 15, 0, "2");
    c.MoveTo(hw, hh);
    c.LineTo(hw - h4 - 10, hh + h4 + 10);
    c.MoveTo(hw, hh);
    c.LineTo(w, hh);
    c.TextOut(w - 14, hh + 1, "xy");
    c.TextOut(w / 4 - 10, hh + h4 + 10, "z");
    c.SetPenColor(Blue);
    c.MoveTo(hw, hh);
    c.LineTo(w - 20, h - 20);
    // The last two points are the ends of the z axis and of the blue r line, so the arc spans the
    // angle between these two lines.
    c.Arc(0, h4 - 10, w, hh + h4 + 10, hw - h4 - 10, hh + h4 + 10, w - 20, h - 20);
}

// The polar diagram written out plainly on one thread, frame and curve point by point.
void ReferenceSpherical(platform::Canvas& c, int l, int m) {
    const int w = c.Width(), h = c.Height(), hw = w / 2, hh = h / 2;
    c.SetPenColor(White);
    c.SetBrushColor(White);
    c.FillRect(0, 0, w, h);
    c.SetFontSize(8);
    c.SetFontName("Symbol");
    c.SetFontColor(Blue);
    c.TextOut(hw + 8, h / 4, "J");
    c.SetPenColor(Silver);
    c.SetFontName("System");
    c.SetFontColor(Black);
    c.MoveTo(hw, h);
    c.LineTo(hw, 0);
    c.LineTo(hw - 5, 5);
    c.MoveTo(hw, 0);
    c.LineTo(hw + 5, 5);
    c.TextOut(hw + 5, 0, "z");
    c.MoveTo(0, hh);
    c.LineTo(w, hh);
    c.LineTo(w - 5, hh - 5);
    c.MoveTo(w, hh);
    c.LineTo(w - 5, hh + 5);
    c.TextOut(w - 15, hh + 5, "xy");
    c.SetPenColor(Blue);
    // The blue ray ends on the ellipse that fills the canvas, at an angle of 1 radian above the xy
    // axis. For 200 x 200 that is (154, 16).
    const int xa = static_cast<int>(platform::RoundHalfEven(w * (std::cos(1.0) + 1) / 2));
    const int ya = static_cast<int>(platform::RoundHalfEven(h * (1 - std::sin(1.0)) / 2));
    c.MoveTo(hw, hh);
    c.LineTo(xa, ya);
    // The arc lies on an ellipse of half the canvas size, between the ray through (xa, ya) and the
    // vertical through (hw, 0).
    c.Arc(w / 4, h / 4, hw + w / 4, h / 4 + hh, xa, ya, hw, 0);
    c.SetPenColor(Black);
    // The curve's reach comes from the shorter side, less a margin of 2 pixels.
    const int g = h > w ? w / 2 - 2 : h / 2 - 2;
    // The maximum is sampled at whole degrees only, while the curve below uses finer steps for l >
    // 0. The coarser sampling is part of the result, since it fixes maxA.
    double maxA = 0;
    for (int i = 0; i <= 360; ++i)
        maxA = std::max(maxA, Square(AngularFunction(l, m, std::cos(i * std::numbers::pi / 180))));
    // A higher l has more lobes and gets finer steps: l = 2 gives 1081 points a third of a degree
    // apart. The extra point at 360 degrees closes the curve.
    for (int i = 0; i < (l + 1) * 360 + 1; ++i) {
        const double theta = i * std::numbers::pi / 180 / (l + 1);
        const double v = Square(AngularFunction(l, m, std::cos(theta)));
        const int y =
            hh - static_cast<int>(platform::RoundHalfEven(std::cos(theta) * v / maxA * g));
        // The factors stand in another order than for y. Floating-point results may differ in the
        // last bit, which can move a point near a half by one pixel, so keep both orders.
        const int x =
            hw + static_cast<int>(platform::RoundHalfEven(std::sin(theta) * v * g / maxA));
        if (i == 0)
            c.MoveTo(x, y);
        else
            c.LineTo(x, y);
    }
}

bool AnyOf(const platform::Canvas& canvas, QRgb color, QRect area) {
    // Clipping keeps Pixel inside the canvas; an area wholly outside becomes empty and gives
    // false.
    area &= QRect(0, 0, canvas.Width(), canvas.Height());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (canvas.Pixel(x, y) == color) return true;
    return false;
}

} // namespace

class PaintSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void frontRowFullyVisible();
    void widthCappedAt1400();
    void tallCanvasReachesColumnsBeyond2000();
    void symbolLabels();
    void surfaceMatchesOneThreadReference_data();
    void surfaceMatchesOneThreadReference();
    void sphericalPoints_data();
    void sphericalPoints();
    void sphericalGroundStateIsACircle();
    void sphericalMatchesOneThreadReference_data();
    void sphericalMatchesOneThreadReference();
};

void PaintSurfaceTest::frontRowFullyVisible() {
    AtomState state = MakeState(1, 0, 0, 3);
    platform::Canvas canvas(300, 200);
    const double s = Paint3D(canvas, state);
    // The shorter half-side is 100 and the coordinate scale 4 / 3, so s is about 33.3 pixels per
    // unit.
    QCOMPARE(s, 4.0 / 3.0 * 100 / 4);
    const double scale = 200 / (1.0 * 1.0 * 1.001) / 3;
    // Front row j = h = 200: base 150, screen x = X + 100 - 100 - 50. Every point of it is
    // drawn, being the start of the next line; X below 50 lies left of the picture.
    for (int x = 50; x < 295; ++x) {
        // At x = 150 the point lies 100 pixels, or r = 3, from the centre. The density e^-6 =
        // 0.0025 lifts it by 0.17 pixels, and 149.83 is cut to row 149. x = 295 is left out
        // because no further line starts there.
        const int y = static_cast<int>(std::trunc(150 - Density(state, x - 150, 100, s) * scale));
        QCOMPARE(canvas.Pixel(x - 50, y), Black);
    }
}

void PaintSurfaceTest::widthCappedAt1400() {
    // With the cap the back rows end at screen x = 1395 + hh - hh/2 = 1470.
    AtomState state = MakeState(1, 0, 0, 3);
    platform::Canvas canvas(1600, 300);
    Paint3D(canvas, state);
    QVERIFY(AnyOf(canvas, Black, QRect(1400, 0, 70, 150)));
    // The area ends at row 149, above the black "xy" label, which starts at row 151 and would
    // otherwise be found here.
    QVERIFY(!AnyOf(canvas, Black, QRect(1472, 0, 128, 150)));
}

void PaintSurfaceTest::tallCanvasReachesColumnsBeyond2000() {
    // hh = 1200: back-row columns run up to 1395 + 1200 = 2595, on screen up to x = 1995.
    // Columns beyond 2000 (screen x beyond 1400) must still be drawn, and nothing read
    // outside the horizon table (checked by the sanitizer build).
    AtomState state = MakeState(1, 0, 0, 3);
    platform::Canvas canvas(3000, 2400);
    Paint3D(canvas, state);
    // Column 1900 is reached only by rows with j up to about 190, whose base lines lie between 600
    // and 695, inside this area.
    QVERIFY(AnyOf(canvas, Black, QRect(1900, 600, 90, 300)));

    // The cap applies here too: the width counts as 1400 and hh is 1000, so sheared columns run up
    // to 1395 + 1000 = 2395.
    platform::Canvas narrowTall(1500, 2000);
    Paint3D(narrowTall, state);
    QVERIFY(AnyOf(narrowTall, Black, QRect(200, 1200, 800, 400)));
}

void PaintSurfaceTest::symbolLabels() {
    AtomState state = MakeState(1, 0, 0, 3);
    platform::Canvas canvas(400, 300);
    Paint3D(canvas, state);
    // |psi| and theta in the "Symbol" font, as the same calls draw them on a blank picture.
    platform::Canvas reference(400, 300);
    reference.SetBrushColor(White);
    reference.FillRect(0, 0, 400, 300);
    reference.SetFontSize(8);
    reference.SetFontName("Symbol");
    reference.SetFontColor(Black);
    reference.TextOut(201, 5, "|y|");
    reference.SetFontColor(Blue);
    reference.TextOut(214, 235, "J");
    const QSize psiCell = reference.TextExtent("|y|");
    const QSize thetaCell = reference.TextExtent("J");
    QVERIFY(psiCell.width() > 0 && psiCell.height() > 0);
    // Two blank cells would also compare as equal, so each label must first show ink in its own
    // colour.
    QVERIFY(AnyOf(canvas, Black, QRect(QPoint(201, 5), psiCell)));
    QVERIFY(AnyOf(canvas, Blue, QRect(QPoint(214, 235), thetaCell)));
    QCOMPARE(canvas.Image().copy(QRect(QPoint(201, 5), psiCell)),
             reference.Image().copy(QRect(QPoint(201, 5), psiCell)));
    QCOMPARE(canvas.Image().copy(QRect(QPoint(214, 235), thetaCell)),
             reference.Image().copy(QRect(QPoint(214, 235), thetaCell)));
}

void PaintSurfaceTest::surfaceMatchesOneThreadReference_data() {
    AddReferenceCaseColumns();
    QTest::addRow("n=1") << 1 << 0 << 0 << 3 << 320 << 240;
    QTest::addRow("n=3 l=2 m=1 nucleus zero") << 3 << 2 << 1 << 20 << 451 << 333;
    QTest::addRow("n=20 l=13 wide") << 20 << 13 << 0 << 400 << 1600 << 300;
    // The halves are cut to 20 and 16. With l = 19 the radial search runs from 323 to 442, beyond
    // the 400 units of the picture.
    QTest::addRow("n=20 l=19 m=19 small odd") << 20 << 19 << 19 << 400 << 41 << 33;
    // The start layouts of 1920 x 1080 and 3840 x 2160, and a tall window on the latter.
    QTest::addRow("n=20 l=0 start") << 20 << 0 << 0 << 400 << 627 << 597;
    QTest::addRow("n=1 start 4K") << 1 << 0 << 0 << 3 << 1267 << 1317;
    QTest::addRow("n=3 l=1 m=-1 tall 4K") << 3 << 1 << -1 << 25 << 1501 << 2101;
}

void PaintSurfaceTest::surfaceMatchesOneThreadReference() {
    FETCH_REFERENCE_CASE();
    AtomState state = MakeState(n, l, m, coordSize);
    platform::Canvas drawn(width, height);
    Paint3D(drawn, state);
    platform::Canvas reference(width, height);
    ReferenceAxes(reference);
    // The rows go over the axes and hide parts of them, so this call has to come second.
    ReferenceSurfaceRows(reference, state);
    QCOMPARE(DifferingPixels(drawn.Image(), reference.Image()), 0);
}

void PaintSurfaceTest::sphericalPoints_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    QTest::addColumn<QList<QPoint>>("black");
    QTest::addColumn<QList<QPoint>>("notBlack");
    // 201 x 201: centre (100, 100), G = 98.
    QTest::addRow("l=1 m=0 lobes on z")
        << 201 << 201 << 1 << 0 << QList<QPoint>{{100, 2}, {100, 198}, {135, 65}}
        << QList<QPoint>{{198, 100}, {2, 100}, {169, 31}};
    // At 45 degrees the squared sine is one half, as the squared cosine is in the row above, so
    // both curves pass through (135, 65): radius 49, offset 49 * 0.707 = 34.6, rounded to 35.
    QTest::addRow("l=1 m=-1 lobes on xy")
        << 201 << 201 << 1 << -1 << QList<QPoint>{{198, 100}, {2, 100}, {135, 65}}
        << QList<QPoint>{{100, 2}, {100, 198}};
    // Wide: G from the height (100 - 2); tall: from the width.
    QTest::addRow("wide l=1 m=1") << 400 << 200 << 1 << 1 << QList<QPoint>{{298, 100}, {102, 100}}
                                  << QList<QPoint>{{350, 100}};
    // The centre is (100, 200) and G is 98, so the lobes end at rows 102 and 298. Rows 50 and 350
    // would be reached only by a larger G.
    QTest::addRow("tall l=1 m=0") << 200 << 400 << 1 << 0 << QList<QPoint>{{100, 102}, {100, 298}}
                                  << QList<QPoint>{{100, 50}, {100, 350}};
}

void PaintSurfaceTest::sphericalPoints() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, l);
    QFETCH(int, m);
    QFETCH(QList<QPoint>, black);
    QFETCH(QList<QPoint>, notBlack);
    // n = l + 1 is the smallest n that allows this l.
    AtomState state = MakeState(l + 1, l, m, 3);
    platform::Canvas canvas(width, height);
    PaintSpherical(canvas, state);
    for (const QPoint& p : black)
        QVERIFY2(canvas.Pixel(p.x(), p.y()) == Black,
                 qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
    // Some of these points lie on the silver axes, so the test asks for "not black" and not for
    // white.
    for (const QPoint& p : notBlack)
        QVERIFY2(canvas.Pixel(p.x(), p.y()) != Black,
                 qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
}

void PaintSurfaceTest::sphericalGroundStateIsACircle() {
    AtomState state = MakeState(1, 0, 0, 3);
    platform::Canvas canvas(201, 201);
    PaintSpherical(canvas, state);
    // Along rays away from the axes and labels: black at radius G = 98, nowhere inside.
    for (int degrees = 15; degrees < 360; degrees += 30) {
        const double a = degrees * std::numbers::pi / 180;
        bool found = false;
        for (int radius = 0; radius <= 100; ++radius) {
            const int x = 100 + static_cast<int>(std::lround(std::sin(a) * radius));
            const int y = 100 - static_cast<int>(std::lround(std::cos(a) * radius));
            const bool black = canvas.Pixel(x, y) == Black;
            // Radius 96 is neither forbidden nor accepted, which leaves room for the rounding of
            // both the curve and the ray to whole pixels.
            if (radius < 96) QVERIFY2(!black, qPrintable(QString::number(degrees)));
            found = found || (black && radius >= 97 && radius <= 99);
        }
        QVERIFY2(found, qPrintable(QString::number(degrees)));
    }
}

void PaintSurfaceTest::sphericalMatchesOneThreadReference_data() {
    AddReferenceCaseColumns();
    QTest::addRow("l=0 start") << 1 << 0 << 0 << 3 << 287 << 267;
    QTest::addRow("l=2 m=-1 small odd") << 3 << 2 << -1 << 27 << 61 << 47;
    QTest::addRow("l=13 m=5 start") << 20 << 13 << 5 << 400 << 287 << 267;
    // With l = 19 the curve has 20 * 360 + 1 = 7201 points.
    QTest::addRow("l=19 m=0 4K tall") << 20 << 19 << 0 << 400 << 647 << 927;
}

void PaintSurfaceTest::sphericalMatchesOneThreadReference() {
    FETCH_REFERENCE_CASE();
    AtomState state = MakeState(n, l, m, coordSize);
    platform::Canvas drawn(width, height), reference(width, height);
    PaintSpherical(drawn, state);
    // Only l and m are passed, so the rows with differing n and size also show that the diagram
    // does not depend on them.
    ReferenceSpherical(reference, l, m);
    QCOMPARE(DifferingPixels(drawn.Image(), reference.Image()), 0);
}

QTEST_MAIN(PaintSurfaceTest)
#include "tst_paint_surface.moc"
