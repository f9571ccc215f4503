// Tests of what a screen reader finds in Lumora's windows: a name for every control it can use,
// names that tell look-alike controls apart, and nothing hidden on show.
#include "MainFormFixture.h"
#include "PictureBox.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Kugel.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/About.h"
#include "lumora/ui/Psifkt.h"
#include "lumora/ui/Teilche2.h"
#include "lumora/ui/Teilchen.h"
#include "Accessibility.h"
#include "Services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace lumora;

namespace {

using main_form_test::Find;
using main_form_test::MakeForm;

// Gives the name the widget's accessible interface reports. A widget without an interface gives an
// empty string, so a comparison with a real name fails instead of reading through a null pointer.
QString Spoken(QWidget* widget) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    return node ? node->text(QAccessible::Name) : QString();
}

QString Join(const QStringList& list) {
    return list.join(QStringLiteral("; "));
}

} // namespace

// Each test makes its own form, so a state or unit changed in one test is not carried over in the
// form of the next. Qt Test calls init and cleanup around every test function, and around every
// row of the data-driven one.
class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void init() { main_form_test::AnswerBoxesWithOk(); }
    // Runs also after a check has ended its test early, so the hook is emptied either way.
    void cleanup() { platform::SetMessageHook({}); }

    void everyWindowNamesEveryControl_data() {
        QTest::addColumn<QString>("window");
        // Each string is both the row's tag and its data, and the test reads it as an instruction:
        // a Form4 prefix selects that window and its suffix the view, MainForm means the form
        // itself, and the others are object names to look up.
        for (const char* window : {"MainForm", "BtnBottomDlg", "KernteilchenDlg", "AboutBox",
                                   "Form4 with picture", "Form4 with text"})
            QTest::addRow("%s", window) << window;
    }
    void everyWindowNamesEveryControl() {
        QFETCH(QString, window);
        auto form = MakeForm();
        QVERIFY(form);
        // Called directly, so the test need not wait for a timer to fire.
        form->Timer1Timer();
        QWidget* root = form.get();
        if (window.startsWith(QLatin1String("Form4"))) {
            if (window.endsWith(QLatin1String("text"))) {
                // The state is changed before UpdateFormula is called, and the visible text field
                // then proves that this row examines the text view and not the picture a second
                // time.
                form->State().QuantumN = 5;
                form->Form4()->UpdateFormula();
                QVERIFY(form->Form4()->findChild<QPlainTextEdit*>()->isVisible());
            }
            root = form->Form4();
        } else if (window != QLatin1String("MainForm")) {
            // The lookup is by object name, so the row strings must match the names the dialogs
            // carry.
            root = form->findChild<QWidget*>(window);
            root->show();
            QVERIFY(QTest::qWaitForWindowExposed(root));
        }
        // The faults come back as a list and are joined into one message, so a failing row shows
        // them together.
        const QStringList faults = platform::AccessibilityFaults(root);
        QVERIFY2(faults.isEmpty(), qPrintable(Join(faults)));
    }

    // Controls that look alike or are pictures say what they are.
    void namesSayWhatTheControlIs() {
        auto form = MakeForm();
        QVERIFY(form);
        // Edit4 and ScrollBar1 are expected to share one name. It ends in a0 here because the
        // length unit is changed only further down.
        const struct {
            const char* name;
            const char* spoken;
        } controls[] = {
            {"RadioGroup1Item0", "R"},
            {"RadioGroup1Item1", "R squared"},
            {"RadioGroup1Item2", "r squared R squared"},
            {"Button1", "Redraw all windows"},
            {"SpinButton1Up", "Increase n"},
            {"SpinButton2Down", "Decrease l"},
            {"SpinButton3Up", "Increase m"},
            {"Edit4", "Size of the coordinate systems in a0"},
            {"ScrollBar1", "Size of the coordinate systems in a0"},
        };
        for (const auto& c : controls)
            QCOMPARE(Spoken(Find<QWidget>(*form, c.name)), QString::fromUtf8(c.spoken));

        // The quantum fields are their labels' buddies, and each names its number.
        const struct {
            const char* label;
            const char* field;
            const char* letter;
        } strips[] = {{"Label3", "Edit1", "n"}, {"Label4", "Edit2", "l"}, {"Label5", "Edit3", "m"}};
        for (const auto& strip : strips) {
            auto* field = Find<QLineEdit>(*form, strip.field);
            QCOMPARE(Find<QLabel>(*form, strip.label)->buddy(), field);
            // The comma belongs to the check: the letter alone would also accept some other name
            // that happens to begin with it. Edit1, for example, must start with "n,".
            QVERIFY2(Spoken(field).startsWith(QString::fromLatin1(strip.letter) + QLatin1Char(',')),
                     qPrintable(Spoken(field)));
        }
        // The superscripts only draw what the radio items say: no reader offers them as
        // fields, nor reads a bare "2".
        for (const char* superscript : {"Edit7", "Edit8", "Edit9"}) {
            QAccessibleInterface* node =
                QAccessible::queryAccessibleInterface(Find<QWidget>(*form, superscript));
            QVERIFY(node);
            QCOMPARE(node->role(), QAccessible::StaticText);
            QVERIFY(node->state().invisible);
            QVERIFY(!node->text(QAccessible::Name).contains(QLatin1Char('2')));
        }

        // The size names follow the length unit.
        Find<QAction>(*form, "Myon1")->trigger();
        QCOMPARE(Spoken(Find<QWidget>(*form, "Edit4")),
                 QStringLiteral("Size of the coordinate systems in r0"));

        // The formula picture names the state it shows.
        form->Timer1Timer();
        QCOMPARE(Spoken(form->Form4()->findChild<QLabel*>(QStringLiteral("Image1"))),
                 QStringLiteral("Formula of psi(1,0,0)"));
    }

    // Each picture is named by its caption and says what it shows, anew with every drawing.
    void picturesSayWhatTheyShow() {
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        // One full redraw: a tick, the click on the redraw button and another tick. Descriptions
        // are compared only after this has run, since they are renewed with the drawing.
        const auto describe = [&form] {
            form->Timer1Timer();
            Find<QPushButton>(*form, "Button1")->click();
            form->Timer1Timer();
        };
        describe();
        QCOMPARE(form->Form1()->Image1()->accessibleName(), form->Form1()->windowTitle());
        QCOMPARE(form->Form1()->Image1()->accessibleDescription(),
                 QStringLiteral("Dot picture of 1s, m = 0, electron around a proton"));
        // Entering n, then l, then m keeps each state on the way within l < n and |m| <= l. From
        // 1,0,0 it goes through 3,0,0 and 3,2,0 to 3,2,-1.
        Find<QLineEdit>(*form, "Edit1")->setText(QStringLiteral("3"));
        Find<QLineEdit>(*form, "Edit2")->setText(QStringLiteral("2"));
        Find<QLineEdit>(*form, "Edit3")->setText(QStringLiteral("-1"));
        Find<QAction>(*form, "Myon1")->trigger();
        describe();
        // The description spells l as its orbital letter, so n = 3 with l = 2 reads 3d, as n = 1
        // with l = 0 read 1s above. The particle follows the Myon1 action.
        QCOMPARE(form->Form1()->Image1()->accessibleDescription(),
                 QStringLiteral("Dot picture of 3d, m = -1, muon around a proton"));
        QCOMPARE(form->Form3()->Image1()->accessibleDescription(),
                 QStringLiteral("Colour picture of 3d, m = -1, muon around a proton"));
        QCOMPARE(form->Form6()->Image1()->accessibleName(), form->Form6()->windowTitle());
    }

    // Entries that no menu shows are nowhere in the tree, and they are enabled for their keys.
    void hiddenEntriesAreNotExposed() {
        auto form = MakeForm();
        QVERIFY(form);
        // The tree is taken once as a flat list, and each entry is checked by object name and also
        // by its spoken text.
        const QList<platform::AccessibleEntry> tree = platform::AccessibleTree(form.get());
        for (const platform::AccessibleEntry& entry : tree) {
            for (const char* hidden :
                 {"WindowArrangeItem", "Programmbedienung1", "Quantenmechanik1"})
                QVERIFY2(entry.objectName != QLatin1String(hidden), hidden);
            QVERIFY2(!entry.name.contains(QLatin1String("Arrange Icons")), qPrintable(entry.name));
        }
        // A disabled QAction does not react to its shortcut, so taking these entries off the menus
        // by disabling them would also lose their keys.
        for (const char* hidden : {"WindowArrangeItem", "Programmbedienung1", "Quantenmechanik1"})
            QVERIFY2(Find<QAction>(*form, hidden)->isEnabled(), hidden);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc file has to be included after
// it for the test to link.
QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
