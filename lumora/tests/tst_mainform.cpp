// Tests of Lumora's main window: start texts, the state handlers and the redraw cycle.
#include "MainFormFixture.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Kugel.h"
#include "lumora/ui/MainForm.h"
#include "lumora/ui/PictureWindow.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/Radial.h"
#include "Printing.h"
#include "Services.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace lumora;

namespace {

using main_form_test::Find;
using main_form_test::MakeForm;

// A line edit is tried before a label. An unknown name gives a text such as "<missing Edit1>", so
// the comparison fails with the name in its message and no null pointer is dereferenced.
QString Text(TMainForm& form, const char* name) {
    if (auto* edit = Find<QLineEdit>(form, name)) return edit->text();
    if (auto* label = Find<QLabel>(form, name)) return label->text();
    return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// Commits a value as the user would by typing it and leaving the field.
void Commit(TMainForm& form, const char* field, const QString& text) {
    // The focus has to enter the field and leave it again, because the range check runs in the
    // field's exit handler. Edit4 serves as the place to go, so it cannot itself be the field
    // committed here. Callers that set several quantum numbers commit n, then l, then m: the limit
    // of l comes from n and that of m from l.
    auto* edit = Find<QLineEdit>(form, field);
    edit->setFocus();
    edit->setText(text);
    Find<QLineEdit>(form, "Edit4")->setFocus();
}

// Leaves the focus in the field, so unlike Commit it does not run the exit handler; tests use it
// to look at a value that has not been corrected yet.
void TypeInto(TMainForm& form, const char* field, const QString& text) {
    auto* edit = Find<QLineEdit>(form, field);
    edit->setFocus();
    // Focus may arrive only after events are processed, so this waits for it. A failure returns
    // from this helper alone and the calling test runs on.
    QTRY_VERIFY(edit->hasFocus());
    // With the old text selected, the first key replaces it; without this "25" would be added to
    // the "1" already in the field.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The permission RedrawEnabled is not among these flags: after a finished cycle the tests expect
// this to be false while RedrawEnabled is true.
bool AnyFlag(const AtomState& s) {
    return s.AnyRedrawFlag();
}

// Records the status label's text and colour every time it is painted.
class StatusRecorder : public QObject {
public:
    // The recorder is its own event filter on the label. Tests create it after the form, so it is
    // destroyed first, and Qt then drops the filter.
    explicit StatusRecorder(QLabel* label) : label_(label) { label->installEventFilter(this); }
    // Texts and colours are appended in pairs, so one index serves both lists. Clearing one list
    // alone ends that pairing.
    QStringList texts;
    QList<QColor> colours;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Recording on paint rather than on a text change proves that the text reached the screen.
        // Repeated paints of the same text count once, so a change of colour alone adds no entry.
        if (watched == label_ && event->type() == QEvent::Paint &&
            (texts.isEmpty() || texts.last() != label_->text())) {
            texts << label_->text();
            colours << label_->palette().color(QPalette::WindowText);
        }
        // The event is passed on, otherwise the label would not paint itself.
        return false;
    }

private:
    QLabel* label_;
};

// The status texts are compared exactly, trailing blanks included, so expected texts state their
// number of blanks through this.
QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies rows for the slot of
// the same name, and init and cleanup surround each row. Tests share no form: each builds its own
// with MakeForm, so state set in one does not reach the next.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Messages are answered with Ok, so no test waits for a user. Tests that count or read
        // messages put their own hook over this one.
        platform::SetMessageHook([](platform::MessageKind, const QString&, const QString&) {
            return platform::MessageAnswer::Ok;
        });
    }
    void cleanup() {
        // The hooks are static and outlive a test, while some of them refer to its local
        // variables. Cleanup also runs when a check has failed and returned early, so a throwing
        // draw hook cannot reach the next test.
        platform::SetMessageHook({});
        PictureWindow::SetDrawHook({});
    }

    void startState() {
        auto form = MakeForm();
        QVERIFY(form);
        const struct {
            const char* name;
            const char* text;
        } texts[] = {
            {"Edit1", "1"},
            {"Edit2", "0"},
            {"Edit3", "0"},
            {"Label14", "1"},
            {"Label13", "S"},
            {"Label9", "Energy: -13.6eV"},
            {"Edit6", "a0 = 5.2947E-11 m"},
            {"Edit4", "3"},
            {"Edit5", "size [a0]:"},
            {"Label1", "State:"},
            {"Label7", ""},
        };
        // Some start texts differ from those the handlers write later: the energy has one decimal
        // here, "-13.6eV", but two after a change, and the size caption is "size [a0]:" here but
        // "Größe [r0]:" once the muon is chosen.
        for (const auto& expected : texts)
            QCOMPARE(Text(*form, expected.name), QString::fromUtf8(expected.text));
        // The start title has a blank after the arrow. The titles written when a particle is
        // chosen have none, so this form also tells that no particle has been selected yet.
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumora -> Proton - Elektron"));
        QCOMPARE(Find<QScrollBar>(*form, "ScrollBar1")->value(), 3);
        QVERIFY(Find<QCheckBox>(*form, "CheckBox1")->isChecked());
        QCOMPARE(form->RadialModeIndex(), 1);
        QVERIFY(Find<QAction>(*form, "Proton1")->isChecked());
        QVERIFY(Find<QAction>(*form, "Elektron1")->isChecked());
        QVERIFY(!Find<QAction>(*form, "Myon1")->isChecked());
        QCOMPARE(form->MdiArea()->subWindowList().size(), 6);

        // Start flags plus the resize flags of the windows: the first tick draws them all.
        AtomState& s = form->State();
        // These have to be read before the tick below, which draws the windows and clears the
        // flags.
        QVERIFY(s.RedrawDotIntensity && s.RedrawRadial && s.Redraw3D && s.RedrawSpherical &&
                s.RedrawFormula && s.RedrawColored);
        // The handler is called directly, so the check does not depend on when the timer fires.
        form->Timer1Timer();
        QCOMPARE(Text(*form, "Label1"), QStringLiteral("State: ready"));
        QVERIFY(!AnyFlag(s));
        QVERIFY(s.RedrawEnabled);
        QCOMPARE(form->Form6()->windowTitle(),
                 QStringLiteral("|Y(0,0)|^2: |Spherical Function|^2"));
    }

