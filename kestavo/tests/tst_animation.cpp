// Tests of the animated set-up and the scintillation screen: the drawings, paths that vanish
// without a trace, flashes that disappear or remain, and ticks on redrawn or empty pictures.
#include "PixelCounts.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/KestavoColors.h"

#include "Presentation.h"

#include <QScopeGuard>
#include <QtTest>

#include <cstring>

using namespace kestavo;

using namespace kestavo_colors;
using pixel_test::CountColor;
using pixel_test::DifferingPixels;

namespace {

constexpr int SetupWidth = 900, SetupHeight = 500;
constexpr int ScreenWidth = 900, ScreenHeight = 88;

struct Scene {
    platform::Canvas setup{SetupWidth, SetupHeight};
    platform::Canvas screen{ScreenWidth, ScreenHeight};
    AnimationState state;
    Scene() {
        PaintSetup(setup, state);
        PaintScreen(screen, state);
        state.AnimationRunning = true;
    }
    void Tick(UniformRandom& random, int penWidth = 1, bool remain = false) {
        AnimationStep(state, setup, screen, random, penWidth, remain);
    }
    // Ticks until a new particle's path is drawn.
    void TickUntilPath(UniformRandom& random, int penWidth = 1, bool remain = false) {
        for (int k = 0; k < 1000 && state.AnimFrame == 0; ++k)
            Tick(random, penWidth, remain);
        QVERIFY(state.AnimFrame == 1);
    }
};

// Advances the generator until its next draw would not start a particle.
void AvoidNewParticle(UniformRandom& random, int activityLevel) {
    for (;;) {
        UniformRandom next = random;
        if (next.NextBelow(activityLevel + 1) != 1) return;
        random.NextDouble();
    }
}

// The labels that a curve (the ring, a circle: not in the drawing's log) runs into or touches:
// any pixel of another colour than the background and the label's own in the label's ink or
// the pixel row around it.
QStringList CurveFaults(const platform::Canvas& canvas, const platform::DrawingLog& log) {
    QStringList faults;
    const QRect inside = canvas.Image().rect();
    for (const auto& label : log.texts) {
        const QRect around = label.ink.adjusted(-1, -1, 1, 1) & inside;
        const QRgb background = Black & 0xffffffu;
        QRgb ink = background;
        for (int y = label.ink.top(); y <= label.ink.bottom() && ink == background; ++y)
            for (int x = label.ink.left(); x <= label.ink.right() && ink == background; ++x)
                if (inside.contains(x, y)) ink = canvas.Pixel(x, y) & 0xffffffu;
        bool touched = false;
        for (int y = around.top(); y <= around.bottom() && !touched; ++y)
            for (int x = around.left(); x <= around.right() && !touched; ++x) {
                const QRgb pixel = canvas.Pixel(x, y) & 0xffffffu;
                touched = pixel != background && pixel != ink;
            }
        if (touched) faults << QStringLiteral("\"%1\" touches a curve").arg(label.text);
    }
    return faults;
}

} // namespace

class AnimationTest : public QObject {
    Q_OBJECT

private slots:
    void presentationFlashesAreLargeAndFade();
    void labelsAreClear_data();
    void labelsAreClear();
    void screenNumbersStandApartWithTheModeOff_data();
    void screenNumbersStandApartWithTheModeOff();
    void setupDrawingPlacesRingOpeningAndShapes();
    void screenDrawingHasCirclesEveryTwentyDegrees();
    void pathsVanishWithoutATrace_data();
    void pathsVanishWithoutATrace();
    void highActivityShowsAPathForOneTick();
    void redrawnSetupIsNeverXoredInto();
    void changedPenWidthErasesWithTheWidthDrawn();
    void emptyPictureTickChangesNothing();
    void pathAndFlashAreasHoldEveryChange_data();
    void pathAndFlashAreasHoldEveryChange();
};

