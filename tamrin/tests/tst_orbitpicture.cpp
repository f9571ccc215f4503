// Tests of the orbit picture: frame, ticks, shells in their colours and styles, the photon's
// not-XOR figures.
#include "PixelCounts.h"
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/OrbitAnimation.h"
#include "tamrin/paint/OrbitPicture.h"

#include "Presentation.h"

#include <QScopeGuard>
#include <QtTest>

#include <cmath>

using namespace tamrin;

namespace {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Silver = 0xffc0c0c0u;
// The documented view: 585 pixels, P = 40, nucleus at (292, 292), s = 17 pixels per a0.
constexpr int Side = 585, Origin = 292;
const Box Image1{1, 85, Side, Side};

using pixel_test::CountColor;
using pixel_test::DifferingPixels;

} // namespace

class OrbitPictureTest : public QObject {
    Q_OBJECT

private slots:
    void frameTicksAndShapes();
    void currentShellSolidOthersDotted();
    void ellipsesReachThePerihelion();
    void flightFiguresToggle_data();
    void flightFiguresToggle();
    void axisNumbersAreClear_data();
    void axisNumbersAreClear();
    void electronAndNucleusGrowForAClass();
};

void OrbitPictureTest::frameTicksAndShapes() {
    platform::Canvas canvas(Side, Side);
    const OrbitPictureShapes shapes =
        PaintOrbitPicture(canvas, Image1, 40, 1, OrbitModel::Circular);
    QCOMPARE(shapes.electronSizePx, 5);
    QCOMPARE(shapes.nucleus, (Box{1 + Origin - 2, 85 + Origin - 2, 4, 4}));
    QCOMPARE(canvas.Pixel(0, 300), Black);
    QCOMPARE(canvas.Pixel(Side - 1, 300), Black);
    QCOMPARE(canvas.Pixel(400, Side - 1), Black);
    QCOMPARE(canvas.Pixel(450, 450), White);
    // Labelled ticks every 4 a0 = 68 pixels, four pixels long from the edge; none between.
    for (int x = 1; x <= 4; ++x) {
        QCOMPARE(canvas.Pixel(x, Origin - 68), Silver);
        QCOMPARE(canvas.Pixel(x, Origin + 136), Silver);
        QCOMPARE(canvas.Pixel(Origin - 68, x), Silver);
    }
    QCOMPARE(canvas.Pixel(5, Origin - 68), White);
    QCOMPARE(canvas.Pixel(2, Origin - 17), White);
    QCOMPARE(canvas.Pixel(Origin - 17, 2), White);
    // Shells 1..3 in navy, lime and red; shell 4 (green) would need P >= 41.
    QCOMPARE(canvas.Pixel(Origin + 16, Origin), LevelColor(1)); // a = 17, right edge a - 1
    QCOMPARE(canvas.Pixel(Origin, Origin - 17), LevelColor(1));
    QVERIFY(CountColor(canvas, LevelColor(2)) > 100);
    QVERIFY(CountColor(canvas, LevelColor(3)) > 200);
    QCOMPARE(CountColor(canvas, LevelColor(4)), 0);
}

void OrbitPictureTest::currentShellSolidOthersDotted() {
    // The same shell drawn dotted has half the pixels it has drawn solid.
    platform::Canvas solid(Side, Side), dotted(Side, Side), ionised(Side, Side);
    PaintOrbitPicture(solid, Image1, 40, 2, OrbitModel::Circular);
    PaintOrbitPicture(dotted, Image1, 40, 1, OrbitModel::Circular);
    PaintOrbitPicture(ionised, Image1, 40, 7, OrbitModel::Circular);
    const int solidLime = CountColor(solid, LevelColor(2));
    const int dottedLime = CountColor(dotted, LevelColor(2));
    QVERIFY(solidLime > 300);
    QVERIFY(std::abs(2 * dottedLime - solidLime) <= 4);
    // Ionised: no shell is current, shell 1 is dotted as well.
    QVERIFY(std::abs(2 * CountColor(ionised, LevelColor(1)) - CountColor(dotted, LevelColor(1))) <=
            4);

    // For a class both are three pixels wide, the other shells in dashes as long as their gaps:
    // the dashed ring holds about half what the solid one does.
    platform::Presentation::SetOn(true);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    platform::Canvas wideSolid(Side, Side), dashed(Side, Side);
    PaintOrbitPicture(wideSolid, Image1, 40, 2, OrbitModel::Circular);
    PaintOrbitPicture(dashed, Image1, 40, 1, OrbitModel::Circular);
    const int wideLime = CountColor(wideSolid, LevelColor(2));
    const int dashedLime = CountColor(dashed, LevelColor(2));
    QVERIFY(wideLime >= 5 * solidLime / 2);
    QVERIFY(dashedLime > wideLime * 2 / 5 && dashedLime < wideLime * 3 / 5);
}

