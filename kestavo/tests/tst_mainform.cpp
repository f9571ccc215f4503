// Tests of Kestavo's main window as a whole: the start-up, the menus with their keys and
// mnemonics, the hidden help entries, the pen items, the information box, printing, closing,
// the keyboard walk and what a screen reader finds.
#include "KestavoFormFixture.h"
#include "kestavo/ui/About.h"
#include "kestavo/ui/Berech.h"
#include "kestavo/ui/Szintill.h"
#include "kestavo/ui/Trickf1.h"
#include "Accessibility.h"
#include "HelpWindow.h"
#include "MainWindowKit.h"
#include "MdiFrame.h"
#include "Printing.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace kestavo;

using kestavo_test::Find;
using kestavo_test::MakeForm;

namespace {

// Strips the mnemonic markers, so that "&File" compares as "File" and the tables below can hold
// the captions as a user reads them.
QString Shown(const QString& caption) {
    return QString(caption).remove(QLatin1Char('&'));
}

// Looks through all descendants of the form by object name, so an action that no menu lists is
// found as well; an unknown name gives null.
QAction* Item(TKestavoForm& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// Asks the menu's action, which stands for the entry in the menu bar. The QMenu itself is a popup
// and counts as visible only while it is open.
bool MenuShown(TKestavoForm& form, const char* name) {
    return form.findChild<QMenu*>(QString::fromLatin1(name))->menuAction()->isVisible();
}

// The names of the controls the Tab key visits from the focus on, until it comes back.
QStringList TabWalk() {
    QStringList names;
    QWidget* start = QApplication::focusWidget();
    // Without a focus the list stays empty and differs from every expected walk.
    if (!start) return names;
    names << start->objectName();
    // The bound ends a walk that runs into a circle without the starting control; the longest
    // expected walk has nine stops, well below 30.
    for (int k = 0; k < 30; ++k) {
        // Each key goes to the control that has the focus now, since the last Tab has moved it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The return is judged by the pointer and adds no name: a panel with three stops needs
        // three key presses and gives three names.
        if (QApplication::focusWidget() == start) return names;
        names << QApplication::focusWidget()->objectName();
    }
    // A marker rather than a plain end, so that the comparison fails and its message shows the way
    // the focus took.
    names << QStringLiteral("<no way back>");
    return names;
}

} // namespace

// Each slot is one test and builds a form of its own, so the tests don't depend on their order. A
// slot ending in _data only fills the table for the slot of the same name, which then runs once
// for each row.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    // Goes through the start by hand instead of through MakeForm: the calibration clock is handed
    // in first, then ShowAtStart brings up the window. The recorder of message boxes is declared
    // before the form and so outlives it; at the end it must have noted nothing.
    void startUpInItsOrder() {
        kestavo_test::Boxes boxes;
        TKestavoForm form;
        form.SetCalibrationClock(kestavo_test::MillisecondPerReadClock());
        form.ShowAtStart();
        // The sizes and the focus compared below belong to a window that is on the screen, so the
        // test waits for it first.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Kestavo"));
        QVERIFY(form.isMaximized());
        QVERIFY(form.Timer1()->isActive());
        QCOMPARE(form.Timer1()->interval(), 50);
        QCOMPARE(form.CurrentMode(), TKestavoForm::Mode::Animation);
        QVERIFY(Item(form, "Trickfil1")->isChecked());
        QVERIFY(!Item(form, "Berechnung")->isChecked());
        QVERIFY(!Item(form, "Simulation")->isChecked());

        // Of the three mode panels only that of the Animation mode may show.
        QVERIFY(Find<QWidget>(form, "Panel3")->isVisible());
        QVERIFY(!Find<QWidget>(form, "SpeedPanel")->isVisible());
        QVERIFY(!Find<QWidget>(form, "Panel1")->isVisible());
        QVERIFY(!MenuShown(form, "Daten1"));
        QVERIFY(MenuShown(form, "Optionen2"));
        QVERIFY(MenuShown(form, "Fenster1"));
        QVERIFY(!MenuShown(form, "Farben1"));
        // Hidden and disabled are two separate states of the menu, and it has to start with both.
        QVERIFY(!form.findChild<QMenu*>(QStringLiteral("Farben1"))->isEnabled());

        // The client below the menu, less the 81-pixel SpeedPanel and the 22-pixel status bar;
        // the frame's own area is what Panel3 (58) and the status bar leave of it.
        const QRect client = platform::ClientAreaBelowMenu(&form);
        // With a client 1000 pixels high, MainClientHeight is 1000 - 81 - 22 = 897 while the MDI
        // area is 1000 - 58 - 22 = 920. The two differ by 23 because MainClientHeight reckons with
        // the higher SpeedPanel, even while the lower Panel3 is shown.
        QCOMPARE(form.MainClientWidth(), client.width());
        QCOMPARE(form.MainClientHeight(), client.height() - 81 - 22);
        QCOMPARE(form.MdiArea()->height(), client.height() - 58 - 22);
        QCOMPARE(Find<QWidget>(form, "StatusBar")->height(), 22);

        const int w = form.MainClientWidth();
        const int h = form.MainClientHeight();
        // Only the two windows of the Animation mode are open; those of the other modes come with
        // their switch.
        QCOMPARE(form.MdiArea()->subWindowList().size(), 2);
        QVERIFY(form.TrickFilm() && form.Szintillation());
        // With w = 1000 and h = 897 the upper window is 995 x 802 at the top left. The lower one
        // starts at y = 804, two pixels below it, and ends at 804 + 88 = 892, five above the lower
        // edge.
        QCOMPARE(form.TrickFilm()->geometry(), QRect(0, 0, w - 5, h - 95));
        QCOMPARE(form.Szintillation()->geometry(), QRect(1, h - 93, w - 5, 88));
        // The dialogs exist from the start on, before anything asks for them; the information box
        // is checked to be still hidden.
        QVERIFY(form.AboutBox() && form.StoreDialog() && form.ResultDialog() &&
                form.SolutionDialog());
        QVERIFY(!form.AboutBox()->isVisible());

        QCOMPARE(Find<QLabel>(form, "Label1")->text(), QStringLiteral("State: ready"));
        QCOMPARE(Find<QLineEdit>(form, "Edit4")->text(), QStringLiteral("relativly weak"));
        QCOMPARE(Find<QPushButton>(form, "BitBtn6")->text(), QStringLiteral("Start"));
        QVERIFY(Find<QRadioButton>(form, "RadioGroup1Item1")->isChecked());
        QCOMPARE(Find<QLabel>(form, "Label2")->text(),
                 QStringLiteral("Scattering characteristic is modified for demonstration "
                                "purposes!"));
        // Level 6 is the one that goes with the text in Edit4 checked above; choosing the
        // Animation mode again brings both back together.
        QCOMPARE(form.Animation().ActivityLevel, 6);
        QVERIFY(!form.Animation().AnimationRunning);
        QVERIFY(form.Simulation().SimulationStopped);
        // The simulation and the trajectory view each hold a nucleus charge of their own, so both
        // are checked for the same start value.
        QCOMPARE(form.Simulation().SimChargeZ, 79);
        QCOMPARE(form.View().ZoomRange, 1600.0);
        QCOMPARE(form.View().Trajectory.ChargeZ, 79);
        // A QRgb holds alpha, red, green and blue from the highest byte down: ff000000 is opaque
        // black.
        QCOMPARE(form.PenColor(), QRgb(0xff000000u));
        QCOMPARE(form.PenWidth(), 1);
        // The keyboard walk of the Animation panel relies on this first focus.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form, "Edit4"));
        QVERIFY(boxes.shown.isEmpty());
    }

