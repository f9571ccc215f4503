// Tests of Tamrin's main window: start, photon labels, entry cascades, switches, menus, help.
#include "TamrinWindow.h"
#include "HelpWindow.h"
#include "Services.h"
#include "tamrin/ui/About.h"

#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>

using namespace tamrin;

namespace {

using namespace tamrin_test;

// For checks of geometry, visibility, focus and accessibility, where the concrete class of the
// control does not matter.
QWidget* Widget(const TTamrin& window, const char* name) {
    return Control<QWidget>(window, name);
}

// The tests read the enabled button as the sign that the chosen state differs from the current one
// and may be launched.
bool PhotonEnabled(const TTamrin& window) {
    return Control<QToolButton>(window, "Photon")->isEnabled();
}

// Looks through the menus below the menu bar first, then through all menus of the window. Null
// means that no menu contains the item, which is the expected result for the rule item in the
// circular model and for the two help keys. The const_cast serves the signature of contains(); the
// action is not changed.
QMenu* MenuHolding(const TTamrin& window, const QAction* item) {
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(const_cast<QAction*>(item))) return menu;
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (menu->actions().contains(const_cast<QAction*>(item))) return menu;
    return nullptr;
}

} // namespace

// Each test works on a window of its own; the message hook is shared by the whole process and is
// therefore set and removed around every test.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Message boxes are answered
    // with Ok at once, so none can stop the run waiting for a user.
    void init() {
        platform::SetMessageHook([](platform::MessageKind, const QString&, const QString&) {
            return platform::MessageAnswer::Ok;
        });
    }
    // Runs after a failed test too. Removing the hook here matters for helpKeys, whose hook refers
    // to a local counter that is gone once the test returns.
    void cleanup() { platform::SetMessageHook({}); }

    void startsInTheCircularModel() {
        auto w = StartedWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Atomic Model of Tamrin"));
        QVERIFY(w->isMaximized());
        QCOMPARE(
            TextOf(*w, "statuslabel"),
            QStringLiteral("State: Rules of Selection: off - Rotation of nucleus is disregarded"));
        // Fixes the colour of the status text along with its wording.
        QCOMPARE(Control<QLabel>(*w, "statuslabel")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        const struct {
            const char* name;
            const char* text;
        } texts[] = {{"Aktquantenzahl", "1"}, {"Edit4", "1"},        {"Edit2", "16.0"},
                     {"Label6", ""},          {"Label5", ""},        {"Label4", "λ="},
                     {"Edit3", "size [a0]:"}, {"Label1", "energy: "}};
        for (const auto& t : texts)
            QCOMPARE(TextOf(*w, t.name), QString::fromUtf8(t.text));
        QCOMPARE(Control<QScrollBar>(*w, "MassStabBar")->value(), 40);
        // At the start n' = n = 1, so there is no transition to launch.
        QVERIFY(!PhotonEnabled(*w));
        // The controls for l and l' have no place in the circular model. The name is passed as the
        // message, so a failure tells which one was visible.
        for (const char* hidden : {"Edit1", "Label7", "Edit5", "Label8", "SpinButton2"})
            QVERIFY2(!Widget(*w, hidden)->isVisible(), hidden);
        QVERIFY(Item(*w, "Tamrin1")->isChecked());
        QVERIFY(!Item(*w, "Sommerfeld1")->isChecked());
        QVERIFY(Item(*w, "Lyman1")->isChecked());
        QVERIFY(!Item(*w, "Auswahlregeln1")->isVisible());
        // Hiding the action is not enough: it must also be taken out of its menu.
        QCOMPARE(MenuHolding(*w, Item(*w, "Auswahlregeln1")), nullptr);
        QCOMPARE(QApplication::focusWidget(), Widget(*w, "Edit4"));
        QCOMPARE(w->Flight().InFlight, false);
    }

    // The lower area fills the client: the square orbit view at the left, the term scheme and
    // the spectrum beside it, the spectrum's scroll bar ending just above the status bar.
    void lowerAreaFillsTheClient() {
        auto w = StartedWindow();
        QVERIFY(w);
        const QSize client = w->Client()->size();
        const QRect image1 = Widget(*w, "Image1")->geometry();
        const QRect image2 = Widget(*w, "Image2")->geometry();
        const QRect image3 = Widget(*w, "Image3")->geometry();
        const QRect bar2 = Widget(*w, "ScrollBar2")->geometry();
        const QRect button2 = Widget(*w, "SpeedButton2")->geometry();
        // The square is limited by two thirds of the width or by the height left after the panel
        // of 67, the status bar of 23 and the remaining 22 pixels. A client of 1200 x 800 gives
        // min(800, 688) = 688.
        const int side = std::min(2 * client.width() / 3, client.height() - 67 - 23 - 5 - 17);
        QCOMPARE(image1, QRect(1, 85, side, side));
        // The orbit view covers columns 1 to side, so four free columns lie between it and the
        // term scheme.
        QCOMPARE(image2.left(), side + 5);
        // QRect::right() is the last column inside the rectangle, left + width - 1, so this leaves
        // one column free at the window's edge.
        QCOMPARE(image2.right(), client.width() - 2);
        QVERIFY(bar2.bottom() < Widget(*w, "StatusBar")->geometry().top());
        QCOMPARE(button2.right(), image2.right());
        // One column stays free between the spectrum and the button. With image2.right() = 1198
        // and a button 17 wide, the button starts at 1182 and the spectrum ends at 1180.
        QCOMPARE(image3.right() + 1 + button2.width(), image2.right());
        QCOMPARE(Widget(*w, "StatusBar")->geometry(),
                 QRect(0, client.height() - 23, client.width(), 23));
        QCOMPARE(Widget(*w, "SpeedPanel")->geometry(), QRect(0, 0, client.width(), 67));
        // Term scheme 450 pixels wider than its view; the spectrum at 8000 pixels, the start
        // position 7400 kept within its maximum.
        QCOMPARE(Control<QScrollBar>(*w, "ScrollBar1")->maximum(), 450);
        auto* bar = Control<QScrollBar>(*w, "ScrollBar2");
        QCOMPARE(bar->maximum(), 8000 - image3.width());
        // A view 500 wide gives a maximum of 7500 and the bar stands at 7400; a view 700 wide
        // gives 7300, and the bar stands there.
        QCOMPARE(bar->value(), std::min(7400, bar->maximum()));

        // A window in normal state keeps this layout when it is resized.
        w->showNormal();
        // The rectangles compared below were copied while the window was maximised, so equality
        // shows that neither the change of state nor the new size moved the views.
        w->resize(640, 520);
        QCOMPARE(Widget(*w, "Image1")->geometry(), image1);
        QCOMPARE(Widget(*w, "Image3")->geometry(), image3);
    }

    // The numbers of the physics table, read where the user reads them.
    void photonNumbersInTheLabels_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("energy");
        QTest::addColumn<QString>("wavelength");
        // The circular energies follow 13.6058 eV * (1/a² - 1/b²) for the levels a < b. For 1 -> 2
        // that is 13.6058 * 0.75 = 10.20435.
        QTest::addRow("1 -> 2") << Steps("up") << "10.20435 eV"
                                << "1215.023 Å";
        // Co-motion of the nucleus lowers the energy by about 0.054 percent and lengthens the
        // wavelength by the same share. This row and the next must agree, so switching the option
        // has to refresh labels that are already shown.
        QTest::addRow("1 -> 2 with co-motion") << Steps("comotion up") << "10.19880 eV"
                                               << "1215.684 Å";
        QTest::addRow("co-motion after the choice") << Steps("up comotion") << "10.19880 eV"
                                                    << "1215.684 Å";
        // The photon step makes 2 the current level, so the second step up chooses 2 -> 3: 13.6058
        // * (1/4 - 1/9) = 1.88970.
        QTest::addRow("2 -> 3") << Steps("up photon up") << "1.88970 eV"
                                << "6561.122 Å";
        // Emission shows the same positive numbers as the absorption in the row above, not a
        // negative energy.
        QTest::addRow("3 -> 2, emission") << Steps("up up photon down") << "1.88970 eV"
                                          << "6561.122 Å";
        // Five steps reach n' = 6 and the sixth checks Ion. The full 13.60580 eV must come out
        // just as when the box is checked directly in the next row.
        QTest::addRow("1 -> ionised") << Steps("up up up up up up") << "13.60580 eV"
                                      << "911.267 Å";
        QTest::addRow("1 -> ionised by the box") << Steps("ion") << "13.60580 eV"
                                                 << "911.267 Å";
        QTest::addRow("elliptic (1,1) -> (2,1)")
            << Steps("sommerfeld up") << "10.20448 eV" << QString();
        // After the flight n = n' = 2, and lup alone makes the difference, so the energy is tiny
        // and is shown with an exponent. The leading blank is part of the label's text.
        QTest::addRow("elliptic (2,1) -> (2,2)")
            << Steps("sommerfeld up photon lup") << " 4.5E-0005 eV"
            << " 2.7E+0008 Å";
        QTest::addRow("elliptic (2,2) -> (2,1)")
            << Steps("sommerfeld up lup photon ldown") << " 4.5E-0005 eV"
            << " 2.7E+0008 Å";
    }
    void photonNumbersInTheLabels() {
        QFETCH(QStringList, steps);
        QFETCH(QString, energy);
        QFETCH(QString, wavelength);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, steps);
        QCOMPARE(TextOf(*w, "Label6"), energy);
        // Rows without a wavelength of the physics table leave it unchecked.
        if (!wavelength.isEmpty()) QCOMPARE(TextOf(*w, "Label5"), wavelength);
        // A screen reader hears each number with what it is, and the orbit view tells both.
        const QString spoken = QStringLiteral("Photon energy: ") + energy.trimmed();
        // The spoken name uses the trimmed energy, so the leading blank of the small values must
        // not reach the screen reader.
        QCOMPARE(Widget(*w, "Label6")->accessibleName(), spoken);
        // Just the beginning is compared, because some rows give no wavelength to compare with.
        QVERIFY(Widget(*w, "Label5")->accessibleName().startsWith(QLatin1String("Photon wavelength: ")));
        QVERIFY2(Widget(*w, "Image1")->accessibleDescription().contains(spoken),
                 qPrintable(Widget(*w, "Image1")->accessibleDescription()));
        QCOMPARE(Widget(*w, "GroupBox2")->accessibleName(), QStringLiteral("Information about the photon"));
        QVERIFY(PhotonEnabled(*w));
    }

    // The arrows, the box and the fields as the edge cases of the state panel list them.
    void entryCascades() {
        auto w = StartedWindow();
        QVERIFY(w);
        auto* edit4 = Control<platform::EditField>(*w, "Edit4");
        auto* ion = Control<QCheckBox>(*w, "CheckBox1");

        // From n' = 6 the up arrow checks "Ion" and shows the infinity sign; down gives 6.
        Do(*w, Steps("up up up up up"));
        // The start is n' = 1, so five steps reach 6, the last level before ionisation.
        QCOMPARE(edit4->text(), QStringLiteral("6"));
        Do(*w, Steps("up"));
        QVERIFY(ion->isChecked());
        QCOMPARE(edit4->text(), QStringLiteral("∞"));
        // The infinity sign is drawn larger than the digits, 17 pixels against 13, and the size
        // has to go back when a number returns.
        QCOMPARE(edit4->font().pixelSize(), 17);
        // An ionised electron has no l' to choose.
        QVERIFY(!Widget(*w, "SpinButton2")->isEnabled());
        // The infinity sign is the upper end: a further step up leaves both text and box as they
        // are.
        Do(*w, Steps("up"));
        QCOMPARE(edit4->text(), QStringLiteral("∞"));
        Do(*w, Steps("down"));
        QVERIFY(!ion->isChecked());
        QCOMPARE(edit4->text(), QStringLiteral("6"));
        QCOMPARE(edit4->font().pixelSize(), 13);

        // Typing enables the button without new labels.
        Do(*w, Steps("down down down"));
        // Three steps down from 6 give n' = 3. The energy for 3 is kept to show that typing 2
        // leaves the label unchanged, although the button already answers to the typed number.
        const QString shownFor3 = TextOf(*w, "Label6");
        QVERIFY(!shownFor3.isEmpty());
        TypeInto(*w, "Edit4", QStringLiteral("2"));
        QVERIFY(PhotonEnabled(*w));
        QCOMPARE(TextOf(*w, "Label6"), shownFor3);
        // 1 is the current level, so the typed text must disable the button again.
        TypeInto(*w, "Edit4", QStringLiteral("1"));
        QVERIFY(!PhotonEnabled(*w));

        // After reaching n = 6 the box disappears; after any other transition it is back.
        Do(*w, Steps("up up up up up photon"));
        QCOMPARE(w->State().CurrentN, 6);
        QVERIFY(!ion->isVisible());
        // The step down chooses 5, and leaving n = 6 brings the box back.
        Do(*w, Steps("down photon"));
        QVERIFY(ion->isVisible());
    }

    void selectionRuleGatesThePhoton() {
        auto w = StartedWindow();
        QVERIFY(w);
        // The first flight ends before the rule is switched on, so it may keep l at 0. The last
        // step chooses n' = 3 with l' unchanged, the case that the rule forbids.
        Do(*w, Steps("sommerfeld up photon rule up"));
        QCOMPARE(w->State().CurrentN, 2);
        QCOMPARE(w->State().CurrentK, 1);
        // (2, 1) -> (3, 1) keeps l: forbidden; (3, 2) changes it by one.
        QVERIFY(!PhotonEnabled(*w));
        QCOMPARE(TextOf(*w, "Label6"), QString());
        Do(*w, Steps("lup"));
        QVERIFY(PhotonEnabled(*w));
        // The state counts k from 1 while the field shows l = k - 1, so k' = 2 is read as 1.
        QCOMPARE(TextOf(*w, "Edit5"), QStringLiteral("1"));
        // Ionisation is always allowed.
        Do(*w, Steps("ldown ion"));
        QVERIFY(PhotonEnabled(*w));
        QCOMPARE(
            TextOf(*w, "statuslabel"),
            QStringLiteral("State: Rules of Selection: on - Rotation of nucleus is disregarded"));
    }

    // Typed n' and l' outside the model keep the button disabled and never reach the energy,
    // the orbit or the colours: not even a launch called directly starts anything.
    void typedStatesOutsideTheModel_data() {
        // typed is refused while it stands in the field; afterExit is what remains once the focus
        // has left. enabledAfterExit tells whether that limited state differs from the current n =
        // 1, l = 0.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterExit");
        QTest::addColumn<bool>("enabledAfterExit");
        QTest::addRow("n' 9, circular") << QStringList() << "Edit4"
                                        << "9"
                                        << "6" << true;
        QTest::addRow("n' 7 without Ion") << QStringList() << "Edit4"
                                          << "7"
                                          << "6" << true;
        // The lower limit is n' = 1, which is the current level, so the button stays disabled.
        // Numbers that are too large end at 6 and enable it.
        QTest::addRow("n' -3") << QStringList() << "Edit4"
                               << "-3"
                               << "1" << false;
        // Larger than a 32-bit integer can hold; it must still end at the upper limit and not wrap
        // round to a small or negative level.
        QTest::addRow("n' huge") << QStringList() << "Edit4"
                                 << "99999999999"
                                 << "6" << true;
        QTest::addRow("n' letters") << QStringList() << "Edit4"
                                    << "x"
                                    << "1" << false;
        QTest::addRow("l' -4, elliptic") << Steps("sommerfeld up") << "Edit5"
                                         << "-4"
                                         << "0" << true;
        // n' is 2 here, so l' is cut down to n' - 1 = 1.
        QTest::addRow("l' above n'") << Steps("sommerfeld up") << "Edit5"
                                     << "5"
                                     << "1" << true;
        // As a hexadecimal number this is the largest signed 32-bit value, so k' = l' + 1 would
        // overflow. With n' = 1 the one l' possible is 0, which is the current state, hence the
        // disabled button.
        QTest::addRow("l' $7FFFFFFF") << Steps("sommerfeld") << "Edit5"
                                      << "$7FFFFFFF"
                                      << "0" << false;
    }
    void typedStatesOutsideTheModel() {
        QFETCH(QStringList, before);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, afterExit);
        QFETCH(bool, enabledAfterExit);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, before);
        // Kept in a variable because the char pointers passed below point into this array.
        const QByteArray name = field.toLatin1();
        TypeInto(*w, name.constData(), typed);
        QVERIFY(!PhotonEnabled(*w));
        // Calls the slot directly, past the disabled button, to show that the launch itself also
        // refuses the state.
        w->PhotonClick();
        QVERIFY(!w->Flight().InFlight);
        QCOMPARE(w->State().CurrentN, 1);
        for (int tick = 0; tick < 3; ++tick)
            w->Timer1Timer();
        // After three ticks of the animation the electron must still lie inside the client; a
        // refused state that reached the orbit could place it elsewhere.
        QVERIFY(w->Client()->rect().contains(Widget(*w, "Elektron")->geometry()));

        // Leaving the field limits it.
        Widget(*w, "Edit2")->setFocus(Qt::TabFocusReason);
        // Moving the focus to Edit2 makes the field limit its text, and the button is judged anew
        // from the limited state.
        QCOMPARE(TextOf(*w, name.constData()), afterExit);
        QCOMPARE(PhotonEnabled(*w), enabledAfterExit);
        const OrbitState& s = w->State();
        // This holds for every row: n' from 1 to 6, and k' from 1 to n', which is l' from 0 to n'
        // - 1.
        QVERIFY(s.NewN >= 1 && s.NewN <= 6 && s.NewK >= 1 && s.NewK <= s.NewN);
    }

    // Elliptic model, n = n' = 2: l' changed with its arrows while n' still has the focus; the
    // click on Photon leaves n' first, and the launch still happens.
    void sameShellLaunchFromTheNewNField() {
        auto w = StartedWindow();
        QVERIFY(w);
        // Ends at n = n' = 2 with k = 1, so from here a change of l' is the only thing that can
        // make a transition.
        Do(*w, {"sommerfeld", "up", "photon"});
        QCOMPARE(w->State().CurrentN, 2);
        QCOMPARE(w->State().CurrentK, 1);
        Widget(*w, "Edit4")->setFocus(Qt::MouseFocusReason);
        Do(*w, {"lup"});
        QVERIFY(PhotonEnabled(*w));
        // A real mouse click is sent, not PhotonClick, so that the focus handling takes part.
        // Limiting the unchanged n' = 2 on the way must not reset the chosen l' = 1, or nothing
        // would be left to launch.
        QTest::mouseClick(Control<QToolButton>(*w, "Photon"), Qt::LeftButton);
        QVERIFY(w->Flight().InFlight);
    }

    void modelSwitches() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("sommerfeld"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Atomic Model of Tamrin-Sommerfeld"));
        for (const char* shown : {"Edit1", "Label7", "Edit5", "Label8", "SpinButton2"})
            QVERIFY2(Widget(*w, shown)->isVisible(), shown);
        QAction* rule = Item(*w, "Auswahlregeln1");
        QVERIFY(rule->isVisible());
        // The item is put back into the Options menu and not merely made visible.
        QCOMPARE(MenuHolding(*w, rule)->objectName(), QStringLiteral("Optionen1"));
        QVERIFY(Item(*w, "Sommerfeld1")->isChecked() && !Item(*w, "Tamrin1")->isChecked());

        // The orbits stay circles until l' changes: (3, 3) after the switch.
        Do(*w, Steps("up up photon"));
        QCOMPARE(w->State().CurrentK, 1);
        Do(*w, Steps("rule comotion"));
        QCOMPARE(TextOf(*w, "statuslabel"),
                 QStringLiteral("State: Rules of Selection: on - Rotation of nucleus is taken "
                                "into consideration"));

        // Back to circles: k := n, the rule is off and its item out of the menu.
        Do(*w, Steps("tamrin"));
        // k was 1 at n = 3 before the switch and must now be 3, since a circle needs k = n. The
        // chosen state follows the same rule, so n' and k' agree too.
        QCOMPARE(w->State().CurrentK, 3);
        QCOMPARE(w->State().NewK, w->State().NewN);
        QVERIFY(!rule->isChecked() && !rule->isVisible());
        QCOMPARE(MenuHolding(*w, rule), nullptr);
        // Leaving the elliptic model resets the rule but keeps the co-motion of the nucleus, which
        // applies to both models.
        QCOMPARE(TextOf(*w, "statuslabel"),
                 QStringLiteral("State: Rules of Selection: off - Rotation of nucleus is taken "
                                "into consideration"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Atomic Model of Tamrin"));
    }

    void menuEntries() {
        auto w = StartedWindow();
        QVERIFY(w);
        // Empty braces mean that the entry must have no shortcut. A null menu stands for an action
        // that lies in no menu and is reached by its key.
        const struct {
            const char* name;
            const char* caption;
            const char* menu;
            QKeySequence shortcut;
        } entries[] = {
            {"Druckereinrichten1", "&Setup Printer...", "Datei1", {}},
            {"Drucken1", "&Print", "Datei1", {}},
            {"SavePictureItem", "Sa&ve picture as...", "Datei1",
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {"ExportLinesItem", "E&xport lines of the series (CSV)...", "Datei1", {}},
            {"Beenden1", "&Close", "Datei1", QKeySequence(Qt::ALT | Qt::Key_F4)},
            {"CopyPictureItem", "&Copy picture", "EditMenu", QKeySequence(QKeySequence::Copy)},
            {"Tamrin1", "&Tamrin", "Modell1", {}},
            {"Sommerfeld1", "&Sommerfeld", "Modell1", {}},
            {"Lyman1", "&1 Lyman ...", "Serie1", {}},
            {"Balmer1", "&2 Balmer ...", "Serie1", {}},
            {"Paschen1", "&3 Paschen ...", "Serie1", {}},
            {"Brackett1", "&4 Brackett ...", "Serie1", {}},
            {"Pfund1", "&5 Pfund ...", "Serie1", {}},
            {"MitbewegungdesKerns1", "Rotation of &nucleus", "Optionen1", {}},
            {"Stopuhr1", "&Stopwatch", "Optionen1", {}},
            {"About1", "&Info...", "Hilfe2", {}},
            {"Hilfe1", "Hilfe", nullptr, QKeySequence(Qt::Key_F1)},
            {"Repetitorium1", "&Repetitorium", nullptr, QKeySequence(Qt::CTRL | Qt::Key_F1)},
        };
        for (const auto& e : entries) {
            // Checked before the first use, as a misspelt or removed name would otherwise end in a
            // null pointer.
            QAction* item = Item(*w, e.name);
            QVERIFY2(item, e.name);
            QCOMPARE(item->text(), QString::fromUtf8(e.caption));
            QCOMPARE(item->shortcut(), e.shortcut);
            QMenu* menu = MenuHolding(*w, item);
            // Without a menu both sides are empty strings: fromLatin1 turns a null pointer into a
            // null QString.
            QCOMPARE(menu ? menu->objectName() : QString(), QString::fromLatin1(e.menu));
        }
        const QStringList menus = {QStringLiteral("&File"), QStringLiteral("&Edit"),
                                   QStringLiteral("&Model"),
                                   QStringLiteral("&Series"), QStringLiteral("&Options"),
                                   QStringLiteral("&?")};
        QStringList captions;
        // The captions are collected in the order of the bar, so the comparison fixes the order of
        // the menus as well as their names.
        for (QAction* action : w->menuBar()->actions())
            captions << action->text();
        QCOMPARE(captions, menus);
        // The rule item is left out of the table because it lies in no menu until the elliptic
        // model is chosen.
        Do(*w, Steps("sommerfeld"));
        QCOMPARE(Item(*w, "Auswahlregeln1")->text(), QStringLiteral("&Rule l'=l±1"));
    }

    // The series items: only the chosen one checked, the term view's range follows it.
    void seriesItems() {
        auto w = StartedWindow();
        QVERIFY(w);
        auto* bar = Control<QScrollBar>(*w, "ScrollBar1");
        const char* items[] = {"Lyman1", "Balmer1", "Paschen1", "Brackett1", "Pfund1"};
        // Counts down from 5 because series 1 is already checked at the start; this way every
        // trigger is a real change, and the last one returns to the first series.
        for (int s = 5; s >= 1; --s) {
            Item(*w, items[s - 1])->trigger();
            QCOMPARE(w->SeriesLevel(), s);
            // Each series moves the lower end of the range by 70: series 5 gives 280, series 1
            // gives 0.
            QCOMPARE(bar->minimum(), 70 * (s - 1));
            // When the minimum rises above the old position, the bar has to move up with it.
            QVERIFY(bar->value() >= bar->minimum());
            for (int other = 1; other <= 5; ++other)
                QCOMPARE(Item(*w, items[other - 1])->isChecked(), other == s);
        }
    }

    // F1 and Ctrl+F1 open their pages although no menu shows their entries.
    void helpKeys_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("page");
        QTest::addRow("F1") << int(Qt::NoModifier) << "Tamrin.HLP";
        QTest::addRow("Ctrl+F1") << int(Qt::ControlModifier) << "Vasmeri.HLP";
    }
    void helpKeys() {
        QFETCH(int, modifiers);
        QFETCH(QString, page);
        auto w = StartedWindow();
        QVERIFY(w);
        int boxes = 0;
        // Replaces the hook from init() with one that counts, so a message shown instead of the
        // page is noticed.
        platform::SetMessageHook([&](platform::MessageKind, const QString&, const QString&) {
            ++boxes;
            return platform::MessageAnswer::Ok;
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
        platform::HelpWindow* viewer = nullptr;
        // Searches the top-level windows again on every retry until a visible help window shows
        // the expected file. The assignment inside the macro keeps the window that was found for
        // the checks below.
        QTRY_VERIFY((viewer = [&]() -> platform::HelpWindow* {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* help = qobject_cast<platform::HelpWindow*>(top);
                    help && help->isVisible() && help->FilePath().endsWith(page))
                    return help;
            return nullptr;
        }()));
        QCOMPARE(boxes, 0);
        if (page == QLatin1String("Tamrin.HLP"))
            QVERIFY(viewer->Browser()->toPlainText().contains(QStringLiteral("Tamrin")));
        // The viewer is a top-level window of its own, so it is closed here and does not stay open
        // during the next row.
        viewer->close();
    }

    void informationBox() {
        auto w = StartedWindow();
        QVERIFY(w);
        TAboutBox* box = w->AboutBox();
        QStringList seen;
        // Queued before the trigger, because the modal box holds trigger() until it is closed. The
        // lambda runs inside the box's event loop, reads the texts and closes it with Escape;
        // without that the test would hang.
        QTimer::singleShot(0, box, [&] {
            seen << box->windowTitle()
                 << box->findChild<QLabel*>(QStringLiteral("ProductName"))->text()
                 << box->findChild<QLabel*>(QStringLiteral("Version"))->text()
                 << box->findChild<QLabel*>(QStringLiteral("Comments"))->text();
            seen << (box->isModal() ? QStringLiteral("modal") : QStringLiteral("modeless"));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        Item(*w, "About1")->trigger();
        // If the box did not open modally, the lambda would not have run yet and the list would
        // still be empty here.
        QCOMPARE(seen, (QStringList{QStringLiteral("Informationen"), QStringLiteral("Tamrin"),
                                    QStringLiteral("Version 1.1"),
                                    QStringLiteral("A program for understanding the atomic "
                                                   "model of Tamrin "),
                                    QStringLiteral("modal")}));
        QVERIFY(!box->isVisible());
        // The box still exists after closing and is merely hidden, so its icon can be read now.
        QVERIFY(!box->findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
    }

    // "&Close" releases both bitmaps and closes the window; late calls find nothing to draw.
    void closeReleasesTheBitmaps() {
        auto w = StartedWindow();
        QVERIFY(w);
        // Shows that there was a bitmap to release; otherwise the zero widths below would prove
        // nothing.
        QVERIFY(w->SpectrumBitmap().Width() > 0);
        Item(*w, "Beenden1")->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->TermBitmap().Width(), 0);
        QCOMPARE(w->SpectrumBitmap().Width(), 0);
        // Scrolling and timer ticks can still arrive after the close. They are called directly
        // here, and the test passes when all four return without touching the released bitmaps.
        w->ScrollBar1Change();
        w->ScrollBar2Change();
        w->Timer1Timer();
        w->Timer2Timer();
    }
};

// Supplies main() with a QApplication, which the widgets need; the moc output for the class above
// has to be included in this same source file.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
