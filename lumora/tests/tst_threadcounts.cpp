// Every picture of the program is the same at every size of the worker pool: the window's
// redraw cycles, picture by picture and cycle by cycle, and the 3-D surface's strips at the
// ratios of the screens.
#include "MainFormFixture.h"
#include "PictureTestSupport.h"
#include "PixelCounts.h"
#include "WorkerPool.h"
#include "lumora/core/Random.h"
#include "lumora/paint/Surface3D.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Pktdi.h"

#include <QtTest>

#include <vector>

using namespace lumora;

namespace {

// 0 is the pool the program starts with (the machine's threads).
const int ThreadCounts[] = {1, 2, 3, 0};

QString ThreadsName(int threads) {
    return threads == 0 ? QStringLiteral("default") : QString::number(threads);
}

// The pictures each window showed, one per redraw it made, in order.
struct Shown {
    std::vector<QImage> dots, colored, surface;
};

// The same session at each pool size: the program started with the same generator, a state
// changed, the 3-D window resized (one picture of its own) with a tick of the timer after it,
// and a redraw of every picture. Each picture is taken when its window shows it, so a cycle
// more or less in one session shows as a count that differs, not as a wrong comparison.
Shown RunSession() {
    Shown shown;
    LumoraRandom().Seed(4711);
    auto form = main_form_test::MakeStartedForm();
    if (!form) return shown;
    const auto take = [](platform::CanvasChildWindow* window, std::vector<QImage>& into) {
        QObject::connect(window, &platform::CanvasChildWindow::PictureShown, window,
                         [window, &into] { into.push_back(window->Picture().Image().copy()); });
    };
    take(form->Form1(), shown.dots);
    take(form->Form3(), shown.colored);
    take(form->Form2(), shown.surface);
    form->SpinButton1UpClick();
    form->SpinButton1UpClick();
    form->SpinButton2UpClick();
    form->Button1Click();
    form->Form2()->showNormal();
    form->Form2()->resize(700, 520);
    QCoreApplication::processEvents();
    form->Timer1Timer();
    form->Button1Click();
    QCoreApplication::processEvents();
    return shown;
}

void Compare(const std::vector<QImage>& drawn, const std::vector<QImage>& reference,
             const char* picture, int threads) {
    const QString what = QStringLiteral("%1 at %2 threads").arg(QLatin1String(picture),
                                                                ThreadsName(threads));
    QVERIFY2(!reference.empty(), qPrintable(what));
    QVERIFY2(drawn.size() == reference.size(), qPrintable(what + QStringLiteral(": cycles")));
    for (std::size_t i = 0; i < drawn.size(); ++i)
        QVERIFY2(pixel_test::DifferingPixels(drawn[i], reference[i]) == 0,
                 qPrintable(what + QStringLiteral(", picture %1").arg(i)));
}

} // namespace

class ThreadCountsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::WorkerPool::SetSharedThreads(0); }

    void everyRedrawCycleIsTheOneThreadPicture() {
        main_form_test::AnswerBoxesWithOk();
        platform::WorkerPool::SetSharedThreads(1);
        const Shown reference = RunSession();
        for (int threads : ThreadCounts) {
            if (threads == 1) continue;
            platform::WorkerPool::SetSharedThreads(threads);
            const Shown drawn = RunSession();
            Compare(drawn.dots, reference.dots, "dots", threads);
            Compare(drawn.colored, reference.colored, "colored", threads);
            Compare(drawn.surface, reference.surface, "3-D", threads);
        }
    }

    // The surface's rows are drawn in strips of columns by several threads, and the lines that
    // leave a strip afterwards by one: sizes from a strip or two to the 4K start layout.
    void surfaceStripsAtEveryRatio_data() {
        picture_test::AddReferenceCaseColumns();
        QTest::addColumn<double>("ratio");
        const double ratios[] = {1, 2, 3};
        struct Case {
            const char* name;
            int n, l, m, coordSize, width, height;
        };
        const Case cases[] = {{"n=1 4K start", 1, 0, 0, 3, 1267, 1317},
                              {"n=3 l=2 m=1", 3, 2, 1, 20, 451, 333},
                              {"n=5 l=4 m=3 narrow", 5, 4, 3, 40, 97, 200},
                              {"n=20 l=13 wide", 20, 13, 0, 400, 1600, 300}};
        for (const Case& c : cases)
            for (double ratio : ratios) {
                if (ratio > 1 && c.width > 1000) continue;
                QTest::addRow("%s ratio %g", c.name, ratio)
                    << c.n << c.l << c.m << c.coordSize << c.width << c.height << ratio;
            }
    }
    void surfaceStripsAtEveryRatio() {
        FETCH_REFERENCE_CASE();
        QFETCH(double, ratio);
        const AtomState state = picture_test::MakeState(n, l, m, coordSize);
        platform::WorkerPool::SetSharedThreads(1);
        platform::Canvas reference(width, height, ratio);
        Paint3D(reference, state);
        for (int threads : ThreadCounts) {
            if (threads == 1) continue;
            platform::WorkerPool::SetSharedThreads(threads);
            platform::Canvas drawn(width, height, ratio);
            Paint3D(drawn, state);
            QVERIFY2(pixel_test::DifferingPixels(drawn.Image(), reference.Image()) == 0,
                     qPrintable(ThreadsName(threads)));
        }
    }
};

QTEST_MAIN(ThreadCountsTest)
#include "tst_threadcounts.moc"
