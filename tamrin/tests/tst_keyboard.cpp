// Tests of Tamrin with the keyboard alone and with a screen reader.
#include "TamrinWindow.h"
#include "Accessibility.h"
#include "tamrin/ui/About.h"
#include "tamrin/ui/Uhr.h"

#include <QAccessible>
#include <QMenu>
#include <QSignalSpy>

using namespace tamrin;

namespace {

using namespace tamrin_test;

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Returns count + 1 names, because the starting widget is recorded before the first key press. The
// focus widget is asked for again before every press, so each key goes to the control that the
// previous one reached.
QStringList Walk(Qt::Key key, Qt::KeyboardModifiers modifiers, int count) {
    QStringList names{FocusName()};
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        names << FocusName();
    }
    return names;
}

// Asks the accessibility interface, which is what a screen reader reads, and not the
// accessibleName property: Qt can derive a name from a button's text or a label even when that
// property is empty. A widget without an interface gives an empty string.
QString Spoken(QWidget* widget) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    return node ? node->text(QAccessible::Name) : QString();
}

} // namespace

// Each test starts its own window, so focus, model and chosen state do not carry over from one
// data row to the next.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // From n' through every control and back to it; disabled and hidden controls are skipped.
    void tabWalk_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("walk");
        QTest::addRow("circular model at start")
            << QStringList()
            << QStringList{"Edit4",      "CheckBox1",    "Edit2",        "MassStabBar",
                           "ScrollBar1", "SpeedButton1", "SpeedButton2", "ScrollBar2",
                           "Aktquantenzahl", "Edit4"};
        // One step up makes n' = 2 while n = 1, so Photon is enabled and joins the walk; in the
        // first row n' = n = 1 leaves it out. Edit5 and Edit1 belong to the elliptic model and
        // appear in this row for that reason.
        QTest::addRow("elliptic model, a transition chosen")
            << Steps("sommerfeld up")
            << QStringList{"Edit4",        "CheckBox1",    "Edit5",      "Photon",
                           "Edit2",        "MassStabBar",  "ScrollBar1", "SpeedButton1",
                           "SpeedButton2", "ScrollBar2",   "Aktquantenzahl", "Edit1",
                           "Edit4"};
    }
    void tabWalk() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, walk);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, steps);
        // Both walks are lists that begin at Edit4, so the steps before must have left the focus
        // there.
        QCOMPARE(FocusName(), QStringLiteral("Edit4"));
        // The first name in the list needs no key press: 10 names in the first row take 9 presses,
        // 13 in the second take 12.
        QCOMPARE(Walk(Qt::Key_Tab, Qt::NoModifier, walk.size() - 1), walk);
        QStringList back = walk;
        std::reverse(back.begin(), back.end());
        // The forward walk ended on Edit4 where it began, so the backward walk can start at once
        // and must give the same names reversed.
        QCOMPARE(Walk(Qt::Key_Backtab, Qt::ShiftModifier, walk.size() - 1), back);
    }

    // Up and Down in n' and l' are the arrows beside them; Space presses the Photon button, and
    // the focus comes back to n' for the next choice.
    void arrowKeysInTheFields() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("sommerfeld"));
        auto* edit4 = Control<QWidget>(*w, "Edit4");
        // From n' = 1 two presses give 3, and one press down gives 2. The energy label must follow
        // the keys as well, here with the value for 1 -> 2 in the elliptic model.
        QTest::keyClick(edit4, Qt::Key_Up);
        QTest::keyClick(edit4, Qt::Key_Up);
        QCOMPARE(TextOf(*w, "Edit4"), QStringLiteral("3"));
        QTest::keyClick(edit4, Qt::Key_Down);
        QCOMPARE(TextOf(*w, "Edit4"), QStringLiteral("2"));
        QCOMPARE(TextOf(*w, "Label6"), QStringLiteral("10.20448 eV"));
        auto* edit5 = Control<QWidget>(*w, "Edit5");
        QTest::keyClick(edit5, Qt::Key_Up);
        QCOMPARE(TextOf(*w, "Edit5"), QStringLiteral("1"));
        // With n' = 2 the largest l' is n' - 1 = 1, so a second press changes nothing.
        QTest::keyClick(edit5, Qt::Key_Up);
        QCOMPARE(TextOf(*w, "Edit5"), QStringLiteral("1"));
        QTest::keyClick(edit5, Qt::Key_Down);
        QCOMPARE(TextOf(*w, "Edit5"), QStringLiteral("0"));

        auto* photon = Control<QWidget>(*w, "Photon");
        photon->setFocus(Qt::TabFocusReason);
        // The state is now n' = 2, l' = 0 against n = 1, so the button is enabled. The flight has
        // to begin within the key event itself, since nothing waits before the check.
        QTest::keyClick(photon, Qt::Key_Space);
        QVERIFY(w->Flight().InFlight);
        QCOMPARE(FocusName(), QStringLiteral("Edit4"));
    }

    // Every menu command by its letters: Alt and the menu's letter, then the entry's letter.
    void menuLetters_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("before");
        QTest::addRow("Model > Sommerfeld") << "ms"
                                            << "Sommerfeld1" << QStringList();
        QTest::addRow("Model > Tamrin") << "mt"
                                        << "Tamrin1" << QStringList();
        QTest::addRow("Series > 1") << "s1"
                                    << "Lyman1" << QStringList();
        QTest::addRow("Series > 2") << "s2"
                                    << "Balmer1" << QStringList();
        QTest::addRow("Series > 3") << "s3"
                                    << "Paschen1" << QStringList();
        QTest::addRow("Series > 4") << "s4"
                                    << "Brackett1" << QStringList();
        QTest::addRow("Series > 5") << "s5"
                                    << "Pfund1" << QStringList();
        QTest::addRow("Options > nucleus") << "on"
                                           << "MitbewegungdesKerns1" << QStringList();
        // This entry is in the menu in the elliptic model only, so the model is switched before
        // the letters are typed.
        QTest::addRow("Options > Rule") << "or"
                                        << "Auswahlregeln1" << Steps("sommerfeld");
        QTest::addRow("Options > Stopwatch") << "os"
                                             << "Stopuhr1" << QStringList();
        QTest::addRow("? > Info") << "?i"
                                  << "About1" << QStringList();
        QTest::addRow("File > Close") << "fc"
                                      << "Beenden1" << QStringList();
    }
    void menuLetters() {
        QFETCH(QString, letters);
        QFETCH(QString, item);
        QFETCH(QStringList, before);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, before);
        // The spy is connected before any key is sent, otherwise a command that fires during the
        // key press would be missed.
        QSignalSpy triggered(Item(*w, item.toLatin1().constData()), &QAction::triggered);
        // The information box is modal: Escape closes it as soon as it is up.
        QTimer closer;
        // A modal dialog can hold the key press below in its own event loop, so the Escape has to
        // come from a timer that runs inside that loop. For commands without a dialog the pointer
        // is null and the tick does nothing.
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        closer.start(10);
        QTest::keyClick(QApplication::focusWidget(), letters.at(0).toLatin1(), Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY2(popup, "no menu opened");
        // The second letter goes to the popup itself, as an open menu takes the keyboard from the
        // main window.
        QTest::keyClick(popup, letters.at(1).toLatin1());
        // Waits for the command if it arrives after the key event. Exactly one signal is expected,
        // and the menu must be gone afterwards.
        QTRY_COMPARE(triggered.count(), 1);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void screenReaderFindsANameForEverything_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addRow("main window at start") << "main" << QStringList();
        // Five steps up lead from n' = 1 to 6, and reaching n = 6 hides the Ion box, so the names
        // are checked with that control missing.
        QTest::addRow("elliptic model, Ion hidden")
            << "main" << Steps("sommerfeld up up up up up photon");
        QTest::addRow("elliptic model, ionised") << "main" << Steps("sommerfeld ion photon");
        QTest::addRow("stopwatch") << "stopwatch" << QStringList();
        QTest::addRow("information box") << "about" << QStringList();
    }
    void screenReaderFindsANameForEverything() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, steps);
        QWidget* root = w.get();
        if (window == QLatin1String("stopwatch")) root = w->Stopuhr();
        if (window == QLatin1String("about")) root = w->AboutBox();
        root->show();
        // The window has to be on screen before its controls are examined, because hidden and
        // shown controls are different cases here.
        QVERIFY(QTest::qWaitForWindowExposed(root));
        const QStringList faults = platform::AccessibilityFaults(root);
        // All faults are joined into the failure message, so one run names every control that
        // needs work.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        root->hide();
    }

    // Pictures and look-alike controls say what they are.
    void namesSayWhatTheControlIs() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("sommerfeld"));
        const struct {
            const char* name;
            const char* spoken;
        } controls[] = {
            {"Photon", "Photon"},
            {"SpinButton1Up", "Increase n'"},
            {"SpinButton1Down", "Decrease n'"},
            {"SpinButton2Up", "Increase l'"},
            {"SpinButton2Down", "Decrease l'"},
            {"SpeedButton1", "Zoom in the spectrum"},
            {"SpeedButton2", "Zoom out the spectrum"},
            {"MassStabBar", "Scale of the orbit view"},
            {"ScrollBar1", "Scroll the term scheme"},
            {"ScrollBar2", "Scroll the line spectrum"},
            {"Image1", "Orbit animation"},
            {"Image2", "Term scheme"},
            {"Image3", "Line spectrum"},
            {"Aktquantenzahl", "n of the current state"},
            {"Edit1", "l of the current state"},
            {"Edit2", "Half-width of the orbit view in a0"},
        };
        for (const auto& c : controls)
            QCOMPARE(Spoken(Control<QWidget>(*w, c.name)), QString::fromUtf8(c.spoken));
        // The names of the two entry fields continue after the comma; the test fixes just the
        // beginning, which tells n' from l'.
        QVERIFY(Spoken(Control<QWidget>(*w, "Edit4")).startsWith(QStringLiteral("n',")));
        QVERIFY(Spoken(Control<QWidget>(*w, "Edit5")).startsWith(QStringLiteral("l',")));
    }
};

// Creates the QApplication and runs the private slots. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