void AnimationTest::setupDrawingPlacesRingOpeningAndShapes() {
    platform::Canvas setup(800, 500);
    AnimationState state;
    state.AnimFrame = 4;
    const SetupShapes shapes = PaintSetup(setup, state);
    QCOMPARE(state.AnimFrame, 0);
    QCOMPARE(state.AnimCenterX, 400);
    QCOMPARE(state.AnimCenterY, 250);
    QCOMPARE(state.AnimRadius, 240);
    QCOMPARE(shapes.Goldfolie, QRect(395, 245, 10, 10));
    QCOMPARE(shapes.AlphaStrahler, QRect(1, 245, 20, 10));
    QCOMPARE(shapes.Shape1, QRect(160, 120, 480, 260));
    QCOMPARE(shapes.Blende1, QRect(30, 230, 18, 37));
    // The ring: 21 ellipses from the top row 130 - 10 to the bottom row 370 + 10 - 1.
    QCOMPARE(setup.Pixel(400, 120), Silver);
    QCOMPARE(setup.Pixel(400, 379), Silver);
    QCOMPARE(setup.Pixel(401, 119), Black);
    QCOMPARE(setup.Pixel(400, 119), Red); // the tick of "90°" above the ring
    QCOMPARE(setup.Pixel(639, 250), Silver);
    // The opening for the beam covers the ring's left end.
    QCOMPARE(setup.Pixel(160, 250), Black);
    QCOMPARE(setup.Pixel(174, 250), Black);
    // Red labels "- 0°" right of the ring and "Vakuum" in the lower right corner.
    QVERIFY(CountColor(setup, Red, QRect(643, 250, 30, 12)) > 0);
    QVERIFY(CountColor(setup, Red, QRect(740, 485, 60, 15)) > 0);

    // A picture too small for a ring keeps a radius of 0.
    platform::Canvas tiny(12, 8);
    PaintSetup(tiny, state);
    QCOMPARE(state.AnimRadius, 0);
}

void AnimationTest::screenDrawingHasCirclesEveryTwentyDegrees() {
    platform::Canvas screen(360, 360);
    AnimationState state;
    state.FlashShown = true;
    PaintScreen(screen, state);
    QVERIFY(!state.FlashShown);
    // The circle labelled 20° has the radius 360 * 20 / 360 = 20: box 160..199.
    QCOMPARE(screen.Pixel(160, 180), Silver);
    QCOMPARE(screen.Pixel(199, 185), Black);
    QVERIFY(screen.Pixel(179, 160) == Silver || screen.Pixel(180, 160) == Silver);
    // The beam line and a tick at 10° between the circles, 30 rows either side.
    QCOMPARE(screen.Pixel(5, 180), Silver);
    QCOMPARE(screen.Pixel(190, 151), Silver);
    QCOMPARE(screen.Pixel(190, 149), Black);
    // Labels below the line, at H div 2 + H div 6.
    QVERIFY(CountColor(screen, Red, QRect(174, 240, 30, 16)) > 0);
}

void AnimationTest::pathsVanishWithoutATrace_data() {
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("remain");
    for (int width = 1; width <= 3; ++width) {
        QTest::addRow("width %d, disappear", width) << width << false;
        QTest::addRow("width %d, remain", width) << width << true;
    }
}

