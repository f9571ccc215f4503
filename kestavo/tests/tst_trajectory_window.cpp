// Tests of the trajectory window driven through the main window: its creation, the zoom
// buttons and their limits, the scroll bars and their texts, the single run tick by tick with
// its angle texts, status and hints, the family of 21, dragging and right-clicking the source,
// erasing, resizing and minimizing during a run, and particles at the ends of every range.
#include "KestavoFormFixture.h"
#include "PixelCounts.h"
#include "kestavo/core/TrajectoryRules.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/ui/Berech.h"
#include "PictureBox.h"
#include "Presentation.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QtTest>

using namespace kestavo;

using namespace kestavo_colors;
using kestavo_test::Find;
using kestavo_test::MakeForm;
using pixel_test::CountColor;
using pixel_test::DifferingPixels;

namespace {

// Green of the particle image XORed onto white; the image has 11 green pixels.
constexpr QRgb SpriteGreenOnWhite = 0xffff00ffu;
constexpr int SpriteGreenPixels = 11;
// A single run ends long before this many ticks at every zoom, energy and charge.
constexpr int MaxRunTicks = 20000;

struct Trajectory {
    std::unique_ptr<kestavo_test::Boxes> boxes = std::make_unique<kestavo_test::Boxes>();
    std::unique_ptr<TKestavoForm> form = MakeForm();
    TBerechnungwindow* window = nullptr;
    Trajectory() {
        if (!form) return;
        form->BerechnungClick();
        window = form->Berechnungwindow();
    }
    platform::Canvas& View() { return window->View(); }
    QScrollBar* Bar(const char* name) { return Find<QScrollBar>(*form, name); }
    QString Text(const char* name) {
        if (auto* edit = Find<QLineEdit>(*form, name)) return edit->text();
        return Find<QLabel>(*form, name)->text();
    }
    // Ticks until the single run has ended; the number of ticks, or -1.
    int RunToEnd() {
        for (int tick = 1; tick <= MaxRunTicks; ++tick) {
            form->Timer1Timer();
            if (!form->View().TrajectoryRunning) return tick;
        }
        return -1;
    }
};

// What the angle text at (32, 2) shows: the canvas's black pixels there against those of the
// text alone on white.
int AngleTextDifference(const platform::Canvas& view, const QString& text) {
    platform::Canvas expected(view.Width(), 20);
    expected.SetBrushColor(White);
    expected.FillRect(0, 0, expected.Width(), 20);
    expected.SetFontName(QStringLiteral("Arial"));
    expected.SetFontSize(8);
    expected.SetFontBold(true);
    expected.SetFontColor(Black);
    expected.SetBrushStyle(platform::BrushStyle::Clear);
    expected.TextOut(32, 2, text);
    int differing = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 32; x < std::min(view.Width(), 500); ++x)
            differing += (view.Pixel(x, y) == Black) != (expected.Pixel(x, y) == Black);
    return differing;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

bool Finite(const QString& text) {
    return !text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
           !text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

} // namespace

class TestTrajectoryWindow : public QObject {
    Q_OBJECT
private slots:
    void createdPlacedAndDrawn() {
        Trajectory t;
        QVERIFY(t.window);
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Trajectory"));
        QVERIFY(t.window->isMaximized());
        QVERIFY(!(t.window->windowFlags() & Qt::WindowCloseButtonHint));
        // Only the program closes it: no system menu, and Ctrl+F4 does nothing.
        QVERIFY(!t.window->systemMenu());
        QTest::keyClick(t.window, Qt::Key_F4, Qt::ControlModifier);
        kestavo_test::FlushDeletes();
        QVERIFY(t.form->Berechnungwindow());
        const int w = t.form->MainClientWidth();
        const int h = t.form->MainClientHeight();
        t.window->showNormal();
        QTRY_COMPARE(t.window->geometry(), QRect(0, 0, w / 2 - 10, h / 2 - 5));
        // The normal size is a new client size: the view follows it.
        QTRY_COMPARE(QSize(t.View().Width(), t.View().Height()), t.window->ClientSize());
        const TrajectoryView& v = t.form->View();
        QCOMPARE(v.OriginXPx, t.View().Width() / 2);
        QCOMPARE(v.PixelsPerFm, t.View().Height() / 1600.0);
        QCOMPARE(t.View().Pixel(v.OriginXPx, v.OriginYPx), Purple);
        QVERIFY(t.window->RadioProbe()->isVisible());
        QCOMPARE(t.window->RadioProbe()->y(), SourceTopPx(v.OriginYPx, 200, v.PixelsPerFm));
        QCOMPARE(t.Text("Label1"), QStringLiteral("State: ready"));
        // The hover hints are off until a run has ended.
        QVERIFY(t.Bar("ScrollBar1")->toolTip().isEmpty());
        QVERIFY(Find<QPushButton>(*t.form, "BitBtn5")->toolTip().isEmpty());
    }