void OrbitPictureTest::ellipsesReachThePerihelion() {
    // Elliptic model, shell 3: on the nucleus' row the k = 1 ellipse comes closest to the
    // nucleus, at the perihelion a (1 - eps) s of the orbit geometry; the circle k = 3 lies at
    // 9 s on both sides of it.
    platform::Canvas canvas(Side, Side);
    const OrbitPictureShapes shapes =
        PaintOrbitPicture(canvas, Image1, 40, 3, OrbitModel::Elliptic);
    const double s = shapes.view.pixelsPerA0;
    const OrbitGeometry k1 = OrbitOf(3, 1);
    const double perihelionPx = k1.semiMajorA0 * (1 - k1.eccentricity) * s;
    int nearestLeft = -1;
    for (int x = Origin; x >= 0 && nearestLeft < 0; --x)
        if (canvas.Pixel(x, Origin) == LevelColor(3)) nearestLeft = Origin - x;
    QVERIFY(std::abs(nearestLeft - perihelionPx) <= 1.5);
    QCOMPARE(canvas.Pixel(Origin - 153, Origin), LevelColor(3));
    QCOMPARE(canvas.Pixel(Origin + 152, Origin), LevelColor(3));
    // The aphelion a (1 + eps) s of k = 1 lies outside the picture; the farthest red pixel
    // on the row is the aphelion of k = 2.
    const OrbitGeometry k2 = OrbitOf(3, 2);
    QVERIFY(Origin + k1.semiMajorA0 * (1 + k1.eccentricity) * s > Side);
    int rightmost = -1;
    for (int x = Origin; x < Side; ++x)
        if (canvas.Pixel(x, Origin) == LevelColor(3)) rightmost = x;
    QVERIFY(std::abs(rightmost + 1 - (Origin + k2.semiMajorA0 * (1 + k2.eccentricity) * s)) <= 1.5);
}

void OrbitPictureTest::flightFiguresToggle_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("presentation");
    for (const bool presentation : {false, true})
        for (double ratio : {1.0, 2.0, 1.5, 1.25})
            QTest::addRow("%g%s", ratio, presentation ? ", presentation" : "")
                << ratio << presentation;
}

void OrbitPictureTest::flightFiguresToggle() {
    // One tick's figures drawn twice leave the picture as it was, at every ratio and in both
    // modes; once, they show, in the presentation mode three pixels wide where they are two.
    QFETCH(double, ratio);
    QFETCH(bool, presentation);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    PhotonFlight flight;
    flight.Kind = FlightKind::Absorption;
    flight.LowerN = 1;
    flight.DeltaN = 1;
    flight.LowerLevelY = 500;
    flight.UpperLevelY = 200;
    StartFlight(flight, {300, 300}, {100, 400});
    const FlightFrame frame{200, Box{20, 560, 400, 50}};
    const std::vector<Segment> segments = FlightTick(flight, frame, 1).segments;
    // What the figures change on a picture in each mode.
    const auto changed = [&](bool on) {
        platform::Presentation::SetOn(on);
        platform::Canvas canvas(Side, Side, ratio);
        PaintOrbitPicture(canvas, Image1, 40, 2, OrbitModel::Circular);
        const QImage before = canvas.Image().copy();
        DrawFlightSegments(canvas, segments, {1, 85});
        const long long drawn = DifferingPixels(before, canvas.Image());
        DrawFlightSegments(canvas, segments, {1, 85});
        [&] {
            QCOMPARE(DifferingPixels(before, canvas.Image()), 0);
            QCOMPARE(canvas.GetPenMode(), platform::PenMode::Copy);
        }();
        return drawn;
    };
    const long long normal = changed(false);
    QVERIFY(normal > 0);
    if (presentation) QVERIFY(changed(true) > 4 * normal / 3);
}

