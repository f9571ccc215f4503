// Tests of Simulation mode driven through the main window: the calibration once per program
// run, start, stop and "Weiter", the batches with their status and plots, erase, the charge
// scroll bar with its question, the hidden charge, the count limit, and the Data menu's memory
// banks, comparison and solution.
#include "KestavoFormFixture.h"
#include "PixelCounts.h"
#include "kestavo/core/MemoryBank.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/ui/Daten.h"
#include "kestavo/ui/Ergebnis.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/ui/Loesng.h"
#include "kestavo/ui/Polard.h"
#include "PictureBox.h"

#include <QAction>
#include <QBackingStore>
#include <QPaintEvent>
#include <QGuiApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>

using namespace kestavo;

using namespace kestavo_colors;
using kestavo_test::Find;
using kestavo_test::MakeForm;
using pixel_test::CountColor;
using pixel_test::DifferingPixels;

namespace {

std::int64_t RegionArea(const QRegion& region) {
    std::int64_t area = 0;
    for (const QRect& r : region)
        area += static_cast<std::int64_t>(r.width()) * r.height();
    return area;
}

// A clock that stands still until `open` is set (or 3 s have passed, so that a calibration in
// the handler fails the tests instead of hanging), then moves one millisecond per reading.
MonotonicClock GatedClock(std::shared_ptr<std::atomic<bool>> open) {
    auto now = std::make_shared<std::chrono::nanoseconds>(0);
    const auto started = std::chrono::steady_clock::now();
    return [open, now, started] {
        if (open->load() || std::chrono::steady_clock::now() - started > std::chrono::seconds(3))
            *now += std::chrono::milliseconds(1);
        return *now;
    };
}

// Batches of the size a fast machine calibrates to (80 % of 32000).
constexpr int FullBatch = 25600;

struct Simulation {
    kestavo_test::Boxes boxes;
    std::unique_ptr<TKestavoForm> form = MakeForm();
    Simulation() {
        if (form) {
            form->SimulationClick();
            kestavo_test::CalibrationFinished(*form);
        }
    }
    QString Text(const char* name) {
        if (auto* edit = Find<QLineEdit>(*form, name)) return edit->text();
        if (auto* label = Find<QLabel>(*form, name)) return label->text();
        return Find<QPushButton>(*form, name)->text();
    }
    QScrollBar* Charge() { return Find<QScrollBar>(*form, "ScrollBar6"); }
    QCheckBox* Hidden() { return Find<QCheckBox>(*form, "CheckBox1"); }
    QAction* Item(const char* name) { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    void Run(int ticks, int batch = FullBatch) {
        form->Simulation().ParticlesPerTick = batch;
        if (form->Simulation().SimulationStopped) form->SimulStartStopClick();
        for (int tick = 0; tick < ticks; ++tick)
            form->Timer1Timer();
        form->SimulStartStopClick();
    }
    // The picture of the polar diagram as it would look with the table empty.
    QImage EmptyPolar() {
        const CountingSimulation saved = form->Simulation();
        form->Simulation().HitTable.Clear();
        form->PolarDiagram()->Formresize();
        QImage empty = form->PolarDiagram()->Picture().Image().copy();
        form->Simulation() = saved;
        form->PolarDiagram()->Formresize();
        return empty;
    }
};

// The next store question is read (which bank, what gets lost) and answered with "Abort".
void AbortStoreQuestion(QString& bank, QString& warning) {
    // The store call blocks inside its modal dialog, so this has to be armed before it. The zero
    // timer fires when the dialog's own event loop runs. The caller's strings are captured by
    // reference and must live until then. Without a dialog they keep their old text, and the
    // caller's comparison is what notices it.
    QTimer::singleShot(0, qApp, [&bank, &warning] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        bank = dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        warning = dialog->findChild<QLabel*>(QStringLiteral("Label4"))->text();
        dialog->reject();
    });
}

} // namespace

