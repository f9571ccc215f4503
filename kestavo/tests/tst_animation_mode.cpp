// Tests of Animation mode driven through the main window: start and stop, the activity at its
// ends, "disappear" and "remain", the pen width changed while a path is on screen, windows
// resized, minimized or recreated during a run, and a long run at "relativly high" that leaves
// nothing behind.
#include "KestavoFormFixture.h"
#include "PixelCounts.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/ui/Szintill.h"
#include "kestavo/ui/Trickf1.h"
#include "PictureBox.h"
#include "SpinButton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace kestavo;

using namespace kestavo_colors;
using kestavo_test::Find;
using kestavo_test::MakeForm;
using pixel_test::DifferingPixels;

namespace {

// A path appears on average every ActivityLevel + 1 ticks; none in this many is a fault.
constexpr int MaxTicksForAPath = 2000;

struct Animation {
    kestavo_test::Boxes boxes;
    std::unique_ptr<TKestavoForm> form = MakeForm();
    TtrickFilmwindow* Setup() { return form->TrickFilm(); }
    Tszintillation* Screen() { return form->Szintillation(); }
    // Ticks until a new path is drawn; the set-up as it was just before, or a null image.
    QImage TickUntilPath(bool wantHit = false) {
        for (int tick = 0; tick < MaxTicksForAPath; ++tick) {
            const QImage before = Setup()->Picture().Image().copy();
            const bool free = form->Animation().AnimFrame == 0;
            form->Timer1Timer();
            if (free && form->Animation().AnimFrame == 1 && (!wantHit || form->Animation().PathHit))
                return before;
        }
        return {};
    }
    void TickUntilNoPath() {
        for (int tick = 0; tick < 100 && form->Animation().AnimFrame != 0; ++tick)
            form->Timer1Timer();
    }
    void Choose(const char* item) { Find<QRadioButton>(*form, item)->click(); }
};

// The set-up as a fresh drawing of the same size shows it.
QImage FreshSetup(const platform::Canvas& like) {
    platform::Canvas fresh(like.Width(), like.Height());
    AnimationState state;
    PaintSetup(fresh, state);
    return fresh.Image();
}

QImage FreshScreen(const platform::Canvas& like) {
    platform::Canvas fresh(like.Width(), like.Height());
    AnimationState state;
    PaintScreen(fresh, state);
    return fresh.Image();
}

// Pixels where the set-up differs from a fresh one, and how many of them are not the grey
// marks that "remain" leaves on the ring.
struct Remnants {
    int differing = 0;
    int notMarks = 0;
};
Remnants SetupRemnants(const platform::Canvas& setup) {
    const QImage fresh = FreshSetup(setup);
    Remnants r;
    for (int y = 0; y < setup.Height(); ++y)
        for (int x = 0; x < setup.Width(); ++x)
            if (setup.Pixel(x, y) != fresh.pixel(x, y)) {
                ++r.differing;
                r.notMarks += setup.Pixel(x, y) != Grey;
            }
    return r;
}

} // namespace

class TestAnimationMode : public QObject {
    Q_OBJECT
private slots:
    void startAndStop() {
        Animation a;
        QVERIFY(a.form);
        auto* button = Find<QPushButton>(*a.form, "BitBtn6");
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Stop"));
        QVERIFY(a.form->Animation().AnimationRunning);
        QVERIFY(!a.TickUntilPath().isNull());
        // A path on screen when stopping stays, and goes after the next start.
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Start"));
        QVERIFY(!a.form->Animation().AnimationRunning);
        const QImage withPath = a.Setup()->Picture().Image().copy();
        for (int tick = 0; tick < 20; ++tick)
            a.form->Timer1Timer();
        QCOMPARE(DifferingPixels(a.Setup()->Picture().Image(), withPath), 0);
        QCOMPARE(a.form->Animation().AnimFrame, 1);
        button->click();
        a.TickUntilNoPath();
        QCOMPARE(a.form->Animation().AnimFrame, 0);
    }

    // The arrows and the Up and Down keys in the field go weak - average - high and back, and
    // do nothing at the ends.
    void activityAtItsEnds() {
        Animation a;
        QVERIFY(a.form);
        auto* edit4 = Find<QLineEdit>(*a.form, "Edit4");
        auto* spin = Find<platform::SpinButton>(*a.form, "SpinButton1");
        const struct {
            bool up;
            const char* text;
            int level;
        } steps[] = {
            {true, "average", 3},  {true, "relativly high", 1},  {true, "relativly high", 1},
            {false, "average", 3}, {false, "relativly weak", 6}, {false, "relativly weak", 6},
        };
        for (const auto& step : steps) {
            (step.up ? spin->UpButton() : spin->DownButton())->click();
            QCOMPARE(edit4->text(), QString::fromLatin1(step.text));
            QCOMPARE(a.form->Animation().ActivityLevel, step.level);
        }
        edit4->setFocus();
        QTest::keyClick(edit4, Qt::Key_Up);
        QCOMPARE(edit4->text(), QStringLiteral("average"));
        QTest::keyClick(edit4, Qt::Key_Down);
        QCOMPARE(a.form->Animation().ActivityLevel, 6);
    }

