// Tests of Kestavo's three modes: every row of the switches' table from every mode, the
// checked mode chosen again, the window placement of "&Initial Positions" and the order of
// the tick's steps.
#include "KestavoFormFixture.h"
#include "kestavo/core/CountsExport.h"
#include "PixelCounts.h"
#include "kestavo/core/TrajectoryRules.h"
#include "kestavo/ui/Berech.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/ui/Polard.h"
#include "kestavo/ui/Szintill.h"
#include "kestavo/ui/Trickf1.h"
#include "MdiFrame.h"
#include "PictureBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace kestavo;

using kestavo_test::Find;
using kestavo_test::FlushDeletes;
using kestavo_test::MakeForm;
using Mode = TKestavoForm::Mode;

namespace {

// Gives the name of the slot that belongs to a mode, for a call through invokeMethod. The return
// after the switch is reached only by a value outside the three modes.
const char* HandlerOf(Mode mode) {
    switch (mode) {
    case Mode::Animation:
        return "Trickfil1Click";
    case Mode::Trajectory:
        return "BerechnungClick";
    case Mode::Simulation:
        return "SimulationClick";
    }
    return "";
}

// Switches as the menu does and then settles the form: deferred deletions are carried out, so that
// closed windows no longer appear in the lists below, and the calibration must have finished. A
// failing check leaves only this helper; the calling test goes on but counts as failed.
void Switch(TKestavoForm& form, Mode mode) {
    QVERIFY(QMetaObject::invokeMethod(&form, HandlerOf(mode)));
    FlushDeletes();
    QVERIFY(kestavo_test::CalibrationFinished(form));
}

// Sorted, so that the order in which the windows were created doesn't matter; the expected lists
// are written in sorted order as well.
QStringList ChildWindows(TKestavoForm& form) {
    QStringList names;
    for (QMdiSubWindow* window : form.MdiArea()->subWindowList())
        names << window->objectName();
    names.sort();
    return names;
}

// Tells whether the windows are still the same objects, which equal names can't show. The pointers
// are only compared and not followed, so a list may outlast its windows.
QList<QObject*> ChildPointers(TKestavoForm& form) {
    QList<QObject*> pointers;
    for (QMdiSubWindow* window : form.MdiArea()->subWindowList())
        pointers << window;
    return pointers;
}

bool Shown(TKestavoForm& form, const char* menu) {
    return form.findChild<QMenu*>(QString::fromLatin1(menu))->menuAction()->isVisible();
}

} // namespace

