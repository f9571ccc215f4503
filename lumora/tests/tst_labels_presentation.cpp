// Tests that every label Lumora draws into a picture is readable in full in the presentation
// mode at the sizes the mode itself gives the windows (the panels grow, so the pictures shrink)
// on the screen the test runs on: CTest runs it on small, large and very large screens at 100 %,
// 150 % and 200 % (ATOM_TEST_SCREEN names the screen file).
#include "MainFormFixture.h"
#include "PictureTestSupport.h"
#include "lumora/core/Random.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/paint/Surface3D.h"
#include "lumora/ui/PictureWindow.h"
#include "Canvas.h"
#include "Presentation.h"

#include <QMdiArea>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace lumora;
using platform::Presentation;

namespace {

using picture_test::MakeState;
using Painter = std::function<void(platform::Canvas&, AtomState&)>;

const int kCoordSizes[] = {1, 3, 6, 7, 11, 12, 21, 22, 31, 32, 51, 52, 71, 72, 151, 152, 250, 251,
                           400};

// The logical size and ratio of a window's picture as the mode left it.
struct PictureSize {
    QSize size;
    double ratio = 1;
};

QStringList FaultsOf(const Painter& paint, const PictureSize& picture, AtomState state) {
    platform::Canvas canvas(picture.size.width(), picture.size.height(), picture.ratio);
    platform::DrawingLog log;
    canvas.SetLog(&log);
    paint(canvas, state);
    return platform::LabelFaults(log, canvas.Image().size());
}

QString Where(const PictureSize& p) {
    return QStringLiteral("%1x%2 at %3: ").arg(p.size.width()).arg(p.size.height()).arg(p.ratio);
}

} // namespace

class TestLabelsPresentation : public QObject {
    Q_OBJECT
private slots:
    // The sizes come from the real windows, switched into the mode as a user does.
    void initTestCase() {
        main_form_test::AnswerBoxesWithOk();
        form_ = main_form_test::MakeStartedForm();
        QVERIFY(form_);
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (const char* name : {"Form1", "Form2", "Form3", "Form5", "Form6"}) {
            auto* window = form_->MdiArea()->findChild<PictureWindow*>(QString::fromLatin1(name));
            QVERIFY(window);
            const platform::Canvas& canvas = window->Picture();
            QVERIFY2(canvas.LogicalWidth() > 0 && canvas.LogicalHeight() > 0, name);
            sizes_[name[4] - '0'] = {QSize(canvas.LogicalWidth(), canvas.LogicalHeight()),
                                     canvas.DevicePixelRatio()};
        }
        const QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d at %g: dots %dx%d, spherical %dx%d", screen->geometry().width(),
              screen->geometry().height(), screen->devicePixelRatio(), sizes_[1].size.width(),
              sizes_[1].size.height(), sizes_[6].size.width(), sizes_[6].size.height());
    }
    void cleanupTestCase() {
        form_.reset();
        Presentation::SetOn(false);
    }

    void planePicturesLabelsAreClear_data() {
        QTest::addColumn<bool>("colored");
        QTest::addRow("dots") << false;
        QTest::addRow("colours") << true;
    }
    void planePicturesLabelsAreClear() {
        QFETCH(bool, colored);
        const PictureSize picture = sizes_[colored ? 3 : 1];
        const Painter paint = [colored, &picture](platform::Canvas& canvas, AtomState& state) {
            if (colored) {
                PaintColored(canvas, state, picture.size.height());
            } else {
                PseudoRandom random(1);
                PaintDotIntensity(canvas, state, random);
            }
        };
        QStringList all;
        for (int size : kCoordSizes) {
            const QStringList faults = FaultsOf(paint, picture, MakeState(1, 0, 0, size));
            if (!faults.isEmpty())
                all << Where(picture) + QStringLiteral("size %1: ").arg(size) + faults.join("; ");
        }
        QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1Char('\n'))));
    }

    void otherPicturesLabelsAreClear() {
        QStringList all;
        for (int size : kCoordSizes)
            for (RadialMode mode : {RadialMode::R, RadialMode::RSquared, RadialMode::RTimesRSquared}) {
                const QStringList faults = FaultsOf(
                    [mode](platform::Canvas& c, AtomState& st) { PaintRadial(c, st, mode); },
                    sizes_[5], MakeState(2, 1, 0, size));
                if (!faults.isEmpty())
                    all << Where(sizes_[5]) +
                               QStringLiteral("radial %1, mode %2: ").arg(size).arg(int(mode)) +
                               faults.join("; ");
            }
        for (const auto& [l, m] : {std::pair{0, 0}, std::pair{3, -1}, std::pair{2, 2}}) {
            const QStringList faults =
                FaultsOf([](platform::Canvas& c, AtomState& st) { PaintSpherical(c, st); }, sizes_[6],
                         MakeState(l + 1, l, m, 3));
            if (!faults.isEmpty())
                all << Where(sizes_[6]) + QStringLiteral("spherical %1,%2: ").arg(l).arg(m) +
                           faults.join("; ");
        }
        const QStringList faults = FaultsOf(
            [](platform::Canvas& c, AtomState& st) { Paint3D(c, st); }, sizes_[2], MakeState(2, 1, 0, 3));
        if (!faults.isEmpty()) all << Where(sizes_[2]) + QStringLiteral("3-D: ") + faults.join("; ");
        QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<TMainForm> form_;
    PictureSize sizes_[7];
};

int main(int argc, char* argv[]) {
    const QByteArray screen = qgetenv("ATOM_TEST_SCREEN");
    return main_form_test::RunOnScreen<TestLabelsPresentation>(
        screen.isEmpty() ? "screen1920x1080.json" : screen.constData(), argc, argv);
}

#include "tst_labels_presentation.moc"