    void zoomButtonsStopAtTheirLimits() {
        Trajectory t;
        QVERIFY(t.window);
        auto* zoomIn = Find<QPushButton>(*t.form, "BitBtn1");
        auto* zoomOut = Find<QPushButton>(*t.form, "BitBtn2");
        QScrollBar* impact = t.Bar("ScrollBar1");
        const struct {
            bool in;
            double range;
            bool inEnabled, outEnabled;
            int limit, position;
        } steps[] = {
            // The impact parameter 200 is clamped to the narrower range on the way in.
            {true, 800, true, true, 200, 200},    {true, 400, true, true, 100, 100},
            {true, 200, true, true, 50, 50},      {true, 100, false, true, 25, 25},
            {true, 100, false, true, 25, 25},     {false, 200, true, true, 50, 25},
            {false, 400, true, true, 100, 25},    {false, 800, true, true, 200, 25},
            {false, 1600, true, true, 400, 25},   {false, 3200, true, true, 800, 25},
            {false, 6400, true, false, 1600, 25}, {false, 6400, true, false, 1600, 25},
        };
        for (const auto& step : steps) {
            // A disabled button takes no click; its slot is called as the click would.
            step.in ? t.form->BitBtn1Click() : t.form->BitBtn2Click();
            QCOMPARE(t.form->View().ZoomRange, step.range);
            QCOMPARE(zoomIn->isEnabled(), step.inEnabled);
            QCOMPARE(zoomOut->isEnabled(), step.outEnabled);
            QCOMPARE(impact->minimum(), -step.limit);
            QCOMPARE(impact->maximum(), step.limit);
            QCOMPARE(impact->value(), step.position);
            QCOMPARE(t.Text("Edit1"), QStringLiteral("Impact param.:%1 fm").arg(step.position));
            QCOMPARE(t.View().Pixel(t.form->View().OriginXPx, t.form->View().OriginYPx), Purple);
        }
    }

    void scrollBarsWriteTheirTexts_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addRow("impact") << "ScrollBar1" << -150 << "Edit1"
                                << "Impact param.:-150 fm";
        QTest::addRow("impact 0") << "ScrollBar1" << 0 << "Edit1"
                                  << "Impact param.:0 fm";
        QTest::addRow("energy") << "ScrollBar2" << 55 << "Edit2"
                                << "Energy: 5.5 MeV";
        QTest::addRow("energy 1.0") << "ScrollBar2" << 10 << "Edit2"
                                    << "Energy: 1.0 MeV";
        QTest::addRow("charge") << "ScrollBar9" << 92 << "Edit8"
                                << "Charge Number:92";
        QTest::addRow("circle") << "ScrollBar3" << 120 << "Edit3"
                                << "Radius of Circle:120 fm";
        QTest::addRow("circle 0") << "ScrollBar3" << 0 << "Edit3"
                                  << "Radius of Circle:0 fm";
    }
    void scrollBarsWriteTheirTexts() {
        QFETCH(QString, bar);
        QFETCH(int, position);
        QFETCH(QString, field);
        QFETCH(QString, text);
        Trajectory t;
        QVERIFY(t.window);
        t.Bar(qPrintable(bar))->setValue(position);
        QCOMPARE(t.Text(qPrintable(field)), text);
        const TrajectoryView& v = t.form->View();
        if (bar == QLatin1String("ScrollBar1"))
            QCOMPARE(t.window->RadioProbe()->y(),
                     SourceTopPx(v.OriginYPx, position, v.PixelsPerFm));
        if (bar == QLatin1String("ScrollBar9")) QCOMPARE(v.Trajectory.ChargeZ, position);
        if (bar == QLatin1String("ScrollBar3")) QCOMPARE(v.CircleRadiusFm, double(position));
    }