    // At "relativly high" a path stays for exactly one tick.
    void highActivityShowsAPathForOneTick() {
        Animation a;
        QVERIFY(a.form);
        a.form->SpinButton1UpClick();
        a.form->SpinButton1UpClick();
        a.form->BitBtn6Click();
        QVERIFY(!a.TickUntilPath().isNull());
        a.form->Timer1Timer();
        QCOMPARE(a.form->Animation().AnimFrame, 0);
    }

    // "disappear": the flash goes black again with its path; "remain": the flash stays and the
    // ring is marked grey where the particle arrived. Choosing an item redraws both pictures.
    void disappearAndRemain_data() {
        QTest::addColumn<bool>("remain");
        QTest::addRow("disappear") << false;
        QTest::addRow("remain") << true;
    }
    void disappearAndRemain() {
        QFETCH(bool, remain);
        Animation a;
        QVERIFY(a.form);
        a.Choose(remain ? "RadioGroup1Item1" : "RadioGroup1Item0");
        a.form->BitBtn6Click();
        QVERIFY(!a.TickUntilPath(true).isNull());
        const AnimationState s = a.form->Animation();
        const platform::Canvas& screen = a.Screen()->Picture();
        QCOMPARE(screen.Pixel(s.FlashX, s.FlashY), Green);
        a.TickUntilNoPath();
        QCOMPARE(screen.Pixel(s.FlashX + 1, s.FlashY + 1), remain ? Green : Black);
        QCOMPARE(a.Setup()->Picture().Pixel(s.PathEndX, s.PathEndY) == Grey, remain);

        a.Choose(remain ? "RadioGroup1Item0" : "RadioGroup1Item1");
        QCOMPARE(DifferingPixels(a.Screen()->Picture().Image(), FreshScreen(screen)), 0);
        QCOMPARE(DifferingPixels(a.Setup()->Picture().Image(), FreshSetup(a.Setup()->Picture())),
                 0);
        QCOMPARE(a.Setup()->Picture().GetPenMode(), platform::PenMode::Copy);
    }