class TestSimulation : public QObject {
    Q_OBJECT
private slots:
    // The one-second calibration runs at the first entry into Simulation mode only.
    void calibrationOncePerProgramRun() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        auto reads = std::make_shared<int>(0);
        MonotonicClock counting = kestavo_test::MillisecondPerReadClock();
        form->SetCalibrationClock([reads, counting] {
            ++*reads;
            return counting();
        });
        form->SimulationClick();
        QVERIFY(kestavo_test::CalibrationFinished(*form));
        QCOMPARE(form->Simulation().ParticlesPerTick, kestavo_test::CalibratedParticlesPerTick);
        QVERIFY(form->Simulation().TimingDone);
        QCOMPARE(form->Simulation().SimulatedCount, 0);
        QCOMPARE(form->Simulation().HitTable.PairSum(5), 0);
        const int firstReads = *reads;
        QVERIFY(firstReads >= 1000);
        form->Trickfil1Click();
        form->SimulationClick();
        form->SimulationClick();
        QVERIFY(!form->Calibrating());
        QCOMPARE(*reads, firstReads);
    }

    // Measured on the worker, the calibration keeps exactly what the one in the handler kept:
    // the batch size, and the generator where its draws left it.
    void calibrationOnTheWorkerKeepsTheSameResult() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm(777);
        QVERIFY(form);
        CountingSimulation sim;
        sim.CoulombFactor = CoulombFactorFor(StartChargeZ);
        UniformRandom random(777);
        Zeittesten(sim, random, kestavo_test::MillisecondPerReadClock());
        form->SimulationClick();
        QVERIFY(kestavo_test::CalibrationFinished(*form));
        QCOMPARE(form->Simulation().ParticlesPerTick, sim.ParticlesPerTick);
        for (int draw = 0; draw < 3; ++draw)
            QCOMPARE(form->Random().NextDouble(), random.NextDouble());
    }

    // While the second is measured the window answers (a posted timer runs at once), shows the
    // hourglass and counts nothing; the first tick after the result counts a whole batch.
    void theWindowAnswersWhileItCalibrates() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        const auto gate = std::make_shared<std::atomic<bool>>(false);
        form->SetCalibrationClock(GatedClock(gate));
        form->SimulationClick();
        QVERIFY(form->Calibrating());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        bool answered = false;
        QTimer::singleShot(0, form.get(), [&answered] { answered = true; });
        QVERIFY(QTest::qWaitFor([&answered] { return answered; }, 1000));
        QVERIFY(form->Calibrating());
        form->SimulStartStopClick();
        form->Timer1Timer();
        QCOMPARE(form->Simulation().SimulatedCount, 0);
        gate->store(true);
        QVERIFY(kestavo_test::CalibrationFinished(*form));
        QVERIFY(!QGuiApplication::overrideCursor());
        // The clock stood still for a while, so the passes are many; any whole batch will do.
        const int batch = form->Simulation().ParticlesPerTick;
        QVERIFY(batch >= 2);
        form->Timer1Timer();
        QCOMPARE(form->Simulation().SimulatedCount, batch);
    }

    // Mode switches during the calibration start no second one and take its result; closing the
    // window stops it.
    void modeSwitchesAndClosingDuringTheCalibration() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        const auto gate = std::make_shared<std::atomic<bool>>(false);
        auto reads = std::make_shared<std::atomic<int>>(0);
        const MonotonicClock gated = GatedClock(gate);
        form->SetCalibrationClock([gated, reads] {
            ++*reads;
            return gated();
        });
        form->SimulationClick();
        form->Trickfil1Click();
        kestavo_test::FlushDeletes();
        form->SimulationClick();
        form->BerechnungClick();
        kestavo_test::FlushDeletes();
        QVERIFY(form->Calibrating());
        gate->store(true);
        QVERIFY(kestavo_test::CalibrationFinished(*form));
        QVERIFY(form->Simulation().TimingDone);
        QVERIFY(form->Simulation().ParticlesPerTick >= 2);
        const int readsOfOne = reads->load();
        form->SimulationClick();
        QCOMPARE(reads->load(), readsOfOne);

        auto closing = MakeForm();
        QVERIFY(closing);
        closing->SetCalibrationClock(GatedClock(std::make_shared<std::atomic<bool>>(false)));
        closing->SimulationClick();
        QVERIFY(closing->Calibrating());
        closing->close();
        closing.reset();
        QCoreApplication::processEvents();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Between batches the polar diagram shows again only the area of its old and new bars; the
    // window then shows exactly the new picture, also after an erase takes every bar away.
    void aBatchShowsOnlyTheBarsAgain() {
        Simulation s;
        QVERIFY(s.form);
        s.form->Simulation().ParticlesPerTick = 3000;
        TForm1* polar = s.form->PolarDiagram();
        QWidget* control = polar->PictureControl();
        pixel_test::PaintRecorder recorder;
        QRegion& painted = recorder.painted;
        control->installEventFilter(&recorder);
        const auto shown = [&] {
            const QPoint at = control->mapTo(s.form.get(), QPoint(0, 0));
            return pixel_test::BackingImage(*s.form).copy(QRect(at, control->size()));
        };
        s.form->SimulStartStopClick();
        const QRect whole(QPoint(0, 0), control->size());
        for (int tick = 0; tick < 3; ++tick) {
            painted = QRegion();
            tick == 2 ? s.form->NeuClick() : s.form->Timer1Timer();
            QTRY_VERIFY(!painted.isEmpty());
            const std::int64_t area = RegionArea(painted);
            QVERIFY2(area < RegionArea(whole) * 3 / 4, qPrintable(QString::number(area)));
            QCOMPARE(DifferingPixels(shown(), polar->Picture().Image()), 0);
        }
    }

    void startStopContinueAndErase() {
        Simulation s;
        QVERIFY(s.form);
        auto* button = Find<QPushButton>(*s.form, "SimulStartStop");
        const QImage emptyPolar = s.EmptyPolar();
        const QImage emptyGraph = s.form->Graph()->Picture().Image().copy();
        QCOMPARE(button->text(), QStringLiteral("Start"));
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Stop"));
        QVERIFY(!s.form->Simulation().SimulationStopped);
        const int batch = s.form->Simulation().ParticlesPerTick;
        for (int tick = 1; tick <= 3; ++tick) {
            s.form->Timer1Timer();
            QCOMPARE(s.form->Simulation().SimulatedCount, tick * batch);
            QCOMPARE(s.Text("Label1"),
                     QStringLiteral("State: %1 simulated Alpha particles - not enough for "
                                    "comparison")
                         .arg(tick * batch));
        }
        // The plots follow every batch.
        QVERIFY(CountColor(s.form->PolarDiagram()->Picture(), Blue) > 0);
        QVERIFY(DifferingPixels(s.form->Graph()->Picture().Image(), emptyGraph) > 0);
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Weiter"));
        QCOMPARE(s.Text("Label1"),
                 QStringLiteral("State: %1 simulierte Alpha-Teilchen - Simulation angehalten")
                     .arg(3 * batch));
        s.form->Timer1Timer();
        QCOMPARE(s.form->Simulation().SimulatedCount, 3 * batch);
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Stop"));
        s.form->Timer1Timer();
        QCOMPARE(s.form->Simulation().SimulatedCount, 4 * batch);

        const std::int64_t largest = s.form->Simulation().MaxHitSum;
        Find<QPushButton>(*s.form, "Neu")->click();
        QCOMPARE(button->text(), QStringLiteral("Start"));
        QVERIFY(s.form->Simulation().SimulationStopped);
        QCOMPARE(s.form->Simulation().SimulatedCount, 0);
        QCOMPARE(s.form->Simulation().MaxHitAngle, 0);
        QCOMPARE(s.form->Simulation().MaxHitSum, largest);
        QCOMPARE(s.form->Simulation().HitTable.PairSum(2), 0);
        // The erase says what it took and that Ctrl+Z brings it back.
        QCOMPARE(s.Text("Label1"),
                 QStringLiteral("State: 0 simulierte Alpha-Teilchen - %1 simulated particles "
                                "erased, Ctrl+Z brings them back")
                     .arg(4 * batch));
        QCOMPARE(DifferingPixels(s.form->PolarDiagram()->Picture().Image(), emptyPolar), 0);
        QCOMPARE(DifferingPixels(s.form->Graph()->Picture().Image(), emptyGraph), 0);
    }

    // Enough for a comparison once both 3-degree bins hold more than 1100 counts.
    void enoughForComparison() {
        Simulation s;
        QVERIFY(s.form);
        s.form->Simulation().ParticlesPerTick = FullBatch;
        s.form->SimulStartStopClick();
        // PairSum(3) adds the hits at 3 and -3 degrees. The limit is strict: 1100 goes on, 1101
        // ends the loop. The cap of 100 ticks, or 2560000 particles, keeps the loop finite.
        for (int tick = 0; tick < 100 && s.form->Simulation().HitTable.PairSum(3) <= 1100; ++tick) {
            // This reads the status written by the previous tick, while the pair is still at 1100
            // or less. Before the first tick no batch has written it, hence the exception for tick
            // 0.
            QVERIFY(s.Text("Label1").endsWith(QLatin1String("- not enough for comparison")) ||
                    tick == 0);
            s.form->Timer1Timer();
        }
        // Tells an end by the threshold from an end by the cap.
        QVERIFY(s.form->Simulation().HitTable.PairSum(3) > 1100);
        QVERIFY(s.Text("Label1").endsWith(QLatin1String(" simulated Alpha particles - enough for "
                                                        "comparison")));
    }

    void countLimitStops() {
        Simulation s;
        QVERIFY(s.form);
        // Ten particles are left, fewer than a batch. The tick must cut the batch short and land
        // exactly on the limit.
        s.form->Simulation().SimulatedCount = CountLimit - 10;
        s.form->SimulStartStopClick();
        s.form->Timer1Timer();
        QVERIFY(s.form->Simulation().SimulationStopped);
        QCOMPARE(s.form->Simulation().SimulatedCount, CountLimit);
        QCOMPARE(s.Text("Label1"),
                 QStringLiteral("State: 2000000000 simulated Alpha particles - Maximum reached!"));
        QCOMPARE(s.Text("SimulStartStop"), QStringLiteral("Weiter"));
    }

    // With data, a new charge asks first: No puts the scroll bar back, Yes erases. Without data
    // the charge changes silently.
    void chargeChangeAsksWithData() {
        Simulation s;
        QVERIFY(s.form);
        s.Charge()->setValue(60);
        QVERIFY(s.boxes.shown.isEmpty());
        QCOMPARE(s.Text("Edit6"), QStringLiteral("Charge of Nucleus:60"));
        QCOMPARE(s.form->Simulation().SimChargeZ, 60);
        s.Run(2);
        const std::int32_t count = s.form->Simulation().SimulatedCount;

        s.boxes.answers = {false};
        s.Charge()->setValue(85);
        QCOMPARE(s.boxes.shown,
                 QStringList{QStringLiteral("question: Warning! By chaning the charge of the "
                                            "nucleus\nyou are also erasing current data")});
        QCOMPARE(s.Charge()->value(), 60);
        QCOMPARE(s.form->Simulation().SimChargeZ, 60);
        QCOMPARE(s.form->Simulation().SimulatedCount, count);
        QCOMPARE(s.Text("Edit6"), QStringLiteral("Charge of Nucleus:60"));

        s.boxes.answers = {true};
        s.Charge()->setValue(85);
        QCOMPARE(s.boxes.shown.size(), 2);
        QCOMPARE(s.Charge()->value(), 85);
        QCOMPARE(s.form->Simulation().SimChargeZ, 85);
        QCOMPARE(s.form->Simulation().SimulatedCount, 0);
        QCOMPARE(s.Text("Edit6"), QStringLiteral("Charge of Nucleus:85"));
        QVERIFY(s.Text("Label1").startsWith(QLatin1String("State: 0 simulierte Alpha-Teilchen - ")));
        QVERIFY(s.Text("Label1").endsWith(QLatin1String("erased, Ctrl+Z brings them back")));
        // The next run counts with the new charge.
        s.Run(1);
        QCOMPARE(s.form->Simulation().CoulombFactor, CoulombFactorFor(85));
    }

    // The hidden charge: a random charge from 40 to 89 behind "?"; with data, only after Yes.
    void hiddenCharge() {
        Simulation s;
        QVERIFY(s.form);
        s.Run(1);
        const std::int32_t count = s.form->Simulation().SimulatedCount;
        const QImage polar = s.form->PolarDiagram()->Picture().Image().copy();
        s.boxes.answers = {false};
        s.Hidden()->click();
        QCOMPARE(s.boxes.shown,
                 QStringList{QStringLiteral("question: Do you really want to erase the current "
                                            "data?")});
        // The click has already checked the box when the question appears, so "No" has to uncheck
        // it again. The single entry in the list shows that this raised no second question.
        QVERIFY(!s.Hidden()->isChecked());
        QCOMPARE(s.form->Simulation().SimulatedCount, count);
        QCOMPARE(s.Charge()->value(), 79);
        QVERIFY(s.Charge()->isVisible());
        QCOMPARE(s.Text("Edit6"), QStringLiteral("Charge of Nucleus:79"));
        QCOMPARE(s.form->Simulation().ChargeKnown, 1);
        QCOMPARE(DifferingPixels(s.form->PolarDiagram()->Picture().Image(), polar), 0);

        s.boxes.answers = {true};
        s.Hidden()->click();
        QVERIFY(s.Hidden()->isChecked());
        QCOMPARE(s.form->Simulation().SimulatedCount, 0);
        QVERIFY(!s.Charge()->isVisible());
        QCOMPARE(s.Text("Edit6"), QStringLiteral("Charge of Nucleus: ?"));
        QCOMPARE(s.form->Simulation().ChargeKnown, 0);
        // The invisible scroll bar still holds the drawn charge, and the tests read the secret
        // number from there.
        const int hidden = s.Charge()->value();
        QVERIFY(hidden >= 40 && hidden <= 89);
        QCOMPARE(s.form->Simulation().SimChargeZ, hidden);
        QCOMPARE(CountColor(s.form->PolarDiagram()->Picture(), Blue), 0);

        // Unchecking reveals the charge drawn before and does not draw a new one.
        s.Hidden()->click();
        QVERIFY(s.Charge()->isVisible());
        QCOMPARE(s.Text("Edit6"), QStringLiteral("Charge of Nucleus:%1").arg(hidden));
        QCOMPARE(s.form->Simulation().ChargeKnown, 1);
    }

    // A bank is filled without a question the first time, and only after OK when it holds
    // data; a running simulation stops first.
    void storeIntoBothBanks() {
        Simulation s;
        QVERIFY(s.form);
        s.form->Simulation().ParticlesPerTick = 1000;
        s.form->SimulStartStopClick();
        s.form->Timer1Timer();
        s.form->Spektrum1Leer1Click();
        QVERIFY(s.form->Simulation().SimulationStopped);
        QCOMPARE(s.Text("SimulStartStop"), QStringLiteral("Weiter"));
        QCOMPARE(s.boxes.shown,
                 QStringList{QStringLiteral("information: Data was stored in memory bank 1!")});
        QCOMPARE(s.Item("Spektrum1Leer1")->text().remove(QLatin1Char('&')),
                 QStringLiteral("Memory 1: Z=79; n=1000"));
        // In a bank, Values[0] holds the particle count, Values[180] the charge, and an angle's
        // index such as 4 its pair sum.
        QCOMPARE(s.form->Bank1().Values[0], 1000);
        QCOMPARE(s.form->Bank1().Values[180], 79);
        QCOMPARE(s.form->Bank1().Values[4], s.form->Simulation().HitTable.PairSum(4));

        // The second store asks; Abort keeps the bank as it is.
        s.Run(1, 500);
        QString bank, warning;
        AbortStoreQuestion(bank, warning);
        s.form->Spektrum1Leer1Click();
        QCOMPARE(bank, QStringLiteral("Memory 1"));
        QCOMPARE(warning, QStringLiteral("Data in memory bank 1 gets lost"));
        QCOMPARE(s.form->Bank1().Values[0], 1000);
        // After "Abort" no further message follows; the first store's is still the only one.
        QCOMPARE(s.boxes.shown.size(), 1);
        kestavo_test::AnswerNextDialog(true);
        s.form->Spektrum1Leer1Click();
        QCOMPARE(s.form->Bank1().Values[0], 1500);
        QCOMPARE(s.Item("Spektrum1Leer1")->text().remove(QLatin1Char('&')),
                 QStringLiteral("Memory 1: Z=79; n=1500"));

        // Bank 2 with a hidden charge.
        s.boxes.answers = {true};
        s.Hidden()->click();
        s.Run(1, 700);
        s.form->Spektrum2leer1Click();
        QCOMPARE(s.Item("Spektrum2leer1")->text().remove(QLatin1Char('&')),
                 QStringLiteral("Memory 2: Z=?; n=700"));
        // The menu shows "?", but the bank keeps the real charge and marks it as unknown.
        QCOMPARE(s.form->Bank2().Values[180], s.Charge()->value());
        QCOMPARE(s.form->Bank2().ChargeKnown, 0);
        QVERIFY(s.boxes.shown.endsWith(QStringLiteral("information: Data was stored in memory "
                                                      "bank 2!")));
        // Both strings still hold the texts for bank 1, so a dialog that fails to appear makes the
        // comparisons fail.
        AbortStoreQuestion(bank, warning);
        s.form->Spektrum2leer1Click();
        QCOMPARE(bank, QStringLiteral("Memory 2"));
        QCOMPARE(warning, QStringLiteral("Prior data in memory bank 2 get lost"));
    }

    void compareEmptyBanks() {
        Simulation s;
        QVERIFY(s.form);
        // One filled bank is not enough: bank 2 is empty, and that alone must refuse the
        // comparison.
        s.Run(1, 1000);
        s.form->Spektrum1Leer1Click();
        s.form->Spektrenteilen1Click();
        QCOMPARE(s.boxes.shown.last(),
                 QStringLiteral("information: Memory bank 1 or/and bank 2 don't contain any "
                                "data!\nPlease store data in banks first!"));
        QVERIFY(!s.form->ResultDialog()->isVisible());
    }

    // Two runs, charge 79 and a hidden one: the mean ratio of the relative hit rates is the
    // square of the ratio of the charges, the estimate block is shown, and the exact hidden
    // charge is "Correct!", one more is "Wrong!".
    // Without a window manager nobody gives the keyboard back when a dialog closes: the store
    // question, the comparison and the solution over it each hand it back to the window and
    // control they were opened from.
    void dialogsHandTheKeyboardBack_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addRow("store question") << "store";
        QTest::addRow("comparison") << "comparison";
        QTest::addRow("solution over the comparison") << "solution";
    }
    void dialogsHandTheKeyboardBack() {
        QFETCH(QString, dialog);
        Simulation s;
        QVERIFY(s.form);
        s.Run(3, 1000);
        s.form->Spektrum1Leer1Click();
        s.Run(3, 1000);
        s.form->Spektrum2leer1Click();
        QWidget* control = s.Charge();
        QApplication::setActiveWindow(s.form.get());
        QTRY_COMPARE(QApplication::activeWindow(), s.form.get());
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);

        // The keys go to whatever has the keyboard, as a user's would; checks wait for it.
        QWidget* solution = nullptr;
        QWidget* comparisonFocus = nullptr;
        bool comparisonGotItBack = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* opened = QApplication::activeModalWidget();
            if (opened && dialog == QLatin1String("solution") &&
                QTest::qWaitFor([&] { return QApplication::activeWindow() == opened; })) {
                comparisonFocus = QApplication::focusWidget();
                QTimer::singleShot(0, qApp, [&] {
                    solution = QApplication::activeModalWidget();
                    QTest::keyClick(solution, Qt::Key_Escape);
                });
                s.form->ResultDialog()->BitBtn1Click();
                comparisonGotItBack = QTest::qWaitFor([&] {
                    return QApplication::activeWindow() == opened &&
                           QApplication::focusWidget() == comparisonFocus;
                });
            }
            if (opened) QTest::keyClick(opened, Qt::Key_Escape);
        });
        if (dialog == QLatin1String("store"))
            s.form->Spektrum1Leer1Click();
        else
            s.form->Spektrenteilen1Click();
        if (dialog == QLatin1String("solution")) {
            QVERIFY(solution && solution != s.form->ResultDialog());
            QVERIFY(comparisonFocus);
            QVERIFY(comparisonGotItBack);
        }
        QTRY_COMPARE(QApplication::activeWindow(), s.form.get());
        QCOMPARE(QApplication::focusWidget(), control);
    }

    // Two runs, charge 79 and a hidden one: the mean ratio of the relative hit rates is the
    // square of the ratio of the charges, the estimate block is shown, and the exact hidden
    // charge is "Correct!", one more is "Wrong!".
    void compareAndSolveAHiddenCharge() {
        Simulation s;
        QVERIFY(s.form);
        // The runs differ in length, 512000 and 2048000 particles, which is why relative hit rates
        // are compared. Bank 1 keeps its data when the hidden charge erases the simulation.
        s.Run(20);
        s.form->Spektrum1Leer1Click();
        s.boxes.answers = {true};
        s.Hidden()->click();
        const int hidden = s.Charge()->value();
        s.Run(80);
        s.form->Spektrum2leer1Click();

        QString result, count, estimateLine;
        bool estimateShown = false;
        QStringList answers;
        // Runs inside the open result dialog. The timer is armed before the click, because the
        // click returns only after the solution dialog has closed; the references captured by the
        // timer are therefore still alive when it fires.
        const auto solve = [&](int guess) {
            auto* dialog = s.form->ResultDialog();
            dialog->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(guess);
            QTimer::singleShot(0, qApp, [&] {
                auto* solution = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                // If no solution dialog opened, the result dialog is still the active one. It has
                // a Label4 too, which would otherwise be taken for the answer.
                if (!solution || solution == s.form->ResultDialog()) return;
                answers << solution->findChild<QLabel*>(QStringLiteral("Label4"))->text();
                solution->accept();
            });
            dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        };
        // Armed before Spektrenteilen1Click, which blocks until this step accepts the dialog. If
        // another dialog or none is active, the strings stay empty and the checks below fail.
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog != s.form->ResultDialog()) return;
            result = dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text();
            count = dialog->findChild<QLabel*>(QStringLiteral("Label4"))->text();
            estimateLine = dialog->findChild<QLabel*>(QStringLiteral("Label15"))->text();
            // Has to be read while the dialog is open, since a button in a closed dialog counts as
            // invisible.
            estimateShown = dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isVisible();
            solve(hidden);
            solve(hidden + 1);
            dialog->accept();
        });
        s.form->Spektrenteilen1Click();
        QVERIFY2(result.startsWith(QLatin1Char('=')) && result.contains(QStringLiteral("±")),
                 qPrintable(result));
        QVERIFY(count.startsWith(QLatin1String("The median was calculated of ")));
        QCOMPARE(estimateLine, QStringLiteral("targets in memory bank 2 then set"));
        QVERIFY(estimateShown);
        // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
        QCOMPARE(answers, (QStringList{QStringLiteral("Correct!"), QStringLiteral("Wrong!")}));

        // The counts of a bin are Poisson: above 1000 each ratio is within a few per cent, so
        // the mean of the well-filled angles lies within 20 % of (79 / Z)^2.
        constexpr double RatioTolerance = 0.20;
        // A hidden charge of 40 gives (79 / 40)^2 = 3.90, so means from about 3.12 to 4.68 pass;
        // 89 gives about 0.79. Dividing by the expected value makes the tolerance relative,
        // whichever charge was drawn.
        const double expected = std::pow(79.0 / hidden, 2);
        QVERIFY2(std::abs(s.form->Comparison().RatioMean / expected - 1) < RatioTolerance,
                 qPrintable(
                     QStringLiteral("%1 vs %2").arg(s.form->Comparison().RatioMean).arg(expected)));
        QCOMPARE(s.form->Comparison().UnknownBank, 2);
    }
};

KESTAVO_TEST_MAIN(TestSimulation)
#include "tst_simulation.moc"
