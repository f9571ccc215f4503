// Tests that pictures without room to draw get only their fill and divide by nothing.
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/paint/Surface3D.h"

#include <QtTest>

using namespace lumora;

namespace {

// Paints five pictures on canvases with a side of 0 or 1 and checks that the background fill is
// left alone, that the returned scale is 0 and that no random number was drawn. A second test
// feeds quantum numbers outside their usual ranges and asks for finite scales and visible drawing.
// Filled serves both tests: the first expects true, the second false.
bool Filled(const platform::Canvas& canvas, QRgb color) {
    // With a side of 0 no pixel is visited and the result is true, so those rows rest on the
    // scale, marker and random checks.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != color) return false;
    return true;
}

} // namespace

class PaintSizesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheFill_data();
    void onlyTheFill();
    void halfTypedQuantumNumbersDrawFinitePictures();
};

void PaintSizesTest::onlyTheFill_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const char* names[] = {"dots", "colored", "3-D", "radial", "spherical"};
    // The index must follow the order of the switch in onlyTheFill.
    for (int picture = 0; picture < 5; ++picture) {
        QTest::addRow("%s 0x0", names[picture]) << picture << 0 << 0;
        QTest::addRow("%s 0x50", names[picture]) << picture << 0 << 50;
        QTest::addRow("%s 50x0", names[picture]) << picture << 50 << 0;
        // A shorter half-side of 0 gives s = 0 in the three plane pictures.
        if (picture < 3) {
            // Integer halving makes the half-side 1 / 2 = 0 although the canvas has pixels.
            QTest::addRow("%s 1x80", names[picture]) << picture << 1 << 80;
            QTest::addRow("%s 90x1", names[picture]) << picture << 90 << 1;
        }
    }
}

void PaintSizesTest::onlyTheFill() {
    QFETCH(int, picture);
    QFETCH(int, width);
    QFETCH(int, height);
    AtomState state;
    state.QuantumN = 3;
    state.QuantumL = 1;
    state.QuantumM = 1;
    // A value other than 0, so that a 0 found later must have come from the paint function.
    state.PixelsPerUnit = 99;
    platform::Canvas canvas(width, height);
    PseudoRandom random(5);
    switch (picture) {
    case 0:
        state.PixelsPerUnit = PaintDotIntensity(canvas, state, random);
        break;
    case 1:
        state.PixelsPerUnit = PaintColored(canvas, state, height);
        break;
    case 2:
        state.PixelsPerUnit = Paint3D(canvas, state);
        break;
    case 3: {
        const RadialDrawing drawing = PaintRadial(canvas, state, RadialMode::RTimesRSquared);
        QVERIFY(!drawing.marker.visible);
        state.PixelsPerUnit = drawing.pixelsPerUnit;
        break;
    }
    default:
        PaintSpherical(canvas, state);
        break;
    }
    QVERIFY(Filled(canvas, picture < 2 ? 0xff000000u : 0xffffffffu));
    // The polar diagram has no scale of its own.
    if (picture < 3 || (picture == 3 && width == 0)) QCOMPARE(state.PixelsPerUnit, 0.0);
    // The seed is unchanged only if no picture, the dots included, advanced the generator.
    QCOMPARE(random.State(), 5u);
}

void PaintSizesTest::halfTypedQuantumNumbersDrawFinitePictures() {
    // While a field is being typed into, the state can hold any number.
    const struct {
        int n, l, m;
    } states[] = {{0, 0, 0}, {99999, 3, 1}, {2, 7, -9}, {-4, -2, 5}};
    // In turn: n of 0, a huge n, l above n with m beyond l, and negative n and l.
    for (const auto& q : states) {
        AtomState state;
        state.QuantumN = q.n;
        state.QuantumL = q.l;
        state.QuantumM = q.m;
        platform::Canvas canvas(120, 100);
        PseudoRandom random;
        const double scales[] = {PaintDotIntensity(canvas, state, random),
                                 PaintColored(canvas, state, 100), Paint3D(canvas, state)};
        PaintSpherical(canvas, state);
        const RadialDrawing drawing = PaintRadial(canvas, state, RadialMode::RTimesRSquared);
        // The expectation value grows with the square of n, so n = 99999 tests the upper bound.
        QVERIFY(drawing.marker.left > 0 && drawing.marker.left < 100000);
        for (double scale : scales) QVERIFY(std::isfinite(scale));
        QVERIFY(std::isfinite(drawing.pixelsPerUnit));
        // The pictures share one canvas, so this looks at it after the radial picture, painted
        // last.
        QVERIFY(!Filled(canvas, 0xffffffffu));
    }
}

QTEST_MAIN(PaintSizesTest)
#include "tst_paint_sizes.moc"