// Drives the form through its handlers and calls Timer1Timer by hand, so that a test decides
// itself how many ticks go by.
class TestModes : public QObject {
    Q_OBJECT
private slots:
    // Nine rows, one for each pair of the three modes. The modes are stored as int and turned back
    // with Mode(from) and Mode(to).
    void switchFollowsItsTable_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("dataMenu");
        QTest::addColumn<bool>("windowsMenu");
        QTest::addColumn<bool>("optionsMenu");
        QTest::addColumn<bool>("penColor");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("windows");
        const QStringList animation{"szintillation", "trickFilmwindow"};
        const QStringList trajectory{"Berechnungwindow"};
        const QStringList simulation{"Form1", "Graph"};
        // Fills the first two columns and returns the row, so that the caller appends the other
        // seven. Their order has to be that of the addColumn calls.
        const auto row = [](const char* name, Mode from, Mode to) -> QTestData& {
            return QTest::addRow("%s", name) << int(from) << int(to);
        };
        // Animation leaves the Options menu as it was: shown after Trajectory, hidden after
        // Simulation.
        row("Animation -> Trajectory", Mode::Animation, Mode::Trajectory)
            << "SpeedPanel" << false << false << true << true << 50 << trajectory;
        // The counting mode ticks once a second, the other two every 50 milliseconds.
        row("Animation -> Simulation", Mode::Animation, Mode::Simulation)
            << "Panel1" << true << true << false << false << 1000 << simulation;
        row("Animation -> Animation", Mode::Animation, Mode::Animation)
            << "Panel3" << false << true << true << false << 50 << animation;
        row("Trajectory -> Animation", Mode::Trajectory, Mode::Animation)
            << "Panel3" << false << true << true << false << 50 << animation;
        row("Trajectory -> Simulation", Mode::Trajectory, Mode::Simulation)
            << "Panel1" << true << true << false << false << 1000 << simulation;
        row("Trajectory -> Trajectory", Mode::Trajectory, Mode::Trajectory)
            << "SpeedPanel" << false << false << true << true << 50 << trajectory;
        // The one way into Animation that leaves Options hidden; "Presentation" is then expected
        // in the Windows menu.
        row("Simulation -> Animation", Mode::Simulation, Mode::Animation)
            << "Panel3" << false << true << false << false << 50 << animation;
        row("Simulation -> Trajectory", Mode::Simulation, Mode::Trajectory)
            << "SpeedPanel" << false << false << true << true << 50 << trajectory;
        row("Simulation -> Simulation", Mode::Simulation, Mode::Simulation)
            << "Panel1" << true << true << false << false << 1000 << simulation;
    }
    void switchFollowsItsTable() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, panel);
        QFETCH(bool, dataMenu);
        QFETCH(bool, windowsMenu);
        QFETCH(bool, optionsMenu);
        QFETCH(bool, penColor);
        QFETCH(int, interval);
        QFETCH(QStringList, windows);
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        Switch(*form, Mode(from));
        // Taken after the first switch, so that the list holds the windows of the starting mode
        // and not those of the start-up.
        const QList<QObject*> before = ChildPointers(*form);
        Switch(*form, Mode(to));

        QCOMPARE(form->CurrentMode(), Mode(to));
        const char* items[] = {"Trickfil1", "Berechnung", "Simulation"};
        // Compares the index with the mode's number, so the names must stand in the order of the
        // enum: 0 Animation, 1 Trajectory, 2 Simulation.
        for (int m = 0; m < 3; ++m)
            QCOMPARE(form->findChild<QAction*>(QString::fromLatin1(items[m]))->isChecked(),
                     m == to);
        for (const char* name : {"SpeedPanel", "Panel3", "Panel1"})
            QCOMPARE(Find<QWidget>(*form, name)->isVisible(), panel == QLatin1String(name));
        QCOMPARE(Shown(*form, "Daten1"), dataMenu);
        QCOMPARE(Shown(*form, "Fenster1"), windowsMenu);
        QCOMPARE(Shown(*form, "Optionen2"), optionsMenu);
        QCOMPARE(Shown(*form, "Farben1"), penColor);
        // "Presentation" stays in a shown menu: Options, or Windows where Options is hidden.
        auto* presentation = form->findChild<QAction*>(QStringLiteral("Presentation"));
        QVERIFY(presentation);
        // For a switch to Simulation optionsMenu is false, so the Windows menu must contain the
        // action; after a switch to Trajectory it must not.
        QCOMPARE(Find<QMenu>(*form, "Fenster1")->actions().contains(presentation), !optionsMenu);
        // Guards the table itself: with both menus hidden, "Presentation" could not be reached.
        QVERIFY(optionsMenu || windowsMenu);
        // In Animation mode the table asks only for a hidden pen colour menu; whether it is also
        // enabled is left open there.
        if (Mode(to) != Mode::Animation)
            QCOMPARE(form->findChild<QMenu*>(QStringLiteral("Farben1"))->isEnabled(), penColor);
        QCOMPARE(form->Timer1()->interval(), interval);
        QCOMPARE(ChildWindows(*form), windows);
        // The checked mode chosen again closes nothing and creates nothing.
        if (from == to) QCOMPARE(ChildPointers(*form), before);
    }

    // Every switch stops what runs; a simulation stopped by it offers to continue.
    void switchesStopWhatRuns() {
        // One form goes through all three modes, and each run is first checked to be going before
        // the switch is to stop it. Otherwise a run that never started would pass as stopped.
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        form->BitBtn6Click();
        QVERIFY(form->Animation().AnimationRunning);
        Switch(*form, Mode::Trajectory);
        QVERIFY(!form->Animation().AnimationRunning);
        form->BitBtn3Click();
        QVERIFY(form->View().TrajectoryRunning);
        Switch(*form, Mode::Simulation);
        QVERIFY(!form->View().TrajectoryRunning);
        form->SimulStartStopClick();
        QVERIFY(!form->Simulation().SimulationStopped);
        // Lets the simulation count for one tick, so that the switch interrupts a simulation under
        // way.
        form->Timer1Timer();
        Switch(*form, Mode::Animation);
        QVERIFY(form->Simulation().SimulationStopped);
        // The button belongs to the hidden Simulation panel by now; it is found all the same, as
        // the search doesn't ask for visibility.
        QCOMPARE(Find<QPushButton>(*form, "SimulStartStop")->text(), QStringLiteral("Weiter"));
        QCOMPARE(Find<QLabel>(*form, "Label1")->text(), QStringLiteral("State: ready"));
    }

    // Two Up clicks and the start leave the level at 1. Choosing the mode again must stop the
    // animation and also reset the level to 6, together with the text and the button's caption.
    void animationAgainStopsAndWeakens() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        form->SpinButton1UpClick();
        form->SpinButton1UpClick();
        form->BitBtn6Click();
        QCOMPARE(form->Animation().ActivityLevel, 1);
        form->Trickfil1Click();
        QVERIFY(!form->Animation().AnimationRunning);
        QCOMPARE(form->Animation().ActivityLevel, 6);
        QCOMPARE(Find<QLineEdit>(*form, "Edit4")->text(), QStringLiteral("relativly weak"));
        QCOMPARE(Find<QPushButton>(*form, "BitBtn6")->text(), QStringLiteral("Start"));
    }

    void trajectoryAgainErasesTheTrajectories() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        Switch(*form, Mode::Trajectory);
        // A deep copy, which later drawing into the view can't change.
        const QImage empty = form->Berechnungwindow()->View().Image().copy();
        form->BitBtn4Click();
        // Proves that something was drawn; without it the zero difference below would also hold
        // for a view that never changed.
        QVERIFY(pixel_test::DifferingPixels(form->Berechnungwindow()->View().Image(), empty) > 0);
        form->BerechnungClick();
        QCOMPARE(pixel_test::DifferingPixels(form->Berechnungwindow()->View().Image(), empty), 0);
        QVERIFY(form->View().LastAngleText.isEmpty());
        QVERIFY(form->Berechnungwindow()->isMaximized());
    }

    // Simulation again: the count is 0 and both banks are empty for the comparison, while their
    // menu captions and the hit table stay.
    // The counting pictures and the trajectory view say what they show, anew with each drawing.
    void picturesSayWhatTheyShow() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        Switch(*form, Mode::Simulation);
        // The text before any count, with the charge that the simulation starts with.
        QCOMPARE(form->PolarDiagram()->PictureControl()->accessibleDescription(),
                 QStringLiteral("no particle counted yet, nucleus charge 79"));
        form->SimulStartStopClick();
        for (int tick = 0; tick < 3; ++tick)
            form->Timer1Timer();
        form->SimulStartStopClick();
        // The expected text comes from the same function and the same counts, so the test needs no
        // fixed numbers. The check of the phrase makes sure that it is the text for a finished
        // count and not the one for an empty picture.
        const QString expected = QString::fromStdString(CountsDescription(form->Simulation()));
        QVERIFY(expected.contains(QLatin1String("particles counted, most hits at")));
        QCOMPARE(form->PolarDiagram()->PictureControl()->accessibleDescription(), expected);
        QCOMPARE(form->Graph()->PictureControl()->accessibleDescription(), expected);
        QCOMPARE(form->PolarDiagram()->PictureControl()->accessibleName(),
                 form->PolarDiagram()->windowTitle());

        Switch(*form, Mode::Trajectory);
        const QString view = form->Berechnungwindow()->Image1()->accessibleDescription();
        // The view starts with a zoom range of 1600, and no trajectory has been run in this form,
        // which settles both the beginning and the end of the text.
        QVERIFY2(view.startsWith(QLatin1String("Trajectories in a view 1600 fm high")) &&
                     view.endsWith(QLatin1String("no run finished yet")),
                 qPrintable(view));
    }

    void simulationAgainEmptiesCountAndBanks() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        Switch(*form, Mode::Simulation);
        // The number of particles per tick depends on the calibration; the fixture's clock makes
        // it a known value instead of one that changes with the machine.
        QCOMPARE(form->Simulation().ParticlesPerTick, kestavo_test::CalibratedParticlesPerTick);
        form->SimulStartStopClick();
        for (int tick = 0; tick < 3; ++tick)
            form->Timer1Timer();
        form->Spektrum1Leer1Click();
        // Caption and hits are noted after the count has been stored and before the mode is chosen
        // again, as the values that have to survive.
        const QString caption = form->findChild<QAction*>(QStringLiteral("Spektrum1Leer1"))->text();
        const std::int32_t hitsAt5 = form->Simulation().HitTable[5];
        // Shows that the first bank was really filled; otherwise the check for empty banks below
        // would prove nothing.
        QVERIFY(form->Bank1().Values[0] > 0);
        form->SimulationClick();
        QCOMPARE(form->Simulation().SimulatedCount, 0);
        QVERIFY(form->Simulation().SimulationStopped);
        QVERIFY(form->Bank1().Empty() && form->Bank2().Empty());
        QCOMPARE(form->findChild<QAction*>(QStringLiteral("Spektrum1Leer1"))->text(), caption);
        // Only the count goes back to 0; the table of hits keeps its entries.
        QCOMPARE(form->Simulation().HitTable[5], hitsAt5);
    }

    void initialPositionsOfEachMode() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        const int w = form->MainClientWidth();
        const int h = form->MainClientHeight();
        // Both windows are first brought out of place, one moved and one minimized, so that
        // auffrischen has something to restore.
        form->TrickFilm()->setGeometry(40, 30, 300, 200);
        form->Szintillation()->showMinimized();
        form->auffrischen();
        QCOMPARE(form->TrickFilm()->geometry(), QRect(0, 0, w - 5, h - 95));
        // Coming back from the minimized state may take further events, so this geometry is polled
        // for.
        QTRY_COMPARE(form->Szintillation()->geometry(), QRect(1, h - 93, w - 5, 88));
        QVERIFY(!form->Szintillation()->isMinimized());

        Switch(*form, Mode::Simulation);
        form->PolarDiagram()->showMaximized();
        form->Graph()->setGeometry(10, 10, 100, 100);
        form->auffrischen();
        // With w = 1000 and h = 897 the diagram is 720 x 882 and the graph starts at x = 730 and
        // ends at 990, which leaves ten pixels between them and ten at the right edge.
        QTRY_COMPARE(form->PolarDiagram()->geometry(), QRect(0, 0, w - 280, h - 15));
        QCOMPARE(form->Graph()->geometry(), QRect(w - 270, 0, 260, h - 15));

        Switch(*form, Mode::Trajectory);
        form->auffrischen();
        // The single window of this mode has no computed place; it is just maximized.
        QVERIFY(form->Berechnungwindow()->isMaximized());
    }

    // The tick runs the trajectory step before the drag and the right-click start: a run asked
    // for by a right click during a drag starts from the dragged impact parameter, and takes its
    // first step on the next tick.
    void tickRunsItsStepsInOrder() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        Switch(*form, Mode::Trajectory);
        // A reference to the form's own view, so the fields set below are what the tick reads.
        TrajectoryView& v = form->View();
        v.Dragging = true;
        // Pixel rows grow downwards, so a positive impact parameter lies above the origin: with
        // the origin at 200 and 0.5 pixels per fm, 100 fm give row 150.
        v.DragY = v.OriginYPx - static_cast<int>(100 * v.PixelsPerFm);
        v.RightClickStart = true;
        form->Timer1Timer();
        // Computed back from the pixel and not taken as 100, because the cast to whole pixels can
        // shift the value: at 0.33 pixels per fm, 100 fm become 33 pixels.
        const int dragged = DragImpactParamFm(v.DragY, v.OriginYPx, v.PixelsPerFm);
        QCOMPARE(Find<QScrollBar>(*form, "ScrollBar1")->value(), dragged);
        QVERIFY(v.TrajectoryRunning);
        // The request is used up by the tick, so the next one doesn't start the run again.
        QVERIFY(!v.RightClickStart);
        QCOMPARE(v.Trajectory.ImpactParamFm, double(dragged));
        const QPoint start(v.LastXPx, v.LastYPx);
        QCOMPARE(start.x(), PositionToPixel(v.Trajectory.PosX, v.PixelsPerFm, v.OriginXPx));
        // The drag ends before the second tick, which is there to show only the first step of the
        // run.
        v.Dragging = false;
        form->Timer1Timer();
        // The run moves to the right, so a greater x is the sign that its first step was made on
        // this tick.
        QVERIFY(v.LastXPx > start.x());
    }
};

KESTAVO_TEST_MAIN(TestModes)
#include "tst_modes.moc"