// After each path's erase the set-up is exactly what it was, but for the grey mark of a hit
// with "remain"; the screen keeps a flash only with "remain".
void AnimationTest::pathsVanishWithoutATrace() {
    QFETCH(int, penWidth);
    QFETCH(bool, remain);
    Scene scene;
    scene.state.ActivityLevel = 3;
    QImage expectedSetup = scene.setup.Image().copy();
    QImage expectedScreen = scene.screen.Image().copy();
    UniformRandom random(100 + penWidth);
    int hits = 0, misses = 0;
    for (int particle = 0; particle < 40; ++particle) {
        scene.TickUntilPath(random, penWidth, remain);
        QVERIFY(DifferingPixels(scene.setup.Image(), expectedSetup) > 0);
        const AnimationState drawn = scene.state;
        if (drawn.PathHit) {
            QCOMPARE(scene.screen.Pixel(drawn.FlashX, drawn.FlashY), Green);
            ++hits;
        } else {
            QCOMPARE(DifferingPixels(scene.screen.Image(), expectedScreen), 0);
            ++misses;
        }
        // Visible for ActivityLevel ticks, the drawing one included.
        for (int tick = 1; tick < scene.state.ActivityLevel; ++tick) {
            scene.Tick(random, penWidth, remain);
            QVERIFY(scene.state.AnimFrame != 0);
        }
        scene.Tick(random, penWidth, remain);
        QCOMPARE(scene.state.AnimFrame, 0);
        if (drawn.PathHit && remain) {
            expectedSetup.setPixel(drawn.PathEndX, drawn.PathEndY, Grey);
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(0, 1)})
                if (expectedScreen.rect().contains(drawn.FlashX + d.x(), drawn.FlashY + d.y()))
                    expectedScreen.setPixel(drawn.FlashX + d.x(), drawn.FlashY + d.y(), Green);
        }
        if (drawn.PathHit && !remain) {
            // A flash that fell on the silver line or a circle leaves black pixels there.
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(0, 1)})
                if (expectedScreen.rect().contains(drawn.FlashX + d.x(), drawn.FlashY + d.y()))
                    expectedScreen.setPixel(drawn.FlashX + d.x(), drawn.FlashY + d.y(), Black);
        }
        QCOMPARE(DifferingPixels(scene.setup.Image(), expectedSetup), 0);
        QCOMPARE(DifferingPixels(scene.screen.Image(), expectedScreen), 0);
    }
    QVERIFY(hits > 0);
    QVERIFY(misses > 0);
}

void AnimationTest::highActivityShowsAPathForOneTick() {
    Scene scene;
    scene.state.ActivityLevel = 1;
    UniformRandom random(8);
    scene.TickUntilPath(random);
    scene.Tick(random);
    QCOMPARE(scene.state.AnimFrame, 0);
}

// A path or flash from before a redraw is never XORed into the fresh set-up; its flash still
// goes with "disappear".
void AnimationTest::redrawnSetupIsNeverXoredInto() {
    Scene scene;
    const QImage freshScreen = scene.screen.Image().copy();
    UniformRandom random(21);
    do {
        scene.TickUntilPath(random);
        if (!scene.state.PathHit)
            while (scene.state.AnimFrame != 0)
                scene.Tick(random);
    } while (!scene.state.PathHit);
    QVERIFY(scene.state.FlashShown);

    PaintSetup(scene.setup, scene.state);
    const QImage freshSetup = scene.setup.Image().copy();
    AvoidNewParticle(random, scene.state.ActivityLevel);
    scene.Tick(random);
    QCOMPARE(DifferingPixels(scene.setup.Image(), freshSetup), 0);
    QVERIFY(!scene.state.FlashShown);
    QImage expectedScreen = freshScreen;
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(0, 1)}) {
        const QPoint p(scene.state.FlashX + d.x(), scene.state.FlashY + d.y());
        if (expectedScreen.rect().contains(p)) expectedScreen.setPixel(p, Black);
    }
    QCOMPARE(DifferingPixels(scene.screen.Image(), expectedScreen), 0);
}

void AnimationTest::changedPenWidthErasesWithTheWidthDrawn() {
    Scene scene;
    const QImage before = scene.setup.Image().copy();
    UniformRandom random(5);
    scene.TickUntilPath(random, 1);
    // The main window forces the erase: frame counter 7, one tick at once.
    scene.state.AnimFrame = 7;
    scene.Tick(random, 3);
    QCOMPARE(scene.state.AnimFrame, 0);
    QCOMPARE(DifferingPixels(scene.setup.Image(), before), 0);
}