// The numbers along the frame stay whole and apart, also in the corner where the two rows meet,
// at every scale, for views of a small screen, the documented one and a large one, at 100 %,
// 150 % and 200 %, in both modes; in the presentation mode also a pixel clear of the wide frame.
void OrbitPictureTest::axisNumbersAreClear_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("presentation");
    for (const bool presentation : {false, true}) {
        const char* mode = presentation ? "presentation" : "normal";
        QTest::addRow("small, %s", mode) << 380 << 1.0 << presentation;
        QTest::addRow("documented, %s", mode) << Side << 1.0 << presentation;
        QTest::addRow("large, %s", mode) << 1300 << 1.0 << presentation;
        QTest::addRow("at 150 %%, %s", mode) << 400 << 1.5 << presentation;
        QTest::addRow("at 200 %%, %s", mode) << 300 << 2.0 << presentation;
    }
}

void OrbitPictureTest::axisNumbersAreClear() {
    QFETCH(int, side);
    QFETCH(double, ratio);
    QFETCH(bool, presentation);
    platform::Presentation::SetOn(presentation);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    for (int scale = MassStabMin; scale <= MassStabMax; ++scale) {
        for (int n : {1, 4, 7}) {
            platform::Canvas canvas(side, side, ratio);
            platform::DrawingLog log;
            canvas.SetLog(&log);
            PaintOrbitPicture(canvas, Box{1, 85, side, side}, scale, n, OrbitModel::Circular);
            QStringList faults = platform::LabelFaults(log, canvas.Image().size());
            const int band = canvas.Px(platform::Presentation::MinLineWidth) + 1;
            const QRect clear = canvas.Image().rect().adjusted(band, band, -band, -band);
            for (const auto& text : log.texts)
                if (presentation && !clear.contains(text.ink))
                    faults << QStringLiteral("\"%1\" touches the frame").arg(text.text);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("scale %1, n = %2: %3")
                                                      .arg(scale)
                                                      .arg(n)
                                                      .arg(faults.join("; "))));
        }
    }
}

// In the presentation mode the electron grows with the text at every scale, and the nucleus
// keeps its centre and never falls below the text's share of its least size; a nucleus already
// larger (a fine scale) stays as its view's scale makes it (the wider margins of the large
// numbers make the scale a little smaller).
void OrbitPictureTest::electronAndNucleusGrowForAClass() {
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    for (const int scale : {MassStabMin, 40, MassStabMax}) {
        platform::Canvas canvas(Side, Side);
        platform::Presentation::SetOn(false);
        const OrbitPictureShapes normal =
            PaintOrbitPicture(canvas, Image1, scale, 1, OrbitModel::Circular);
        platform::Presentation::SetOn(true);
        const double k = platform::Presentation::TextScale();
        const OrbitPictureShapes large =
            PaintOrbitPicture(canvas, Image1, scale, 1, OrbitModel::Circular);
        const QByteArray at = QByteArray::number(scale);
        QVERIFY2(large.electronSizePx >= std::floor(normal.electronSizePx * k), at);
        QCOMPARE(large.nucleus.left + large.nucleus.width / 2,
                 normal.nucleus.left + normal.nucleus.width / 2);
        QCOMPARE(large.nucleus.top + large.nucleus.height / 2,
                 normal.nucleus.top + normal.nucleus.height / 2);
        QCOMPARE(large.nucleus.width, large.nucleus.height);
        const Box scaled = NucleusBox(large.view, Image1);
        QVERIFY(large.view.pixelsPerA0 <= normal.view.pixelsPerA0);
        QVERIFY2(large.nucleus.width >= std::max(scaled.width, 2 * int(std::lround(2 * k))), at);
        if (scaled.width >= 2 * std::lround(2 * k)) QCOMPARE(large.nucleus, scaled);
    }
}

QTEST_MAIN(OrbitPictureTest)
#include "tst_orbitpicture.moc"