    // The coordinate system's purple circle is painted over in white, the new one XORed in
    // blue; the particle image in flight is no part of it.
    void circleChangesDuringARun() {
        Trajectory t;
        QVERIFY(t.window);
        const TrajectoryView& v = t.form->View();
        const int r = static_cast<int>(std::lround(200 * v.PixelsPerFm));
        const QRect ring(v.OriginXPx - r - 2, v.OriginYPx - r - 2, 2 * r + 5, 2 * r + 5);
        const QRect nucleus(v.OriginXPx - 4, v.OriginYPx - 4, 9, 9);
        QVERIFY(CountColor(t.View(), Purple, ring) > CountColor(t.View(), Purple, nucleus) + 50);
        t.form->BitBtn3Click();
        t.form->Timer1Timer();
        t.Bar("ScrollBar3")->setValue(100);
        QCOMPARE(CountColor(t.View(), Purple, ring), CountColor(t.View(), Purple, nucleus));
        QVERIFY(CountColor(t.View(), Blue, ring) > 50);
        QVERIFY(t.RunToEnd() > 0);
        QCOMPARE(CountColor(t.View(), SpriteGreenOnWhite), 0);
    }

    // Tick by tick: the image in flight, the running angle text replaced (never piled up at
    // (32, 2)), the status in red and the hints off; at the end the formula text, "State: ready"
    // in black and the hints on.
    void singleRunTickByTick() {
        Trajectory t;
        QVERIFY(t.window);
        // A red line never passes for the black of the texts.
        t.form->rot1Click();
        auto* status = Find<QLabel>(*t.form, "Label1");
        t.form->BitBtn3Click();
        QCOMPARE(status->text(), QStringLiteral("State: Calculating Trajectory"));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(t.Bar("ScrollBar2")->toolTip().isEmpty());
        int ticks = 0;
        int shownImages = 0;
        while (t.form->View().TrajectoryRunning && ticks < MaxRunTicks) {
            t.form->Timer1Timer();
            ++ticks;
            const TrajectoryView& v = t.form->View();
            QVERIFY2(AngleTextDifference(t.View(), v.LastAngleText) == 0,
                     qPrintable(v.LastAngleText));
            if (v.TrajectoryRunning) {
                QVERIFY(v.LastAngleText.startsWith(QLatin1String("scattering angle: ")));
                QVERIFY(t.Bar("ScrollBar1")->toolTip().isEmpty());
                const int green = CountColor(t.View(), SpriteGreenOnWhite);
                QVERIFY(green <= SpriteGreenPixels);
                shownImages += v.SpriteShown;
            }
        }
        QVERIFY(ticks > 10 && ticks < MaxRunTicks);
        QVERIFY(shownImages > 10);
        // tan(theta / 2) = 79 * 2.880 / (2 * 200 * 4.0): 16.2 degrees.
        QCOMPARE(t.form->View().LastAngleText,
                 QStringLiteral("scattering angle from formla: 16.2° "));
        QCOMPARE(status->text(), QStringLiteral("State: ready"));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(t.Bar("ScrollBar1")->toolTip(),
                 QStringLiteral("Stoßparameter des Alpha-Teilchens einstellen"));
        QCOMPARE(Find<QPushButton>(*t.form, "BitBtn4")->toolTip(),
                 QStringLiteral("Enegie wie eingestellt, Stoßparameter wird automatisch variiert"));
        QVERIFY(CountColor(t.View(), Red) > 200);
    }