void AnimationTest::emptyPictureTickChangesNothing() {
    Scene scene;
    UniformRandom random(13);
    scene.TickUntilPath(random);
    for (const QSize size : {QSize(0, 0), QSize(0, 500), QSize(900, 0)}) {
        platform::Canvas empty(size.width(), size.height());
        const AnimationState before = scene.state;
        UniformRandom untouched = random;
        AnimationStep(scene.state, empty, scene.screen, random, 1, false);
        AnimationStep(scene.state, scene.setup, empty, random, 1, false);
        QCOMPARE(scene.state.AnimFrame, before.AnimFrame);
        QCOMPARE(scene.state.FlashShown, before.FlashShown);
        QCOMPARE(scene.state.PathEndX, before.PathEndX);
        QCOMPARE(random.NextDouble(), untouched.NextDouble());
    }
}

void AnimationTest::pathAndFlashAreasHoldEveryChange_data() {
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("remain");
    QTest::addRow("pen 1, disappear") << 1 << false;
    QTest::addRow("pen 3, remain") << 3 << true;
}

// A tick changes the set-up only when it draws or erases a path, and then only within the
// path's area; the screen only within the flash's.
void AnimationTest::pathAndFlashAreasHoldEveryChange() {
    QFETCH(int, penWidth);
    QFETCH(bool, remain);
    Scene scene;
    scene.state.ActivityLevel = 1;
    UniformRandom random(31);
    const auto outside = [](const QImage& before, const platform::Canvas& after,
                            const QRegion& area) {
        int count = 0;
        const std::size_t rowBytes = std::size_t(after.Width()) * sizeof(QRgb);
        for (int y = 0; y < after.Height(); ++y) {
            if (std::memcmp(before.constScanLine(y), after.Image().constScanLine(y), rowBytes) == 0)
                continue;
            for (int x = 0; x < after.Width(); ++x)
                count += after.Pixel(x, y) != before.pixel(x, y) && !area.contains(QPoint(x, y));
        }
        return count;
    };
    int changes = 0;
    for (int tick = 0; tick < 300; ++tick) {
        const QImage setup = scene.setup.Image().copy();
        const QImage screen = scene.screen.Image().copy();
        const AnimationState before = scene.state;
        scene.Tick(random, penWidth, remain);
        const bool pathChanged = (before.AnimFrame == 0) != (scene.state.AnimFrame == 0);
        changes += pathChanged;
        QCOMPARE(outside(setup, scene.setup, pathChanged ? PathArea(scene.state) : QRegion()), 0);
        const bool flashChanged = pathChanged || before.FlashShown != scene.state.FlashShown;
        QCOMPARE(
            outside(screen, scene.screen,
                    flashChanged ? QRegion(FlashArea(before)) + FlashArea(scene.state) : QRegion()),
            0);
    }
    QVERIFY(changes > 50);
}

// For a class a flash is 8 pixels across, around the place of the small one, and fades from
// full green over its path's life; "disappear" then leaves the screen as it was.
void AnimationTest::presentationFlashesAreLargeAndFade() {
    platform::Presentation::SetOn(true);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    Scene scene;
    scene.state.ActivityLevel = 6;
    const QImage freshScreen = scene.screen.Image().copy();
    UniformRandom random(21);
    do {
        scene.TickUntilPath(random);
        if (!scene.state.PathHit)
            while (scene.state.AnimFrame != 0)
                scene.Tick(random);
    } while (!scene.state.PathHit);
    const QRect flash = FlashArea(scene.state);
    QVERIFY(flash.width() >= 8 && flash.height() >= 8);
    QVERIFY(flash.contains(QPoint(scene.state.FlashX, scene.state.FlashY)));
    QCOMPARE(CountColor(scene.screen, Green, flash), 64);
    int green = 255;
    AvoidNewParticle(random, scene.state.ActivityLevel);
    while (scene.state.AnimFrame != 0) {
        scene.Tick(random);
        if (scene.state.AnimFrame == 0) break;
        const int now = qGreen(scene.screen.Pixel(flash.center().x(), flash.center().y()));
        QVERIFY2(now < green, qPrintable(QString::number(now)));
        green = now;
        AvoidNewParticle(random, scene.state.ActivityLevel);
    }
    QVERIFY(green > 0);
    QCOMPARE(DifferingPixels(scene.screen.Image(), freshScreen), 0);
}