    // Seeded from the clock: two program runs draw different particles.
    void generatorSeededFromTheClock() {
        // Two forms in one process stand for the two runs. FormCreate is called directly, without
        // showing a window, and the first number of each generator is compared: a fixed seed would
        // make them equal.
        TKestavoForm first;
        first.FormCreate();
        TKestavoForm second;
        second.FormCreate();
        QVERIFY(first.Random().NextDouble() != second.Random().NextDouble());
    }

    // An empty key in a row is a check too: the item must then have no shortcut at all.
    void menusWithCaptionsAndKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        const struct {
            const char* name;
            const char* caption;
            QKeySequence key;
        } rows[] = {
            {"Trickfil1", "Animation", QKeySequence(Qt::Key_F5)},
            {"Berechnung", "Trajecory", QKeySequence(Qt::Key_F6)},
            {"Simulation", "Simulation", QKeySequence(Qt::Key_F7)},
            {"Druckereinrichten1", "Setup Printer...", {}},
            {"Drucken1", "Print", {}},
            {"ExitItem", "Close", QKeySequence(Qt::ALT | Qt::Key_F4)},
            {"Laden1", "Load", {}},
            {"Speichern1", "Save", {}},
            {"Spektrum1Leer1", "Data -> Memory 1 (empty)", {}},
            {"Spektrum2leer1", "Data -> Memory 2 (empty)", {}},
            {"Spektrenteilen1", "Compare Memory 1 and 2", {}},
            {"schwarz1", "black", {}},
            {"blau1", "blue", {}},
            {"rot1", "red", {}},
            {"grn1", "darkgreen", {}},
            {"gelb1", "lightgreen", {}},
            {"N11", "1", {}},
            {"N21", "2", {}},
            {"N31", "3", {}},
            {"NormaleEinstellung1", "Initial Positions", {}},
            {"About1", "Info...", {}},
            {"FileMenu", "File", {}},
            {"Daten1", "Data", {}},
            {"Optionen2", "Options", {}},
            {"Farben1", "Pen Color", {}},
            {"Strichdicke1", "Pen Width", {}},
            {"Fenster1", "Windows", {}},
            {"Help1", "?", {}},
        };
        for (const auto& row : rows)
            QTest::addRow("%s", row.name)
                << QString::fromLatin1(row.name) << QString::fromLatin1(row.caption) << row.key;
    }
    // Menus such as Daten1 are looked up as actions here and as QMenu elsewhere, so the action of
    // a menu has to bear the menu's object name.
    void menusWithCaptionsAndKeys() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        auto form = MakeForm();
        QVERIFY(form);
        QAction* item = form->findChild<QAction*>(name);
        QVERIFY(item);
        QCOMPARE(Shown(item->text()), caption);
        QCOMPARE(item->shortcut(), key);
    }

    // Every command of every menu has a letter of its own in its menu.
    void everyMenuCommandHasItsOwnMnemonic() {
        auto form = MakeForm();
        QVERIFY(form);
        // The menu bar is treated as one more menu, so the letters of its entries are compared
        // with each other as well.
        QList<QList<QAction*>> menus{form->menuBar()->actions()};
        for (QMenu* menu : form->findChildren<QMenu*>())
            menus << menu->actions();
        for (const QList<QAction*>& actions : menus) {
            // The set starts anew for each menu: the same letter may serve in two menus, but not
            // twice in one.
            QSet<QKeySequence> keys;
            for (QAction* action : actions) {
                // A separator can't be chosen and needs no letter.
                if (action->isSeparator()) continue;
                // From "&File" this makes Alt+F; a caption without a marker gives an empty
                // sequence and fails the next check.
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                QVERIFY2(!key.isEmpty(), qPrintable(action->objectName()));
                QVERIFY2(!keys.contains(key), qPrintable(action->objectName()));
                keys << key;
            }
        }
    }

    // Alt+F opens the File menu, T chooses Trajectory, as on the keyboard of a classroom PC.
    void mnemonicsChooseTheirCommands() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        // The first key goes to the form, the following ones to the popup, which takes the
        // keyboard while it is open. Each step polls for its result, as a menu may open or act
        // only after further events.
        QTest::keyClick(form.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
        QTRY_COMPARE(form->CurrentMode(), TKestavoForm::Mode::Trajectory);
        QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_W);
        // The Options menu is itself an active popup, so a check for just any popup would pass
        // before the submenu is open, and the 3 would go to the wrong menu. Only the name tells
        // that Pen Width has opened.
        QTRY_VERIFY(QApplication::activePopupWidget() &&
                    QApplication::activePopupWidget()->objectName() ==
                        QLatin1String("Strichdicke1"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_3);
        QTRY_COMPARE(form->PenWidth(), 3);
    }

    // The form starts in Animation mode, so F5 comes last: in this order each key has to change
    // the mode.
    void functionKeysSwitchModes() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        QTest::keyClick(form.get(), Qt::Key_F7);
        QCOMPARE(form->CurrentMode(), TKestavoForm::Mode::Simulation);
        QTest::keyClick(form.get(), Qt::Key_F6);
        QCOMPARE(form->CurrentMode(), TKestavoForm::Mode::Trajectory);
        QTest::keyClick(form.get(), Qt::Key_F5);
        QCOMPARE(form->CurrentMode(), TKestavoForm::Mode::Animation);
    }

    // F1 and Ctrl+F1 open the two help files at their contents; no menu lists the hidden
    // entries, and the short-guide item only toggles its check.
    void hiddenHelpEntries() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        QTest::keyClick(form.get(), Qt::Key_F1);
        QTest::keyClick(form.get(), Qt::Key_F1, Qt::ControlModifier);
        QStringList opened;
        // Only visible help windows count, and of each only the file name, so the folder of the
        // help files doesn't matter. The sorting below makes the result independent of the order
        // in which the children are found.
        for (auto* help : form->findChildren<platform::HelpWindow*>())
            if (help->isVisible()) opened << QFileInfo(help->FilePath()).fileName();
        opened.sort();
        QCOMPARE(opened,
                 (QStringList{QStringLiteral("Kestavo.HLP"), QStringLiteral("Vasmeri.HLP")}));
        // If a help file can't be opened and a message comes up instead, its text is printed with
        // the failure.
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.shown.join('\n')));

        // The entry is reached as a child of the form, since no menu leads to it.
        QAction* guide = Item(*form, "Kurzanleitungeinblenden1");
        QVERIFY(guide && guide->isCheckable() && !guide->isChecked());
        guide->trigger();
        QVERIFY(guide->isChecked());
        // findChildren goes through all levels, so the submenus are searched for the hidden names
        // too.
        for (QMenu* menu : form->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                for (const char* hidden : {"Hilfe1", "Repetitorium1", "Kurzanleitungeinblenden1"})
                    QVERIFY(action->objectName() != QLatin1String(hidden));
    }

    // Each row fills all four columns, but only one value is compared: the width in the rows whose
    // handler starts with N, the colour in the others. The colours are opaque, with ff as their
    // highest byte; darkgreen has 0x80 = 128 as its green part, lightgreen the full 0xff = 255.
    void penColourAndWidthItems_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("item");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<int>("width");
        QTest::addRow("blue") << "blau1Click"
                              << "blau1" << 0xff0000ffu << 1;
        QTest::addRow("red") << "rot1Click"
                             << "rot1" << 0xffff0000u << 1;
        QTest::addRow("darkgreen") << "grn1Click"
                                   << "grn1" << 0xff008000u << 1;
        QTest::addRow("lightgreen") << "gelb1Click"
                                    << "gelb1" << 0xff00ff00u << 1;
        QTest::addRow("black") << "schwarz1Click"
                               << "schwarz1" << 0xff000000u << 1;
        QTest::addRow("width 2") << "N21Click"
                                 << "N21" << 0xff000000u << 2;
        QTest::addRow("width 3") << "N31Click"
                                 << "N31" << 0xff000000u << 3;
        QTest::addRow("width 1") << "N11Click"
                                 << "N11" << 0xff000000u << 1;
    }
    void penColourAndWidthItems() {
        QFETCH(QString, handler);
        QFETCH(QString, item);
        QFETCH(uint, colour);
        QFETCH(int, width);
        auto form = MakeForm();
        QVERIFY(form);
        // Away from the start values first, so that every row changes something.
        form->rot1Click();
        form->N31Click();
        // The handler is called by its name, which works only for a slot or an invokable method;
        // an unknown name returns false and fails the test here.
        QVERIFY(QMetaObject::invokeMethod(form.get(), qPrintable(handler)));
        if (handler.startsWith(QLatin1Char('N')))
            QCOMPARE(form->PenWidth(), width);
        else
            QCOMPARE(form->PenColor(), QRgb(colour));
        const bool colourItem = !handler.startsWith(QLatin1Char('N'));
        const QStringList group = colourItem
                                      ? QStringList{"schwarz1", "blau1", "rot1", "grn1", "gelb1"}
                                      : QStringList{"N11", "N21", "N31"};
        // The items of a group exclude each other: after N21Click, N21 must be checked and N11 and
        // N31 must not, although N31 was chosen just before.
        for (const QString& name : group)
            QCOMPARE(form->findChild<QAction*>(name)->isChecked(), name == item);
    }

    void informationBox() {
        auto form = MakeForm();
        QVERIFY(form);
        QString version, name;
        bool modal = false;
        // About1Click returns only when the box is closed, so the visit to the box must be queued
        // before the call. The timer fires inside the box's own event loop.
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            // The findings are only noted here and compared after the box has closed, because a
            // failing check inside the lambda would leave just the lambda and the box would stay
            // open.
            modal = box == form->AboutBox();
            version = box->findChild<QLabel*>(QStringLiteral("Version"))->text();
            name = box->findChild<QLabel*>(QStringLiteral("ProductName"))->text();
            // Ends the modal loop; without it About1Click would not return.
            box->accept();
        });
        form->About1Click();
        // Stays false when no dialog was open, or when it was another than the form's AboutBox.
        QVERIFY(modal);
        QCOMPARE(version, QStringLiteral("Version 1.0"));
        QCOMPARE(name, QStringLiteral("Kestavo"));
    }

    // Without a printer every print is a PDF named after the state shown.
    void printsTheWindowOfEachMode() {
        kestavo_test::Boxes boxes;
        QTemporaryDir folder;
        // The prints go to a temporary folder, which is deleted with its files when the test ends.
        platform::SetPrintFolder(folder.path());
        auto form = MakeForm();
        QVERIFY(form);
        form->Drucken1Click();
        form->BerechnungClick();
        form->Drucken1Click();
        form->SimulationClick();
        form->Drucken1Click();
        QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(files.size(), 3);
        // Each description has to occur in exactly one file name, so three prints of the same mode
        // would not pass. The simulation has not been started, hence n=0.
        for (const char* description : {"Animation", "Trajectory", "Simulation n=0"})
            QVERIFY2(files.filter(QString::fromLatin1(description)).size() == 1,
                     qPrintable(files.join(QLatin1Char(','))));
        // Each of the three prints reports itself with one information message.
        QCOMPARE(boxes.shown.filter(QStringLiteral("information")).size(), 3);
        platform::SetPrintFolder(QString());
        // The set-up dialog opens modally and changes nothing when it is cancelled.
        bool setupShown = false;
        // Queued ahead of the call for the same reason as in informationBox: the dialog holds the
        // call until it is closed, here by a cancel.
        QTimer::singleShot(0, qApp, [&setupShown] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                setupShown = true;
                dialog->reject();
            }
        });
        form->Druckereinrichten1Click();
        QVERIFY(setupShown);
    }

    // The form lives on the stack and is still read after ExitItemClick, so closing must not
    // delete it.
    void closeStopsTheTimerAndEndsTheProgram() {
        TKestavoForm form;
        form.ShowAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.ExitItemClick();
        QVERIFY(!form.Timer1()->isActive());
        QVERIFY(!form.isVisible());
    }

    // The focus starts in the first control of the shown panel; Tab walks the panel and comes
    // back to it.
    void keyboardWalksEachPanel_data() {
        // The first name is the control that has the focus after the switch, the others follow in
        // Tab order. Of the radio buttons in the Animation panel only the checked one is a stop of
        // the walk.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("walk");
        QTest::addRow("Animation") << "Trickfil1Click"
                                   << QStringList{"Edit4", "RadioGroup1Item1", "BitBtn6"};
        QTest::addRow("Trajectory")
            << "BerechnungClick"
            << QStringList{"ScrollBar1", "ScrollBar2", "ScrollBar9", "ScrollBar3", "BitBtn3",
                           "BitBtn4",    "BitBtn1",    "BitBtn2",    "BitBtn5"};
        QTest::addRow("Simulation")
            << "SimulationClick" << QStringList{"ScrollBar6", "CheckBox1", "SimulStartStop", "Neu"};
    }
    void keyboardWalksEachPanel() {
        QFETCH(QString, mode);
        QFETCH(QStringList, walk);
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        // Animation is the mode the form starts in and is simply chosen again. The other rows go
        // through Simulation first, so the Simulation row chooses its mode twice and the focus has
        // to be right after that too.
        if (mode != QLatin1String("Trickfil1Click")) form->SimulationClick();
        QVERIFY(QMetaObject::invokeMethod(form.get(), qPrintable(mode)));
        QCOMPARE(TabWalk(), walk);
    }

    // Enter presses the panel's default button: a run in Trajectory mode, the start of the
    // counting in Simulation mode; in Animation mode there is none.
    void enterPressesTheDefaultButton() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        // The form has just started and the focus is in Edit4; Return there must not start the
        // animation.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!form->Animation().AnimationRunning);
        form->BerechnungClick();
        // The focus is on a scroll bar and not on a button, so the Return that follows can only
        // work through the default button.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*form, "ScrollBar1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(form->View().TrajectoryRunning);
        form->SimulationClick();
        // Key_Enter is the key of the number pad, Key_Return that of the main block; both have to
        // press the default button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY(!form->Simulation().SimulationStopped);
        QCOMPARE(Find<QPushButton>(*form, "SimulStartStop")->text(), QStringLiteral("Stop"));
    }

    void screenReaderFindsEveryControlNamed() {
        kestavo_test::Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        // An empty list means that nothing was found. The check is repeated in every mode because
        // each shows another panel, and the prefix in the message names the mode that failed.
        QStringList faults = platform::AccessibilityFaults(form.get());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("Animation: ") + faults.join("; ")));
        form->BerechnungClick();
        faults = platform::AccessibilityFaults(form.get());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("Trajectory: ") + faults.join("; ")));
        // The trajectory window is examined on its own, and before the next switch, which closes
        // it.
        faults = platform::AccessibilityFaults(form->Berechnungwindow());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("window: ") + faults.join("; ")));
        form->SimulationClick();
        faults = platform::AccessibilityFaults(form.get());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("Simulation: ") + faults.join("; ")));
    }
};

// The .moc file has to be included below because the class with Q_OBJECT stands in a .cpp file;
// without it the meta-object code would be missing when linking.
KESTAVO_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