    // Every control at its place on its panel; a zero size leaves the size free.
    void controlPlaces() {
        // The coordinates of a group's contents share the group's own origin: Edit5 at x = 364
        // lies just inside GroupBox1, which starts at 359. That makes the bottoms of CheckBox1 and
        // GroupBox1 comparable below. The box ends at 1 + 84 - 1 = 84, so a check box starting at
        // 68 may be at most 16 pixels high.
        auto form = MakeForm();
        QVERIFY(form);
        const struct {
            const char* name;
            QRect place;
        } controls[] = {
            {"Label3", {4, 22, 0, 0}},          {"Edit1", {18, 20, 41, 25}},
            {"SpinButton1", {48, 20, 16, 25}},  {"Label4", {68, 22, 0, 0}},
            {"Edit2", {80, 20, 41, 25}},        {"SpinButton2", {108, 20, 16, 25}},
            {"Label5", {126, 22, 0, 0}},        {"Edit3", {144, 20, 41, 25}},
            {"SpinButton3", {172, 20, 16, 25}}, {"Label9", {4, 58, 0, 0}},
            {"Shape1", {276, 0, 1, 89}},        {"Shape2", {192, 0, 1, 89}},
            {"Shape3", {494, 0, 1, 89}},        {"Shape4", {352, 0, 1, 89}},
            {"Label2", {197, 4, 0, 0}},         {"Label6", {218, 16, 0, 0}},
            {"Label13", {240, 34, 0, 0}},       {"RadioGroup1", {285, 1, 63, 84}},
            {"Edit7", {320, 36, 0, 0}},         {"Edit8", {314, 56, 0, 0}},
            {"Edit9", {332, 56, 0, 0}},         {"GroupBox1", {359, 1, 128, 84}},
            {"Edit5", {364, 16, 73, 20}},       {"Edit4", {440, 15, 41, 22}},
            {"ScrollBar1", {362, 38, 120, 16}}, {"Edit6", {362, 54, 121, 17}},
            {"CheckBox1", {374, 68, 0, 0}},     {"Button1", {514, 10, 95, 69}},
            {"Label1", {310, 4, 0, 0}},         {"Label7", {2, 4, 0, 0}},
        };
        for (const auto& c : controls) {
            const QWidget* widget = Find<QWidget>(*form, c.name);
            QVERIFY2(widget, c.name);
            const QRect actual = widget->geometry();
            // The control's name is passed as the message because the source line is the same for
            // all rows and would not tell which one failed.
            QVERIFY2(actual.topLeft() == c.place.topLeft(), c.name);
            if (c.place.width() > 0) QVERIFY2(actual.size() == c.place.size(), c.name);
        }
        // The box stays clear of the group's bottom frame line.
        QVERIFY(Find<QWidget>(*form, "CheckBox1")->geometry().bottom() <
                Find<QWidget>(*form, "GroupBox1")->geometry().bottom());
        QCOMPARE(Find<QWidget>(*form, "Panel1")->height(), 89);
        QCOMPARE(Find<QWidget>(*form, "Panel2")->height(), 24);
    }