    // The pen's width gives the lines their thickness: a column through the straight incoming
    // part of the path crosses as many red pixels as the pen is wide.
    void penWidthThickensTheLine_data() {
        QTest::addColumn<QString>("widthItem");
        QTest::addColumn<int>("width");
        QTest::addRow("1") << "N11Click" << 1;
        QTest::addRow("3") << "N31Click" << 3;
    }
    void penWidthThickensTheLine() {
        QFETCH(QString, widthItem);
        QFETCH(int, width);
        Trajectory t;
        QVERIFY(t.window);
        t.form->rot1Click();
        QVERIFY(QMetaObject::invokeMethod(t.form.get(), qPrintable(widthItem)));
        t.form->BitBtn3Click();
        QVERIFY(t.RunToEnd() > 0);
        const TrajectoryView& v = t.form->View();
        const int x = v.OriginXPx - static_cast<int>(900 * v.PixelsPerFm);
        QCOMPARE(CountColor(t.View(), Red, QRect(x, 0, 1, t.View().Height())), width);
    }

    // The family at the start zoom: b = -400 three times, -350 ... 350, 400 three times, each
    // shown in Edit1 as it is drawn, the status red meanwhile and black at the end.
    void familyOfTwentyOne() {
        Trajectory t;
        QVERIFY(t.window);
        auto* edit1 = Find<QLineEdit>(*t.form, "Edit1");
        struct Recorder : QObject {
            QLineEdit* edit;
            QLabel* status;
            QStringList texts;
            QStringList statuses;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() != QEvent::Paint) return false;
                if (watched == edit) texts << edit->text();
                if (watched == status)
                    statuses << status->text() + QLatin1Char(' ') +
                                    status->palette().color(QPalette::WindowText).name();
                return false;
            }
        } recorder;
        recorder.edit = edit1;
        recorder.status = Find<QLabel>(*t.form, "Label1");
        edit1->installEventFilter(&recorder);
        recorder.status->installEventFilter(&recorder);
        const QImage empty = t.View().Image().copy();
        Find<QPushButton>(*t.form, "BitBtn4")->click();
        edit1->removeEventFilter(&recorder);
        recorder.status->removeEventFilter(&recorder);

        QStringList expected;
        for (int i = -10; i <= 10; ++i)
            expected << QStringLiteral("Impact param.:%1 fm").arg(std::clamp(50 * i, -400, 400));
        QCOMPARE(recorder.texts, expected);
        QStringList statuses(21, QStringLiteral("State: Calculating Trajectories #ff0000"));
        statuses << QStringLiteral("State: ready #000000");
        QCOMPARE(recorder.statuses, statuses);
        QCOMPARE(t.Bar("ScrollBar1")->value(), 400);
        const TrajectoryView& v = t.form->View();
        QCOMPARE(t.window->RadioProbe()->y(), SourceTopPx(v.OriginYPx, 400, v.PixelsPerFm));
        QVERIFY(DifferingPixels(t.View().Image(), empty) > 1000);
        QVERIFY(v.LastAngleText.isEmpty());
        QCOMPARE(CountColor(t.View(), SpriteGreenOnWhite), 0);

        // "Erase" is the empty coordinate system again.
        Find<QPushButton>(*t.form, "BitBtn5")->click();
        QCOMPARE(DifferingPixels(t.View().Image(), empty), 0);
    }

    // A family started during a single run ends the run, and no image of it stays behind.
    void familyDuringARunLeavesNoImage() {
        Trajectory t;
        QVERIFY(t.window);
        t.form->BitBtn3Click();
        for (int tick = 0; tick < 5; ++tick)
            t.form->Timer1Timer();
        QVERIFY(t.form->View().SpriteShown);
        t.form->BitBtn4Click();
        QVERIFY(!t.form->View().TrajectoryRunning);
        t.form->Timer1Timer();
        QCOMPARE(CountColor(t.View(), SpriteGreenOnWhite), 0);
        QVERIFY(!t.Bar("ScrollBar3")->toolTip().isEmpty());
    }

    // Switching the presentation mode keeps what was drawn: the view shows what the same drawing
    // made in the mode shows, and back out of it the picture from before.
    void presentationModeKeepsTheDrawing() {
        const auto draw = [](Trajectory& t) {
            t.form->BitBtn4Click();
            t.form->BitBtn3Click();
            return t.RunToEnd() > 0;
        };
        const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
        Trajectory t;
        QVERIFY(t.window);
        QVERIFY(draw(t));
        const QImage before = t.View().Image().copy();
        platform::Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const QImage kept = t.View().Image().copy();
        Find<QPushButton>(*t.form, "BitBtn5")->click();
        const QImage empty = t.View().Image().copy();
        QVERIFY(draw(t));
        QCOMPARE(DifferingPixels(kept, t.View().Image()), 0);
        QVERIFY(DifferingPixels(kept, empty) > 1000);
        platform::Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(DifferingPixels(t.View().Image(), before), 0);
        // Erasing forgets it: the next switch shows the empty system.
        Find<QPushButton>(*t.form, "BitBtn5")->click();
        const QImage erased = t.View().Image().copy();
        platform::Presentation::SetOn(true);
        platform::Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(DifferingPixels(t.View().Image(), erased), 0);
    }

    // The left button alone drags the source, the scroll bar follows on the next tick and clamps
    // a source dragged far above the view; a modifier makes no drag; the right button alone
    // starts a run on the next tick.
    void dragAndRightClickTheSource() {
        Trajectory t;
        QVERIFY(t.window);
        TSourceShape* probe = t.window->RadioProbe();
        const TrajectoryView& v = t.form->View();
        const int top = probe->y();
        SendMouse(probe, QEvent::MouseButtonPress, {5, 4}, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(v.Dragging);
        SendMouse(probe, QEvent::MouseMove, {5, 4 + 60}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(v.DragY, top + 64);
        t.form->Timer1Timer();
        const int dragged = DragImpactParamFm(top + 64, v.OriginYPx, v.PixelsPerFm);
        QCOMPARE(t.Bar("ScrollBar1")->value(), dragged);
        QCOMPARE(t.Text("Edit1"), QStringLiteral("Impact param.:%1 fm").arg(dragged));
        QCOMPARE(probe->y(), SourceTopPx(v.OriginYPx, dragged, v.PixelsPerFm));

        SendMouse(probe, QEvent::MouseMove, {5, -1000000}, Qt::NoButton, Qt::LeftButton);
        t.form->Timer1Timer();
        QCOMPARE(t.Bar("ScrollBar1")->value(), 400);
        QCOMPARE(t.Text("Edit1"), QStringLiteral("Impact param.:400 fm"));
        SendMouse(probe, QEvent::MouseButtonRelease, {5, 4}, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!v.Dragging);

        SendMouse(probe, QEvent::MouseButtonPress, {5, 4}, Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier);
        QVERIFY(!v.Dragging);
        SendMouse(probe, QEvent::MouseButtonRelease, {5, 4}, Qt::LeftButton, Qt::NoButton);

        SendMouse(probe, QEvent::MouseButtonPress, {5, 4}, Qt::RightButton, Qt::RightButton);
        SendMouse(probe, QEvent::MouseButtonRelease, {5, 4}, Qt::RightButton, Qt::NoButton);
        QVERIFY(!v.TrajectoryRunning);
        t.form->Timer1Timer();
        QVERIFY(v.TrajectoryRunning);
        QCOMPARE(v.Trajectory.ImpactParamFm, 400.0);
    }

    // Resizing the window during a run draws the coordinate system at the new size and goes on
    // from where the particle is; minimizing keeps the picture as it is. Never more than one
    // particle image, none after the run.
    void resizeAndMinimizeDuringARun() {
        Trajectory t;
        QVERIFY(t.window);
        t.form->BitBtn3Click();
        for (int tick = 0; tick < 20; ++tick)
            t.form->Timer1Timer();
        QVERIFY(t.form->View().SpriteShown);
        t.window->showNormal();
        t.window->SetOuterGeometry(0, 0, 520, 380);
        QTRY_COMPARE(QSize(t.View().Width(), t.View().Height()), t.window->ClientSize());
        QCOMPARE(CountColor(t.View(), SpriteGreenOnWhite), 0);
        const TrajectoryView& v = t.form->View();
        QCOMPARE(v.LastXPx, PositionToPixel(v.Trajectory.PosX, v.PixelsPerFm, v.OriginXPx));
        QCOMPARE(v.LastYPx, PositionToPixel(v.Trajectory.PosY, v.PixelsPerFm, v.OriginYPx));
        t.form->Timer1Timer();
        QVERIFY(CountColor(t.View(), SpriteGreenOnWhite) <= SpriteGreenPixels);

        const QSize size(t.View().Width(), t.View().Height());
        t.window->showMinimized();
        for (int tick = 0; tick < 5; ++tick)
            t.form->Timer1Timer();
        t.window->showNormal();
        QCoreApplication::processEvents();
        QCOMPARE(QSize(t.View().Width(), t.View().Height()), size);
        QVERIFY(CountColor(t.View(), SpriteGreenOnWhite) <= SpriteGreenPixels);

        t.window->SetOuterGeometry(0, 0, 700, 300);
        QTRY_COMPARE(QSize(t.View().Width(), t.View().Height()), t.window->ClientSize());
        QVERIFY(t.RunToEnd() > 0);
        QCOMPARE(CountColor(t.View(), SpriteGreenOnWhite), 0);
    }

    // A window sized to nothing keeps its picture and ticks harmlessly until it has room.
    void windowSizedToNothing() {
        Trajectory t;
        QVERIFY(t.window);
        t.form->BitBtn3Click();
        t.window->showNormal();
        t.window->SetClientSize(0, 0);
        QCoreApplication::processEvents();
        for (int tick = 0; tick < 10; ++tick)
            t.form->Timer1Timer();
        t.window->SetClientSize(300, 200);
        QTRY_COMPARE(QSize(t.View().Width(), t.View().Height()), QSize(300, 200));
        QVERIFY(t.RunToEnd() > 0);
        QCOMPARE(CountColor(t.View(), SpriteGreenOnWhite), 0);
    }

    // The fastest head-on particle and the slowest, most deflected one at every zoom: every
    // pixel, scroll bar and text stays finite.
    void extremeParticlesStayFinite_data() {
        QTest::addColumn<int>("energyPosition");
        QTest::addColumn<int>("charge");
        QTest::addRow("b 0, 7.0 MeV, Z 40") << 70 << 40;
        QTest::addRow("b 0, 1.0 MeV, Z 99") << 10 << 99;
    }
    void extremeParticlesStayFinite() {
        QFETCH(int, energyPosition);
        QFETCH(int, charge);
        Trajectory t;
        QVERIFY(t.window);
        t.Bar("ScrollBar2")->setValue(energyPosition);
        t.Bar("ScrollBar9")->setValue(charge);
        for (int k = 0; k < 4; ++k)
            t.form->BitBtn1Click();
        for (const double zoom : {100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0}) {
            QCOMPARE(t.form->View().ZoomRange, zoom);
            t.Bar("ScrollBar1")->setValue(0);
            t.form->BitBtn3Click();
            int ticks = 0;
            while (t.form->View().TrajectoryRunning && ticks++ < MaxRunTicks) {
                t.form->Timer1Timer();
                const TrajectoryView& v = t.form->View();
                QVERIFY(std::abs(v.LastXPx) <= PixelCoordinateLimit);
                QVERIFY(std::abs(v.LastYPx) <= PixelCoordinateLimit);
                QVERIFY2(Finite(v.LastAngleText), qPrintable(v.LastAngleText));
            }
            QVERIFY(!t.form->View().TrajectoryRunning);
            QCOMPARE(t.form->View().LastAngleText,
                     QStringLiteral("scattering angle from formla: 180° "));
            t.form->BitBtn4Click();
            for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit8", "Label1"})
                QVERIFY2(Finite(t.Text(field)), field);
            QCOMPARE(t.Bar("ScrollBar1")->value(), ImpactLimitFm(zoom));
            t.form->BitBtn2Click();
        }
    }
};

KESTAVO_TEST_MAIN(TestTrajectoryWindow)
#include "tst_trajectory_window.moc"
