// Tests of the child windows in the presentation mode on the screens of a classroom: made in the
// mode they are laid out as when switched into it, in every mode; the trajectory window so
// maximized and shown normal, and switched back as when opened without the mode; its axis
// numbers stand apart by a gap a class sees, at the window's sizes here and under X.
#include "KestavoFormFixture.h"
#include "Presentation.h"
#include "ScreenSize.h"
#include "kestavo/core/TrajectoryRules.h"
#include "kestavo/ui/Berech.h"

#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <cmath>

using platform::Presentation;

namespace {

// The window and its picture as it stands (maximized), then shown normal.
struct Layout {
    QRect maximized;
    QSize maximizedPicture;
    QRect normal;
    QSize normalPicture;
};

Layout LayoutOf(TBerechnungwindow& window) {
    Layout seen{window.geometry(), window.View().Image().size(), {}, {}};
    window.showNormal();
    QCoreApplication::processEvents();
    seen.normal = window.geometry();
    seen.normalPicture = window.View().Image().size();
    window.showMaximized();
    QCoreApplication::processEvents();
    return seen;
}

QString Differences(const Layout& got, const Layout& expected) {
    QStringList differ;
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (got.maximized != expected.maximized)
        differ << QStringLiteral("maximized %1, expected %2").arg(rect(got.maximized), rect(expected.maximized));
    const auto size = [](const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
    if (got.maximizedPicture != expected.maximizedPicture)
        differ << QStringLiteral("maximized picture %1, expected %2")
                      .arg(size(got.maximizedPicture), size(expected.maximizedPicture));
    if (got.normal != expected.normal)
        differ << QStringLiteral("normal %1, expected %2").arg(rect(got.normal), rect(expected.normal));
    if (got.normalPicture != expected.normalPicture)
        differ << QStringLiteral("normal picture %1, expected %2")
                      .arg(size(got.normalPicture), size(expected.normalPicture));
    return differ.join(QStringLiteral("; "));
}

// A fresh program in the Trajectory mode, the presentation mode on or off before it starts.
std::unique_ptr<TKestavoForm> OpenTrajectory(bool presentation) {
    Presentation::SetOn(presentation);
    auto form = kestavo_test::MakeForm();
    if (!form) return nullptr;
    form->BerechnungClick();
    QCoreApplication::processEvents();
    return form;
}

// The view's size in the mode under X, where the title bars are real, in device pixels:
// maximized and shown normal, on each screen (device size and ratio).
struct RealViews {
    QSize screen;
    double ratio;
    QSize maximized, normal;
};
constexpr RealViews MeasuredUnderX[] = {
    {{1024, 768}, 1, {1024, 603}, {494, 256}},    {{1024, 768}, 1.5, {1025, 600}, {485, 246}},
    {{1024, 768}, 2, {1024, 594}, {476, 230}},    {{1920, 1080}, 1, {1920, 812}, {942, 350}},
    {{1920, 1080}, 1.5, {1920, 807}, {933, 338}}, {{1920, 1080}, 2, {1920, 804}, {924, 328}},
    {{3840, 2160}, 1, {3840, 1630}, {1902, 720}}, {{3840, 2160}, 1.5, {3840, 1626}, {1893, 708}},
    {{3840, 2160}, 2, {3840, 1624}, {1884, 700}},
};

// Two numbers closer than this, in device pixels, read as one from the back of the room: half
// a capital.
int ClearGapPx(double ratio) {
    return static_cast<int>(std::ceil(Presentation::MinCapitalPixels() * ratio / 2));
}

// The free pixels between two inks, across the direction in which they overlap (negative where
// they overlap both ways); none to measure where they are apart both ways.
std::optional<int> GapBetween(const QRect& a, const QRect& b) {
    const int across = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int down = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    if (across >= 0 && down >= 0) return std::nullopt;
    return std::max(across, down);
}

// The coordinate system at `device` pixels of `ratio`, at every zoom: each label not readable,
// and each pair of numbers closer than the clear gap.
QStringList CrowdedNumbers(QSize device, double ratio) {
    QStringList faults;
    const int clear = ClearGapPx(ratio);
    for (const double zoom : {100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0}) {
        platform::Canvas canvas(qRound(device.width() / ratio), qRound(device.height() / ratio), ratio);
        platform::DrawingLog log;
        canvas.SetLog(&log);
        TrajectoryView state;
        state.ZoomRange = zoom;
        DrawCoordinateSystem(canvas, state, 200, 200, 1);
        const QString where = QStringLiteral("%1x%2, %3 fm: ")
                                  .arg(canvas.Width()).arg(canvas.Height()).arg(zoom);
        for (const QString& fault : platform::LabelFaults(log, canvas.Image().size()))
            faults << where + fault;
        for (qsizetype i = 0; i < log.texts.size(); ++i)
            for (qsizetype j = i + 1; j < log.texts.size(); ++j)
                if (const auto gap = GapBetween(log.texts[i].ink, log.texts[j].ink); gap && *gap < clear)
                    faults << where + QStringLiteral("\"%1\" and \"%2\" %3 px apart, %4 needed")
                                          .arg(log.texts[i].text, log.texts[j].text)
                                          .arg(*gap).arg(clear);
    }
    return faults;
}

// Each child window's place, by name.
QMap<QString, QRect> WindowPlaces(const TKestavoForm& form) {
    QMap<QString, QRect> places;
    for (const QMdiSubWindow* window : form.MdiArea()->subWindowList())
        places.insert(window->objectName(), window->geometry());
    return places;
}

// The windows whose places differ by more than a pixel: a panel fitted to the screen at another
// moment may grow by a factor a hair different, and the area below it by a pixel.
QStringList PlacesApart(const QMap<QString, QRect>& got, const QMap<QString, QRect>& expected) {
    QStringList apart;
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QRect g = got.value(it.key());
        const QRect& e = it.value();
        if (std::abs(g.left() - e.left()) > 1 || std::abs(g.top() - e.top()) > 1 ||
            std::abs(g.right() - e.right()) > 1 || std::abs(g.bottom() - e.bottom()) > 1)
            apart << QStringLiteral("%1 at %2, made in the mode at %3")
                         .arg(it.key(), rect(g), rect(e));
    }
    if (got.keys() != expected.keys()) apart << QStringLiteral("other windows");
    return apart;
}

} // namespace

class PresentationWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        Presentation::SetOn(false);
        kestavo_test::FlushDeletes();
    }

    void openedInTheModeAsSwitchedIntoIt() {
        kestavo_test::Boxes boxes;
        Layout normal, presenting;
        {
            const auto form = OpenTrajectory(false);
            QVERIFY(form);
            normal = LayoutOf(*form->Berechnungwindow());
        }
        {
            const auto form = OpenTrajectory(true);
            QVERIFY(form);
            presenting = LayoutOf(*form->Berechnungwindow());
        }
        const auto form = OpenTrajectory(false);
        QVERIFY(form);
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const QString on = Differences(LayoutOf(*form->Berechnungwindow()), presenting);
        QVERIFY2(on.isEmpty(), qPrintable(QStringLiteral("switched on: ") + on));
        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        const QString off = Differences(LayoutOf(*form->Berechnungwindow()), normal);
        QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("switched off: ") + off));
    }

    // The windows of each mode made after the start, the mode off, and then switched on are laid
    // out as when made in the mode: the frame's own handler lays them out after they followed.
    void madeInTheModeAsSwitchedIntoIt_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("Animation") << QStringList{"SimulationClick", "Trickfil1Click"};
        QTest::newRow("Trajectory") << QStringList{"BerechnungClick"};
        QTest::newRow("Simulation") << QStringList{"SimulationClick"};
    }
    void madeInTheModeAsSwitchedIntoIt() {
        QFETCH(QStringList, steps);
        kestavo_test::Boxes boxes;
        const auto enter = [&steps](TKestavoForm& form) {
            for (const QString& step : steps) {
                if (!QMetaObject::invokeMethod(&form, step.toLatin1().constData())) return false;
                if (!kestavo_test::CalibrationFinished(form)) return false;
                form.Timer1()->stop();
            }
            QCoreApplication::processEvents();
            return true;
        };
        QMap<QString, QRect> made;
        {
            Presentation::SetOn(true);
            const auto form = kestavo_test::MakeForm();
            QVERIFY(form && enter(*form));
            made = WindowPlaces(*form);
        }
        Presentation::SetOn(false);
        kestavo_test::FlushDeletes();
        const auto form = kestavo_test::MakeForm();
        QVERIFY(form && enter(*form));
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const QStringList apart = PlacesApart(WindowPlaces(*form), made);
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QStringLiteral("; "))));
    }

    void axisNumbersStandApart() {
        kestavo_test::Boxes boxes;
        const auto form = OpenTrajectory(true);
        QVERIFY(form);
        TBerechnungwindow& window = *form->Berechnungwindow();
        const double ratio = window.View().DevicePixelRatio();
        QList<QSize> sizes{window.View().Image().size()};
        window.showNormal();
        QCoreApplication::processEvents();
        sizes << window.View().Image().size();
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The screen's logical size is rounded: its device size may be a pixel off.
        const QSize device = screen->size() * screen->devicePixelRatio();
        for (const RealViews& real : MeasuredUnderX)
            if (std::abs(real.screen.width() - device.width()) <= 1 &&
                std::abs(real.screen.height() - device.height()) <= 1 &&
                real.ratio == screen->devicePixelRatio())
                sizes << real.maximized << real.normal;
        QCOMPARE(sizes.size(), 4);
        QStringList faults;
        for (const QSize& size : sizes)
            faults << CrowdedNumbers(size, ratio);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

int main(int argc, char* argv[]) {
    return platform::RunOnClassroomScreens<PresentationWindowsTest>(argc, argv);
}

#include "tst_presentation_windows.moc"