    void menuEntries() {
        auto form = MakeForm();
        QVERIFY(form);
        // An empty shortcut means that the action must have none, so a key added by accident fails
        // the comparison too.
        const struct {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
        } entries[] = {
            {"Druckereinrichten1", "&Setup Printer...", {}},
            {"Drucken1", "&Print", {}},
            {"FileExitItem", "&Close", QKeySequence(Qt::ALT | Qt::Key_F4)},
            {"Proton1", "&Proton", {}},
            {"Benutzerdefiniert2", "&User defined...", {}},
            {"Elektron1", "&Elektron", {}},
            {"Myon1", "&Myon", {}},
            {"Benutzerdefiniert1", "&User defined...", {}},
            {"NormalEinstellung1", "&All visible", {}},
            {"WindowCascadeItem", "&Cascade", {}},
            {"WindowTileItem", "&Tile", {}},
            {"WindowArrangeItem", "&Arrange Icons", {}},
            {"WindowMinimizeItem", "&Minimize All", {}},
            {"Programmbedienung1", "&Hilfe", QKeySequence(Qt::Key_F1)},
            {"Quantenmechanik1", "&Repetitorium", QKeySequence(Qt::CTRL | Qt::Key_F1)},
            {"HelpAboutItem", "&Info", {}},
        };
        for (const auto& entry : entries) {
            QAction* action = Find<QAction>(*form, entry.name);
            QVERIFY2(action, entry.name);
            QCOMPARE(action->text(), QString::fromLatin1(entry.caption));
            QCOMPARE(action->shortcut(), entry.shortcut);
        }
        // Hidden entries stand in no menu, so nothing lists them, and they are not disabled.
        for (const char* hidden : {"WindowArrangeItem", "Programmbedienung1", "Quantenmechanik1"}) {
            const QAction* action = Find<QAction>(*form, hidden);
            // An action can belong to a widget without standing in a menu. That is how a hidden
            // entry keeps its key: Qt needs the action enabled and attached to a widget for the
            // shortcut to work, hence the check of isEnabled as well.
            for (const QObject* owner : action->associatedObjects())
                QVERIFY2(!qobject_cast<const QMenu*>(owner), hidden);
            QVERIFY2(action->isEnabled(), hidden);
        }
        // Every entry of every menu has a mnemonic of its own within its menu.
        for (const QMenu* menu : form->findChildren<QMenu*>()) {
            // The set starts empty for each menu, so "&User defined..." may occur for both the
            // nucleus and the orbiting particle, as these stand in different menus.
            QSet<QChar> letters;
            for (const QAction* action : menu->actions()) {
                // Window list entries carry window titles, and separators have no caption, so
                // neither is held to the rule.
                if (action->isSeparator() || action->objectName().startsWith("WindowListItem"))
                    continue;
                // The ampersand must be followed by a character. In "&Setup Printer..." it is at 0
                // and the letter is "s"; lower case makes "S" and "s" collide, as they do on the
                // keyboard.
                const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
                QVERIFY2(amp >= 0 && amp + 1 < action->text().size(), qPrintable(action->text()));
                const QChar letter = action->text().at(amp + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
                letters.insert(letter);
            }
        }

        // The hidden help entries still answer their keys: a missing file is reported in a box.
        qputenv("ATOM_HELP_DIR", "/nonexistent-help-folder");
        QStringList boxes;
        // Takes the place of the hook from init to collect the texts. Their order follows the keys
        // pressed: F1 gives boxes[0], Ctrl+F1 gives boxes[1].
        platform::SetMessageHook([&](platform::MessageKind, const QString&, const QString& text) {
            boxes << text;
            return platform::MessageAnswer::Ok;
        });
        QTest::keyClick(form.get(), Qt::Key_F1);
        QTest::keyClick(form.get(), Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes[0].contains(QStringLiteral("Lumora.HLP")));
        QVERIFY(boxes[1].contains(QStringLiteral("Vasmeri.HLP")));
    }

    // The modes differ in the number of blanks that end the radial status text: 9 for R^2, which
    // is the mode at start, and 20 for the other two.
    void cycleStatusTexts_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("radialBlanks");
        QTest::addRow("R") << 0 << 20;
        QTest::addRow("R^2") << 1 << 9;
        QTest::addRow("r^2 R^2") << 2 << 20;
    }
    void cycleStatusTexts() {
        QFETCH(int, mode);
        QFETCH(int, radialBlanks);
        auto form = MakeForm();
        QVERIFY(form);
        form->SetRadialModeIndex(mode);
        StatusRecorder recorder(Find<QLabel>(*form, "Label1"));
        // The whole cycle runs before this returns, so the recorder holds all its steps
        // afterwards.
        form->Button1Click();
        const QStringList expected = {
            QStringLiteral("State: calculating.. "),
            QStringLiteral("State: Calculating Dot Intensity "),
            QStringLiteral("State: Calculating Colored Representation") + Blanks(24),
            QStringLiteral("State: Calculating 3-D Wave Function") + Blanks(21),
            QStringLiteral("State: Calculating Spherical Function") + Blanks(7),
            QStringLiteral("State: Calculating Radial Function") + Blanks(radialBlanks),
        };
        // Each step is on screen, in red, before its drawing starts; "State: ready" may follow.
        QCOMPARE(recorder.texts.mid(0, expected.size()), expected);
        // The comparison above has proved that at least six texts, and with them six colours, were
        // recorded, so the index stays in range.
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(recorder.colours[i], QColor(Qt::red));
        // One more entry is allowed for "State: ready", whose paint may or may not happen before
        // the handler returns. Any further step would exceed the limit. For the same reason the
        // final text is read from the label, not from the recorder.
        QVERIFY(recorder.texts.size() <= expected.size() + 1);
        QCOMPARE(Text(*form, "Label1"), QStringLiteral("State: ready"));
        QCOMPARE(Find<QLabel>(*form, "Label1")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        QVERIFY(!platform::HourglassShown());
        QVERIFY(!AnyFlag(form->State()));
        QVERIFY(form->State().RedrawEnabled);
        // The radial window's drawing names its mode in English.
        const char* captions[] = {"R(n,l): Radial Function", "R(n,l)^2 : Radial Function^2",
                                  "r^2*R(n,l)^2: r^2*Radial Function^2"};
        QCOMPARE(form->Form5()->windowTitle(), QString::fromLatin1(captions[mode]));
    }

    void timerRunsOnlyWhenEnabledAndFlagged() {
        auto form = MakeForm();
        QVERIFY(form);
        // Clears the flags set at start, so that the next tick really finds nothing to do.
        form->Timer1Timer();
        StatusRecorder recorder(Find<QLabel>(*form, "Label1"));
        form->Timer1Timer(); // nothing flagged
        form->State().RedrawRadial = true;
        form->State().RedrawEnabled = false;
        form->Timer1Timer(); // a cycle is marked as running
        QVERIFY(recorder.texts.isEmpty());
        // The refused tick must have left RedrawRadial set: giving back the permission is enough
        // for the next tick to draw.
        form->State().RedrawEnabled = true;
        form->Timer1Timer();
        QVERIFY(!recorder.texts.isEmpty());
        QVERIFY(!form->State().RedrawRadial);
    }

    void failedStepKeepsFlagsAndStopsTimer() {
        auto form = MakeForm();
        QVERIFY(form);
        int errors = 0;
        platform::SetMessageHook([&](platform::MessageKind kind, const QString&, const QString&) {
            if (kind == platform::MessageKind::Error) ++errors;
            return platform::MessageAnswer::Ok;
        });
        // The draw hook receives the number of the window about to be drawn. Window 2 is the 3-D
        // view, the third drawing step, so two windows have been drawn by the time it throws.
        PictureWindow::SetDrawHook([](int window) {
            if (window == 2) throw std::runtime_error("3-D drawing failed");
        });
        form->Button1Click();
        QCOMPARE(errors, 1);
        const QString failedStep =
            QStringLiteral("State: Calculating 3-D Wave Function") + Blanks(21);
        // The status keeps the name of the step that failed, while its colour and the mouse
        // pointer go back to normal.
        QCOMPARE(Text(*form, "Label1"), failedStep);
        QCOMPARE(Find<QLabel>(*form, "Label1")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        QVERIFY(!platform::HourglassShown());
        const AtomState& s = form->State();
        // Flags are cleared for the cycle as a whole, not step by step. Dot intensity and coloured
        // view were drawn before the failure, yet they remain flagged and are drawn again at the
        // next attempt.
        QVERIFY(s.RedrawDotIntensity && s.RedrawColored && s.Redraw3D && s.RedrawSpherical &&
                s.RedrawRadial && s.RedrawFormula);
        // With the permission withheld the timer does not repeat the failing cycle, which would
        // otherwise raise the same error at tick after tick.
        QVERIFY(!s.RedrawEnabled);
        form->Timer1Timer();
        QCOMPARE(Text(*form, "Label1"), failedStep);

        // The redraw button does not wait for the timer's permission.
        PictureWindow::SetDrawHook({});
        form->Button1Click();
        QCOMPARE(Text(*form, "Label1"), QStringLiteral("State: ready"));
        // The reference s sees the state as it is now: a successful cycle has given the timer its
        // permission back.
        QVERIFY(s.RedrawEnabled);
        QVERIFY(!AnyFlag(s));
    }

    void lowerNCascadesToLAndM() {
        auto form = MakeForm();
        QVERIFY(form);
        // From n = 3, l = 2, m = -2 both limits are reached, so lowering n must move l and m too.
        // Committing l before n would clamp it to 0.
        Commit(*form, "Edit1", QStringLiteral("3"));
        Commit(*form, "Edit2", QStringLiteral("2"));
        Commit(*form, "Edit3", QStringLiteral("-2"));
        // The commits have set flags of their own. Drawing them away here makes the flags checked
        // below those of the spin button alone.
        form->Timer1Timer();
        const int beeps = platform::BeepCount();
        QTest::mouseClick(Find<QToolButton>(*form, "SpinButton1Down"), Qt::LeftButton);
        const AtomState& s = form->State();
        // With n = 2 the largest l is 1, so l goes from 2 to 1, and m from -2 to -1. The energy
        // becomes 13.6 / 4 = 3.40 eV.
        QCOMPARE(s.QuantumN, 2);
        QCOMPARE(s.QuantumL, 1);
        QCOMPARE(s.QuantumM, -1);
        QCOMPARE(Text(*form, "Edit2"), QStringLiteral("1"));
        QCOMPARE(Text(*form, "Edit3"), QStringLiteral("-1"));
        QCOMPARE(Text(*form, "Label14"), QStringLiteral("2"));
        QCOMPARE(Text(*form, "Label13"), QStringLiteral("P"));
        QCOMPARE(Text(*form, "Label9"), QStringLiteral("Energy: -3.40eV"));
        // The click itself was within range. Values that merely follow n are adjusted without a
        // beep.
        QCOMPARE(platform::BeepCount(), beeps);
        // Formula, radial and spherical follow at the next tick; the others wait for the button.
        QVERIFY(s.RedrawFormula && s.RedrawRadial && s.RedrawSpherical);
        QVERIFY(!s.RedrawDotIntensity && !s.Redraw3D && !s.RedrawColored);
        // The title is in German while the drawing is still due; drawing the window replaces it
        // with the English one, as startState shows.
        QCOMPARE(form->Form6()->windowTitle(),
                 QStringLiteral("|Y(1,-1)|^2: |zugeordnete Kugelflächenfunktion|^2"));
    }

    void spinButtonsClampWithBeep_data() {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("expectedN");
        QTest::addColumn<int>("expectedL");
        QTest::addColumn<int>("expectedM");
        QTest::addColumn<int>("beeps");
        // From n=2, l=1, m=1.
        QTest::addRow("n up") << "SpinButton1Up" << 3 << 1 << 1 << 0;
        // With n = 2 the largest l is 1, so the click changes nothing and beeps once.
        QTest::addRow("l up at n-1") << "SpinButton2Up" << 2 << 1 << 1 << 1;
        QTest::addRow("m up at l") << "SpinButton3Up" << 2 << 1 << 1 << 1;
        QTest::addRow("m down") << "SpinButton3Down" << 2 << 1 << 0 << 0;
        // Lowering l to 0 forces m from 1 to 0. As in the cascade from n, the adjusted value
        // causes no beep.
        QTest::addRow("l down moves m") << "SpinButton2Down" << 2 << 0 << 0 << 0;
    }
    void spinButtonsClampWithBeep() {
        QFETCH(QString, spin);
        QFETCH(int, expectedN);
        QFETCH(int, expectedL);
        QFETCH(int, expectedM);
        QFETCH(int, beeps);
        auto form = MakeForm();
        QVERIFY(form);
        Commit(*form, "Edit1", QStringLiteral("2"));
        Commit(*form, "Edit2", QStringLiteral("1"));
        Commit(*form, "Edit3", QStringLiteral("1"));
        // Counted after the commits, so that a beep from preparing the state would not be taken
        // for one from the click.
        const int before = platform::BeepCount();
        QTest::mouseClick(form->findChild<QToolButton*>(spin), Qt::LeftButton);
        QCOMPARE(form->State().QuantumN, expectedN);
        QCOMPARE(form->State().QuantumL, expectedL);
        QCOMPARE(form->State().QuantumM, expectedM);
        QCOMPARE(platform::BeepCount() - before, beeps);
    }

    void leavingFieldClamps_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addRow("n 25") << "Edit1"
                              << "25"
                              << "20" << 1;
        QTest::addRow("n 0") << "Edit1"
                             << "0"
                             << "1" << 1;
        QTest::addRow("n 7") << "Edit1"
                             << "7"
                             << "7" << 0;
        // The limit comes from the current state: with n = 1 the largest l is 0, so 3 becomes 0.
        // The next row is the same case for m, where l = 0 leaves nothing but 0.
        QTest::addRow("l 3 with n 1") << "Edit2"
                                      << "3"
                                      << "0" << 1;
        QTest::addRow("m -1 with l 0") << "Edit3"
                                       << "-1"
                                       << "0" << 1;
    }
    void leavingFieldClamps() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        auto form = MakeForm();
        QVERIFY(form);
        // The byte array is kept in a variable because constData points into it; the pointer of a
        // temporary would be invalid after the statement.
        const QByteArray name = field.toLatin1();
        TypeInto(*form, name.constData(), typed);
        const int before = platform::BeepCount();
        // Tab goes to whichever widget has the focus, here the field, and moves the focus on,
        // which runs the exit handler.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Text(*form, name.constData()), shown);
        QCOMPARE(platform::BeepCount() - before, beeps);
        // The corrected value must reach the state and what depends on it, not just the field: n =
        // 20 gives 13.6 / 400 = 0.034, shown as 0.03, and the automatic size stops at its limit of
        // 400.
        if (typed == QLatin1String("25")) {
            QCOMPARE(form->State().QuantumN, 20);
            QCOMPARE(Text(*form, "Label9"), QStringLiteral("Energy: -0.03eV"));
            QCOMPARE(Find<QScrollBar>(*form, "ScrollBar1")->value(), 400);
        }
    }