    // A path on screen goes with the width it was drawn with before the new width holds, so
    // the set-up is back to what it was before the path.
    void penWidthChangeRemovesThePathFirst_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("width");
        QTest::addRow("1 -> 3") << "N11Click"
                                << "N31Click" << 3;
        QTest::addRow("3 -> 1") << "N31Click"
                                << "N11Click" << 1;
        QTest::addRow("2 -> 2") << "N21Click"
                                << "N21Click" << 2;
    }
    void penWidthChangeRemovesThePathFirst() {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(int, width);
        Animation a;
        QVERIFY(a.form);
        a.Choose("RadioGroup1Item0");
        QVERIFY(QMetaObject::invokeMethod(a.form.get(), qPrintable(first)));
        a.form->BitBtn6Click();
        const QImage beforePath = a.TickUntilPath();
        QVERIFY(!beforePath.isNull());
        QVERIFY(DifferingPixels(a.Setup()->Picture().Image(), beforePath) > 0);
        QVERIFY(QMetaObject::invokeMethod(a.form.get(), qPrintable(then)));
        QCOMPARE(a.form->Animation().AnimFrame, 0);
        QCOMPARE(a.form->PenWidth(), width);
        QCOMPARE(DifferingPixels(a.Setup()->Picture().Image(), beforePath), 0);
    }

    // Resizing either window or clicking the set-up during a run redraws it; the path it forgot
    // is never XORed into the fresh picture.
    void resizeOrClickDuringARun() {
        Animation a;
        QVERIFY(a.form);
        a.Choose("RadioGroup1Item0");
        a.form->BitBtn6Click();
        QVERIFY(!a.TickUntilPath().isNull());
        a.Setup()->SetOuterGeometry(0, 0, 640, 380);
        QTRY_COMPARE(a.Setup()->Picture().Width(), a.Setup()->ClientSize().width());
        QCOMPARE(a.form->Animation().AnimFrame, 0);
        QCOMPARE(SetupRemnants(a.Setup()->Picture()).differing, 0);
        QVERIFY(!a.TickUntilPath().isNull());
        a.Screen()->SetOuterGeometry(1, 400, 500, 70);
        QTRY_COMPARE(a.Screen()->Picture().Width(), a.Screen()->ClientSize().width());
        a.TickUntilNoPath();
        QCOMPARE(SetupRemnants(a.Setup()->Picture()).differing, 0);
        // A click redraws the set-up as well.
        QVERIFY(!a.TickUntilPath().isNull());
        QTest::mouseClick(a.Setup()->PictureControl(), Qt::LeftButton, Qt::NoModifier, {20, 20});
        QCOMPARE(a.form->Animation().AnimFrame, 0);
        a.TickUntilNoPath();
        QCOMPARE(SetupRemnants(a.Setup()->Picture()).differing, 0);
    }

    // A tick while a window is an icon draws nothing and keeps the frame counter; coming back
    // is a fresh picture that no erase touches.
    void minimizedWindowKeepsTheAnimationState() {
        Animation a;
        QVERIFY(a.form);
        a.Choose("RadioGroup1Item0");
        a.form->BitBtn6Click();
        QVERIFY(!a.TickUntilPath().isNull());
        const QImage screenBefore = a.Screen()->Picture().Image().copy();
        a.Setup()->showMinimized();
        for (int tick = 0; tick < 20; ++tick)
            a.form->Timer1Timer();
        QCOMPARE(a.form->Animation().AnimFrame, 1);
        QCOMPARE(DifferingPixels(a.Screen()->Picture().Image(), screenBefore), 0);
        a.Setup()->showNormal();
        QCoreApplication::processEvents();
        QCOMPARE(SetupRemnants(a.Setup()->Picture()).differing, 0);
        for (int tick = 0; tick < 50; ++tick)
            a.form->Timer1Timer();
        a.TickUntilNoPath();
        QCOMPARE(SetupRemnants(a.Setup()->Picture()).differing, 0);
    }

    // Every switch into Animation mode creates both windows anew at their places.
    void switchIntoAnimationCreatesTheWindows() {
        Animation a;
        QVERIFY(a.form);
        a.form->BitBtn6Click();
        QVERIFY(!a.TickUntilPath().isNull());
        const QPointer<TtrickFilmwindow> oldSetup = a.Setup();
        a.form->BerechnungClick();
        QVERIFY(!a.Setup());
        a.form->Trickfil1Click();
        kestavo_test::FlushDeletes();
        QVERIFY(!oldSetup);
        QVERIFY(a.Setup() && a.Screen());
        const int w = a.form->MainClientWidth();
        const int h = a.form->MainClientHeight();
        QCOMPARE(a.Setup()->geometry(), QRect(0, 0, w - 5, h - 95));
        QCOMPARE(a.Screen()->geometry(), QRect(1, h - 93, w - 5, 88));
        QCOMPARE(a.form->Animation().AnimFrame, 0);
        QVERIFY(!a.form->Animation().AnimationRunning);
        QCOMPARE(SetupRemnants(a.Setup()->Picture()).differing, 0);
    }

    // Three minutes of 50 ms ticks at "relativly high", with pen widths changed and the set-up
    // resized on the way: once the last path is gone, the set-up is a fresh drawing again, but
    // for the grey marks on the ring with "remain".
    void longRunLeavesNoRemnant_data() {
        QTest::addColumn<bool>("remain");
        QTest::addRow("disappear") << false;
        QTest::addRow("remain") << true;
    }
    void longRunLeavesNoRemnant() {
        QFETCH(bool, remain);
        constexpr int ThreeMinutesOfTicks = 3 * 60 * 20;
        Animation a;
        QVERIFY(a.form);
        a.Choose(remain ? "RadioGroup1Item1" : "RadioGroup1Item0");
        a.form->SpinButton1UpClick();
        a.form->SpinButton1UpClick();
        a.form->BitBtn6Click();
        const char* widths[] = {"N21Click", "N31Click", "N11Click"};
        for (int tick = 1; tick <= ThreeMinutesOfTicks; ++tick) {
            a.form->Timer1Timer();
            if (tick % 400 == 0)
                QVERIFY(QMetaObject::invokeMethod(a.form.get(), widths[(tick / 400) % 3]));
            if (tick == ThreeMinutesOfTicks / 2) a.Setup()->SetOuterGeometry(0, 0, 900, 520);
        }
        a.TickUntilNoPath();
        const Remnants r = SetupRemnants(a.Setup()->Picture());
        QCOMPARE(r.notMarks, 0);
        if (remain)
            QVERIFY(r.differing > 0);
        else
            QCOMPARE(r.differing, 0);
    }
};

KESTAVO_TEST_MAIN(TestAnimationMode)
#include "tst_animation_mode.moc"