// In the presentation mode every label of the set-up and the screen is readable in full: inside
// the picture, clear of the ring, the circles, the ticks and the other labels, on the windows of
// small and large screens at 100 %, 150 % and 200 % and in a narrow set-up window; the screen
// picture is made as tall as the grown labels need.
void AnimationTest::labelsAreClear_data() {
    QTest::addColumn<QSize>("setup");
    QTest::addColumn<double>("ratio");
    QTest::newRow("1024x768") << QSize(1015, 560) << 1.0;
    QTest::newRow("1920x1080") << QSize(1910, 800) << 1.0;
    QTest::newRow("3840x2160") << QSize(3830, 1850) << 1.0;
    QTest::newRow("1920x1080 at 150 %") << QSize(1275, 500) << 1.5;
    QTest::newRow("1920x1080 at 200 %") << QSize(955, 340) << 2.0;
    QTest::newRow("narrow") << QSize(300, 500) << 1.0;
}

void AnimationTest::labelsAreClear() {
    QFETCH(QSize, setup);
    QFETCH(double, ratio);
    QCOMPARE(ScreenLabelsHeight(ratio), 0);
    platform::Presentation::SetOn(true);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    const int screenHeight = ScreenLabelsHeight(ratio);
    // Taller than the usual picture of 70 pixels: the window grows.
    QVERIFY(screenHeight > 70);
    AnimationState state;
    struct Picture {
        const char* name;
        QSize size;
        bool screen;
    };
    for (const Picture& picture : {Picture{"set-up", setup, false},
                                   Picture{"screen", QSize(setup.width(), screenHeight), true}}) {
        platform::Canvas canvas(picture.size.width(), picture.size.height(), ratio);
        platform::DrawingLog log;
        canvas.SetLog(&log);
        if (picture.screen)
            PaintScreen(canvas, state);
        else
            PaintSetup(canvas, state);
        QVERIFY(log.texts.size() >= (picture.screen ? 3 : 4));
        const QStringList faults =
            platform::LabelFaults(log, canvas.Image().size()) + CurveFaults(canvas, log);
        QVERIFY2(faults.isEmpty(), qPrintable(QString::fromLatin1(picture.name) + QStringLiteral(": ") +
                                              faults.join(QStringLiteral("; "))));
    }
}

void AnimationTest::screenNumbersStandApartWithTheModeOff_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("numbers");
    QTest::newRow("1024x768") << 1015 << 1.0 << 17;
    QTest::newRow("1920x1080") << 1910 << 1.0 << 17;
    QTest::newRow("1024x768 at 150 %") << 673 << 1.5 << 0;
    QTest::newRow("1024x768 at 200 %") << 502 << 2.0 << 0;
}

// Where the numbers of every 20° would run into each other, fewer stand, 0° among them.
void AnimationTest::screenNumbersStandApartWithTheModeOff() {
    QFETCH(int, width);
    QFETCH(double, ratio);
    QFETCH(int, numbers);
    AnimationState state;
    platform::Canvas canvas(width, 70, ratio);
    platform::DrawingLog log;
    canvas.SetLog(&log);
    PaintScreen(canvas, state);
    // Where there is room, every one of them, as always.
    if (numbers) QCOMPARE(log.texts.size(), numbers);
    QVERIFY(std::any_of(log.texts.cbegin(), log.texts.cend(),
                        [](const platform::DrawingLog::Text& t) { return t.text == QStringLiteral("0°"); }));
    const QStringList faults = platform::LabelFaults(log, canvas.Image().size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