    // A click on the redraw button takes the focus, so the field's exit handler corrects the
    // typed value before the pictures are drawn from it.
    void clickingRedrawLeavesTheField() {
        auto form = MakeForm();
        QVERIFY(form);
        TypeInto(*form, "Edit1", QStringLiteral("25"));
        const int before = platform::BeepCount();
        StatusRecorder recorder(Find<QLabel>(*form, "Label1"));
        auto* button = Find<QPushButton>(*form, "Button1");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(Text(*form, "Edit1"), QStringLiteral("20"));
        // One beep shows that the value was corrected once, when the field lost the focus, and
        // that the redraw added no second one.
        QCOMPARE(platform::BeepCount() - before, 1);
        QCOMPARE(form->State().QuantumN, 20);
        QVERIFY(!recorder.texts.isEmpty());
        QCOMPARE(Text(*form, "Label1"), QStringLiteral("State: ready"));
        // Enter on the focused button presses it again.
        recorder.texts.clear();
        QTest::keyClick(button, Qt::Key_Return);
        QVERIFY(!recorder.texts.isEmpty());
    }

    // Enter presses the redraw button while the field keeps the focus: the typed value is
    // drawn before any range check, and nothing may fail on it.
    void uncommittedValuesAreDrawn_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        const struct {
            const char* tag;
            const char* field;
            const char* typed;
        } cases[] = {{"n=0", "Edit1", "0"},   {"n=99", "Edit1", "99"}, {"l>n-1", "Edit2", "5"},
                     {"|m|>l", "Edit3", "3"}, {"n=-4", "Edit1", "-4"}, {"m=-", "Edit3", "-"}};
        for (const auto& c : cases) {
            // Both ways to draw an uncommitted value are covered: the redraw button through Enter,
            // and the timer's tick.
            QTest::addRow("%s enter", c.tag) << c.field << c.typed << true;
            QTest::addRow("%s tick", c.tag) << c.field << c.typed << false;
        }
    }
    void uncommittedValuesAreDrawn() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        auto form = MakeForm();
        QVERIFY(form);
        // Draws the start state first, so that the cycle under test is the one that handles the
        // typed value.
        form->Timer1Timer();
        const QByteArray name = field.toLatin1();
        TypeInto(*form, name.constData(), typed);
        const int beeps = platform::BeepCount();
        if (byEnter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            // Typing need not flag all windows. Setting all flags makes the tick pass the odd
            // value through the same drawings as the button does.
            form->State().SetAllRedrawFlags();
            form->Timer1Timer();
        }
        QCOMPARE(Text(*form, "Label1"), QStringLiteral("State: ready"));
        QVERIFY(!AnyFlag(form->State()));
        QCOMPARE(Text(*form, name.constData()), typed); // no exit handler has run
        QCOMPARE(platform::BeepCount(), beeps);
        // Enter has pressed the button without moving the focus. Had the focus moved, the exit
        // handler would have corrected the value before drawing.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*form, name.constData()));

        // Leaving the field restores the invariants.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const AtomState& s = form->State();
        // The checks are on ranges because the right result depends on the field. For l = 5 with n
        // = 1 they leave just 0; for a lone "-" in the field of m, just 0 as well, since l is 0.
        QVERIFY(s.QuantumN >= 1 && s.QuantumN <= 20);
        QVERIFY(s.QuantumL >= 0 && s.QuantumL <= s.QuantumN - 1);
        QVERIFY(s.QuantumM >= -s.QuantumL && s.QuantumM <= s.QuantumL);
    }

    void automaticCoordSize_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("size");
        // The expected sizes agree with 3n^2 - l(l+1): 3 - 0 = 3 for 1 S and 48 - 12 = 36 for 4 F.
        // For 12 S that would be 432, above the limit of 400.
        QTest::addRow("1 S") << 1 << 0 << 3;
        QTest::addRow("4 F") << 4 << 3 << 36;
        QTest::addRow("12 S capped") << 12 << 0 << 400;
    }
    void automaticCoordSize() {
        QFETCH(int, n);
        QFETCH(int, l);
        QFETCH(int, size);
        auto form = MakeForm();
        QVERIFY(form);
        // n goes first, as l = 3 would be clamped to 0 while n is still 1.
        Commit(*form, "Edit1", QString::number(n));
        Commit(*form, "Edit2", QString::number(l));
        QCOMPARE(Find<QScrollBar>(*form, "ScrollBar1")->value(), size);
        QCOMPARE(Text(*form, "Edit4"), QString::number(size));
        // The index counts from zero and the scale falls as the size grows: size 36 has index 35
        // and scale 4 / 36.
        QCOMPARE(form->State().CoordSizeIndex, size - 1);
        QCOMPARE(form->State().CoordScale, 4.0 / size);
        // The program has moved the scroll bar itself, and this must not count as a move by the
        // user, which would uncheck the box.
        QVERIFY(Find<QCheckBox>(*form, "CheckBox1")->isChecked());
    }

    void userMovesOfTheSizeUncheckAutomatic() {
        auto form = MakeForm();
        QVERIFY(form);
        auto* box = Find<QCheckBox>(*form, "CheckBox1");
        auto* bar = Find<QScrollBar>(*form, "ScrollBar1");
        // Checking again at the automatic size changes nothing and leaves nothing pending.
        box->setChecked(false);
        box->setChecked(true);
        QCOMPARE(bar->value(), 3);
        // Qt reports no change when a scroll bar is set to the value it already has. The mark
        // therefore must not wait for such a report, or the user's step below could be mistaken
        // for the program's.
        QVERIFY(!form->State().CoordSizeByProgram);
        // Acts like a click on the bar's arrow, so the change comes from the user's side, unlike a
        // size computed from n and l.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(bar->value(), 4);
        QVERIFY(!box->isChecked());
        QCOMPARE(Text(*form, "Edit4"), QStringLiteral("4"));
        // Checking it brings the automatic size back.
        box->setChecked(true);
        QCOMPARE(bar->value(), 3);
    }

    void sizeFieldReading_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addRow("number") << "25"
                                << "25";
        QTest::addRow("trailing letters") << "12x"
                                          << "12";
        // A text without a leading number counts as the smallest size.
        QTest::addRow("not a number") << "abc"
                                      << "1";
        QTest::addRow("too large") << "1000"
                                   << "400";
        // 2.5 lies exactly between two sizes and goes to the even one; rounding up would give 3.
        QTest::addRow("half to even") << "2.5"
                                      << "2";
        // 0.2 rounds to 0, which is below the range and is raised to 1.
        QTest::addRow("below one") << "0.2"
                                   << "1";
    }
    void sizeFieldReading() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto form = MakeForm();
        QVERIFY(form);
        // The whole text arrives in one change. Typed key by key, the field could rewrite an
        // intermediate text such as "2." before the rest was entered. No focus change is needed,
        // because this field reacts to the change itself.
        Find<QLineEdit>(*form, "Edit4")->setText(typed);
        QCOMPARE(Text(*form, "Edit4"), shown);
        QCOMPARE(Find<QScrollBar>(*form, "ScrollBar1")->value(), shown.toInt());
        // At size 3, the automatic size of the start state, the bar would not move and the box
        // could stay checked.
        QVERIFY(!Find<QCheckBox>(*form, "CheckBox1")->isChecked() || shown == QLatin1String("3"));
    }

    void particleTexts() {
        auto form = MakeForm();
        QVERIFY(form);
        Find<QAction>(*form, "Myon1")->trigger();
        // The particle handlers write no blank after the colon and add blanks at the end, whereas
        // the quantum handlers write "Energy: -3.40eV". Against the electron, the energy is about
        // 186 times larger and the radius about 186 times smaller.
        QCOMPARE(Text(*form, "Label9"), QStringLiteral("Energy:-2527.75eV  "));
        QCOMPARE(Text(*form, "Edit6"), QStringLiteral("r0 = 2.8483E-13 m"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumora ->Proton - Myon"));
        QCOMPARE(Text(*form, "Edit5"), QStringLiteral("Größe [r0]:"));
        QCOMPARE(QString::fromStdString(form->State().LengthUnitName), QStringLiteral("r0"));
        QVERIFY(Find<QAction>(*form, "Myon1")->isChecked());
        QVERIFY(!Find<QAction>(*form, "Elektron1")->isChecked());
        // No tick was called here, so choosing a particle runs the redraw cycle by itself.
        QCOMPARE(Text(*form, "Label1"), QStringLiteral("State: ready"));

        Commit(*form, "Edit1", QStringLiteral("2"));
        Find<QAction>(*form, "Elektron1")->trigger();
        Find<QAction>(*form, "Proton1")->trigger();
        // n = 2 survives the change of particles, so the energy is 13.6 / 4 and not the value of
        // the ground state. The unit is called a0 again now that proton and electron are both
        // back.
        QCOMPARE(Text(*form, "Label9"), QStringLiteral("Energy:-3.40eV  "));
        QCOMPARE(Text(*form, "Edit6"), QStringLiteral("a0 = 5.2947E-11 m"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumora ->Proton - Elektron"));
        QVERIFY(Find<QAction>(*form, "Proton1")->isChecked());
    }

    void userDefinedParticles() {
        auto form = MakeForm();
        QVERIFY(form);
        const auto answerDialog = [](const char* button) {
            // Triggering the action does not return until the modal dialog closes. The answer
            // therefore has to be scheduled beforehand; the zero timer fires inside the dialog's
            // own event loop.
            QTimer::singleShot(0, [button] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
                QVERIFY(b);
                b->click();
            });
        };
        // Abort leaves everything as it was, check marks included.
        answerDialog("CancelBtn");
        Find<QAction>(*form, "Benutzerdefiniert1")->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumora -> Proton - Elektron"));
        QVERIFY(Find<QAction>(*form, "Elektron1")->isChecked());
        QVERIFY(!Find<QAction>(*form, "Benutzerdefiniert1")->isChecked());

        // OK with the untouched electron values makes a "User Def." particle of that mass.
        answerDialog("OKBtn");
        Find<QAction>(*form, "Benutzerdefiniert1")->trigger();
        // The numbers equal those of the electron, but the name and the unit r0 show that the
        // particle counts as user-defined whatever its mass.
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumora ->Proton - User Def."));
        QCOMPARE(Text(*form, "Label9"), QStringLiteral("Energy:-13.60eV   "));
        QCOMPARE(Text(*form, "Edit6"), QStringLiteral("r0 = 5.2947E-11 m"));
        QVERIFY(Find<QAction>(*form, "Benutzerdefiniert1")->isChecked());
        QVERIFY(!Find<QAction>(*form, "Elektron1")->isChecked());

        // A user-defined nucleus makes the unit r0 also for the electron.
        Find<QAction>(*form, "Elektron1")->trigger();
        answerDialog("OKBtn");
        Find<QAction>(*form, "Benutzerdefiniert2")->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumora ->User Def. - Elektron"));
        QVERIFY(Text(*form, "Edit6").startsWith(QStringLiteral("r0 = ")));
        QVERIFY(!Find<QAction>(*form, "Proton1")->isChecked());
    }

    // 1e300 GeV/c^2 about 1e300 MeV/c^2: about -2.66e301 eV, in the scientific form because the
    // 302 digits of the fixed form do not fit the label.
    void hugeUserMassesShowTheirEnergyInTheLabel() {
        auto form = MakeForm();
        QVERIFY(form);
        const auto defineParticle = [](int unit) {
            QTimer::singleShot(0, [unit] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                // Real clicks and keys are used here instead of calling click. The keys need a
                // focused field, so the dialog has to be the active window first.
                QApplication::setActiveWindow(dialog);
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                QTest::mouseClick(
                    dialog->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item%1").arg(unit)),
                    Qt::LeftButton);
                auto* mass = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
                QTest::mouseClick(mass, Qt::LeftButton);
                mass->selectAll();
                QTest::keyClicks(mass, QStringLiteral("1e300"));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")),
                                  Qt::LeftButton);
            });
        };
        // The orbiting particle gets GeV and the nucleus MeV, so the nucleus is a thousand times
        // lighter. The reduced mass is then close to 1e300 MeV/c^2, and the energy follows from
        // that one.
        defineParticle(2);
        Find<QAction>(*form, "Benutzerdefiniert1")->trigger();
        defineParticle(1);
        Find<QAction>(*form, "Benutzerdefiniert2")->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumora ->User Def. - User Def."));

        auto* label = Find<QLabel>(*form, "Label9");
        QCOMPARE(label->text(), QStringLiteral("Energy:-2.66E+301eV   "));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(Text(*form, "Label1"), QStringLiteral("State: ready"));
        // The quantum handlers keep the form that fits.
        Commit(*form, "Edit1", QStringLiteral("2"));
        // A quarter of the former energy, 2.66e301 / 4 = 6.65e300, now written by the quantum
        // handler with its blank after the colon.
        QCOMPARE(label->text(), QStringLiteral("Energy: -6.65E+300eV"));
        // Back to the electron and proton, the fixed form returns.
        Find<QAction>(*form, "Elektron1")->trigger();
        Find<QAction>(*form, "Proton1")->trigger();
        QCOMPARE(label->text(), QStringLiteral("Energy:-3.40eV  "));
    }

    void radialModeSelection() {
        auto form = MakeForm();
        QVERIFY(form);
        // Clears the start flags, so the flags below come from the change of mode. Until the next
        // tick the radial window has a German title.
        form->Timer1Timer();
        // The click is aimed at the left end, where a radio button has its indicator; by default
        // it would go to the centre of the widget.
        QTest::mouseClick(Find<QRadioButton>(*form, "RadioGroup1Item2"), Qt::LeftButton,
                          Qt::NoModifier, QPoint(5, 10));
        QCOMPARE(form->RadialModeIndex(), 2);
        QCOMPARE(form->Form5()->windowTitle(),
                 QStringLiteral("r^2*R(n,l)^2: r^2*Radialfunktion^2"));
        QVERIFY(form->State().RedrawRadial);
        QVERIFY(!form->State().RedrawSpherical);
        form->Timer1Timer();
        QCOMPARE(form->Form5()->windowTitle(),
                 QStringLiteral("r^2*R(n,l)^2: r^2*Radial Function^2"));
        QVERIFY(form->Form5()->Shape1()->isVisible());
    }

    void minimizeAllAndCloseOnlyMinimize() {
        auto form = MakeForm();
        QVERIFY(form);
        QMdiArea* area = form->MdiArea();
        // Closing a picture window minimizes it. It stays in the area, as the unchanged count of
        // six shows.
        form->Form1()->close();
        QVERIFY(form->Form1()->isMinimized());
        QCOMPARE(area->subWindowList().size(), 6);
        Find<QAction>(*form, "WindowMinimizeItem")->trigger();
        for (QMdiSubWindow* window : area->subWindowList())
            QVERIFY2(window->isMinimized(), qPrintable(window->objectName()));
        for (const char* command : {"WindowCascadeItem", "WindowTileItem", "WindowMinimizeItem"})
            QVERIFY2(Find<QAction>(*form, command)->isEnabled(), command);

        // The window list brings one back.
        QMenu* windowMenu = form->findChild<QMenu*>(QStringLiteral("Window1"));
        // The menu fills its window list when it is about to open. As it is not opened here, the
        // signal is sent by hand.
        emit windowMenu->aboutToShow();
        QList<QAction*> list;
        for (QAction* action : windowMenu->actions())
            if (action->objectName().startsWith(QStringLiteral("WindowListItem"))) list << action;
        QCOMPARE(list.size(), 6);
        QAction* dots = nullptr;
        // The entry is found by the window's title within its text, so the caption may hold more
        // than the title.
        for (QAction* action : list)
            if (action->text().contains(form->Form1()->windowTitle())) dots = action;
        QVERIFY(dots);
        dots->trigger();
        QVERIFY(!form->Form1()->isMinimized());
        QCOMPARE(area->activeSubWindow(), form->Form1());

        // Restores windows from either state: afterwards none may be minimized or maximized.
        Find<QAction>(*form, "NormalEinstellung1")->trigger();
        for (QMdiSubWindow* window : area->subWindowList())
            QVERIFY2(!window->isMinimized() && !window->isMaximized(),
                     qPrintable(window->objectName()));
    }

    // Cascade keeps every window usable: same size, each caption one title bar below the last.
    void cascadeStaggersFullSizedWindows() {
        auto form = MakeForm();
        QVERIFY(form);
        form->resize(800, 700);
        QMdiArea* area = form->MdiArea();
        // One minimized and one maximized window cover both special cases: the first must stay as
        // it is, the second must be restored and take its place among the other five.
        form->Form1()->showMinimized();
        form->Form2()->showMaximized();
        Find<QAction>(*form, "WindowCascadeItem")->trigger();
        QVERIFY(form->Form1()->isMinimized());
        QList<QMdiSubWindow*> open;
        // Stacking order runs from the bottom window to the top one. Each later window lies
        // further down and to the right, which leaves the captions of those below it in view.
        for (QMdiSubWindow* window : area->subWindowList(QMdiArea::StackingOrder))
            if (!window->isMinimized()) open << window;
        QCOMPARE(open.size(), 5);
        const QSize viewport = area->viewport()->size();
        const int step = open.first()->contentsMargins().top();
        // The top margin of a subwindow is its title bar. With a step of 0 the position check
        // below would accept windows lying exactly on top of one another.
        QVERIFY(step > 0);
        for (int i = 0; i < open.size(); ++i) {
            QMdiSubWindow* window = open[i];
            QVERIFY2(!window->isMaximized(), qPrintable(window->objectName()));
            QCOMPARE(window->size(), open.first()->size());
            QCOMPARE(window->pos(), QPoint(step * i, step * i));
            QVERIFY(window->width() > viewport.width() / 2);
            // The last window is shifted by four steps, so the common size must leave room for
            // that below.
            QVERIFY(window->geometry().bottom() < viewport.height());
        }
    }

    void maximizedWindowStopsTheOthers() {
        auto form = MakeForm();
        QVERIFY(form);
        // Gives the dot window a real drawing first; otherwise its being empty at the end would
        // prove nothing about clearing.
        form->Timer1Timer();
        form->Form6()->showMaximized();
        // Holds the number of the maximized window, 6 for the spherical one, and 0 when none is
        // maximized.
        QCOMPARE(form->State().MaximizedView, 6);
        form->Leer();
        form->Button1Click();
        // The dot window was cleared and is not drawn while the spherical window is maximized.
        const QImage dots = form->Form1()->Picture().Image();
        QVERIFY(!dots.isNull());
        // Two points are sampled, the centre and one near the lower left corner, and both must
        // have stayed black.
        QVERIFY(dots.pixel(dots.width() / 2, dots.height() / 2) == qRgb(0, 0, 0));
        QVERIFY(dots.pixel(30, dots.height() - 18) == qRgb(0, 0, 0));
        form->Form6()->showNormal();
        QCOMPARE(form->State().MaximizedView, 0);
    }

    void printsTheClientAreaOnOnePage() {
        auto form = MakeForm();
        QVERIFY(form);
        QTemporaryDir out;
        // This printer is shared by the whole application, so the output settings made here remain
        // after the test.
        QPrinter& printer = platform::ApplicationPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("lumora.pdf")));
        int reports = 0;
        // The former hook is kept and put back right after printing, because this one refers to
        // the local counter.
        const platform::MessageHook previous =
            platform::SetMessageHook([&](platform::MessageKind, const QString&, const QString&) {
                ++reports;
                return platform::MessageAnswer::Ok;
            });
        form->Drucken1Click();
        platform::SetMessageHook(previous);
        QCOMPARE(reports, 1);
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // The line end is part of the pattern, so the page tree's "/Type /Pages" is not counted as
        // a page.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);

        // The page starts with the silver top panel, not with the menu bar above it.
        QProcess render;
        // A low resolution is enough to test one colour. With -singlefile the tool adds no page
        // number, so the name page.png is known.
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                      QStringLiteral("-singlefile"), printer.outputFileName(),
                      out.filePath(QStringLiteral("page"))});
        // A tool that does not start, takes longer than 20 seconds or fails leads to a skip, not a
        // failure. The checks on the message and the page count have already passed by then.
        if (!render.waitForFinished(20000) || render.exitCode() != 0)
            QSKIP("pdftoppm is not available");
        const QImage page(out.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        int top = 0;
        // Walks down the middle column past the white margin; the height limit ends the loop on a
        // blank page.
        while (top < page.height() && page.pixel(page.width() / 2, top) == qRgb(255, 255, 255))
            ++top;
        // One row further down avoids an edge row blended with the margin. Silver is 192 in each
        // channel, and a tolerance of 12 allows for rendering differences.
        const QColor first = page.pixelColor(page.width() / 2, top + 1);
        QVERIFY2(qAbs(first.red() - 192) < 12 && qAbs(first.blue() - 192) < 12,
                 qPrintable(first.name()));
    }
};

// Creates the application object and runs the tests. The moc file has to be included because the
// class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
