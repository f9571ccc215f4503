// Tests that every label Lumora draws into a picture is readable in full: inside the picture,
// clear of the axis lines and ticks and of the other labels, at the window sizes of small and
// large screens, at 100 %, 150 % and 200 %, for every step of the coordinate size, with the
// presentation mode off and on.
#include "PictureTestSupport.h"
#include "lumora/core/Random.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/paint/Surface3D.h"
#include "Canvas.h"
#include "Presentation.h"

#include <QtTest>

#include <functional>

using namespace lumora;

namespace {

using picture_test::MakeState;
using Painter = std::function<void(platform::Canvas&, AtomState&)>;

// The picture sizes (logical pixels) the windows get on 1024x768, 1920x1080 and 3840x2160, and
// on 1920x1080 at 150 % and 200 %, each at its ratio.
struct Screen {
    const char* name;
    // Used for both the dot and the colour pictures; its height is also handed to PaintColored as
    // a separate argument.
    QSize plane;  // dot and colour pictures
    QSize radial; // radial window
    int square;   // spherical window
    QSize surface;
    // Device pixels per logical pixel, passed on to the Canvas; the sizes above are logical.
    double ratio;
};
const Screen kScreens[] = {
    {"1024x768", {330, 390}, {400, 160}, 180, {330, 390}, 1.0},
    {"1920x1080", {630, 690}, {760, 250}, 250, {630, 690}, 1.0},
    {"3840x2160", {1270, 1410}, {1530, 590}, 590, {1270, 1410}, 1.0},
    {"1920x1080 at 150 %", {420, 450}, {500, 170}, 170, {420, 450}, 1.5},
    {"1920x1080 at 200 %", {310, 330}, {380, 130}, 130, {310, 330}, 2.0},
};
// Most values come as neighbours, such as 6 and 7 or 151 and 152, so a picture whose labelling
// changes between the two is checked on both sides of the change.
const int kCoordSizes[] = {1, 3, 6, 7, 11, 12, 21, 22, 31, 32, 51, 52, 71, 72, 151, 152, 250, 251,
                           400};

// Paints one picture into a fresh canvas and lets LabelFaults judge the recorded drawing, not the
// pixels; an empty list means no fault. The state is taken by value because a Painter gets it by
// non-const reference, so nothing a painter changes reaches the next picture.
QStringList FaultsOf(const Painter& paint, QSize size, double ratio, AtomState state) {
    platform::Canvas canvas(size.width(), size.height(), ratio);
    platform::DrawingLog log;
    // The log has to be attached before painting, since it is filled while the painter draws.
    canvas.SetLog(&log);
    paint(canvas, state);
    // The bounds are those of the image, in device pixels, not the logical size passed in: the two
    // differ when the ratio is not 1.
    return platform::LabelFaults(log, canvas.Image().size());
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, so the mode is set before any canvas of that row
    // exists.
    void init() {
        QFETCH_GLOBAL(bool, presentation);
        platform::Presentation::SetOn(presentation);
    }
    // Runs after failed and skipped rows too, so the mode never stays on for the next one.
    void cleanup() { platform::Presentation::SetOn(false); }
    // Global data: Qt Test repeats every test function for both rows, so the ten rows of the plane
    // pictures, for example, make twenty runs.
    void initTestCase_data() {
        QTest::addColumn<bool>("presentation");
        QTest::addRow("normal") << false;
        QTest::addRow("presentation") << true;
    }

    void planePicturesLabelsAreClear_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("colored");
        for (int i = 0; i < int(std::size(kScreens)); ++i) {
            QTest::addRow("dots, %s", kScreens[i].name) << i << false;
            QTest::addRow("colours, %s", kScreens[i].name) << i << true;
        }
    }
    void planePicturesLabelsAreClear() {
        QFETCH(int, screen);
        QFETCH(bool, colored);
        const Screen& s = kScreens[screen];
        const Painter paint = [colored, &s](platform::Canvas& canvas, AtomState& state) {
            if (colored) {
                PaintColored(canvas, state, s.plane.height());
            } else {
                // A new generator with a fixed seed for each picture gives the same dots every
                // time, so a failure can be repeated.
                PseudoRandom random(1);
                PaintDotIntensity(canvas, state, random);
            }
        };
        for (int size : kCoordSizes) {
            const QStringList faults = FaultsOf(paint, s.plane, s.ratio, MakeState(1, 0, 0, size));
            // The first faulty coordinate size ends the row; the sizes after it are not painted.
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("size %1: ").arg(size) + faults.join("; ")));
        }
    }

    // In the mode the y numbers stand a free row or more above the wide x axis, also where the
    // lowest one is moved up to clear it (a low picture at 200 %).
    void lowestNumberStandsClearOfTheAxis() {
        QFETCH_GLOBAL(bool, presentation);
        if (!presentation) QSKIP("the normal mode keeps the documented places");
        for (int height = 120; height <= 360; ++height) {
            platform::Canvas canvas(310, height, 2.0);
            platform::DrawingLog log;
            canvas.SetLog(&log);
            PseudoRandom random(1);
            AtomState state = MakeState(1, 0, 0, 3);
            PaintDotIntensity(canvas, state, random);
            const int w = canvas.Image().width();
            QRect axis;
            // The x axis is recognised by its shape: a logged line at least as wide as the image
            // but less high than that width. If several match, the last one counts.
            for (const QRect& line : log.lines)
                if (line.width() >= w && line.height() < w) axis = line;
            QVERIFY2(!axis.isNull(), "no x axis");
            for (const auto& label : log.texts) {
                // Only ink that ends above the axis is measured; labels at or below it, and those
                // starting with "r", are passed over.
                if (label.ink.bottom() >= axis.top() || label.text.startsWith(u'r')) continue;
                // QRect::bottom() is the last row inside the rectangle, so a difference of 2 means
                // one free row: with the axis at 100, ink ending at 98 leaves row 99 free and
                // passes, while ink ending at 99 gives 1 and fails.
                QVERIFY2(axis.top() - label.ink.bottom() >= 2,
                         qPrintable(QStringLiteral("height %1: \"%2\" ends at %3, the axis starts at %4")
                                        .arg(height)
                                        .arg(label.text)
                                        .arg(label.ink.bottom())
                                        .arg(axis.top())));
            }
        }
    }

    void otherPicturesLabelsAreClear_data() {
        QTest::addColumn<int>("screen");
        for (int i = 0; i < int(std::size(kScreens)); ++i)
            QTest::addRow("%s", kScreens[i].name) << i;
    }
    void otherPicturesLabelsAreClear() {
        QFETCH(int, screen);
        const Screen& s = kScreens[screen];
        for (int size : kCoordSizes) {
            // Each size is painted in all three modes, which makes 57 radial pictures per screen.
            for (RadialMode mode : {RadialMode::R, RadialMode::RSquared, RadialMode::RTimesRSquared}) {
                const QStringList faults =
                    FaultsOf([mode](platform::Canvas& c, AtomState& st) { PaintRadial(c, st, mode); },
                             s.radial, s.ratio, MakeState(2, 1, 0, size));
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("radial %1, mode %2: ")
                                                          .arg(size)
                                                          .arg(int(mode)) +
                                                      faults.join("; ")));
            }
        }
        // The spherical and 3-D pictures are outside the loop and are checked once per screen, at
        // coordinate size 3 only.
        QStringList faults = FaultsOf([](platform::Canvas& c, AtomState& st) { PaintSpherical(c, st); },
                                      QSize(s.square, s.square), s.ratio, MakeState(3, 2, -1, 3));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("spherical: ") + faults.join("; ")));
        faults = FaultsOf([](platform::Canvas& c, AtomState& st) { Paint3D(c, st); }, s.surface,
                          s.ratio, MakeState(2, 1, 0, 3));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("3-D: ") + faults.join("; ")));
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
