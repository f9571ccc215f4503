// Tests of Lumora without a mouse: the focus at start, the Tab walk, keys that step, close and
// open, and the field being typed into while the focus visits a picture or a menu.
#include "MainFormFixture.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/Radial.h"
#include "FocusRing.h"
#include "PictureBox.h"
#include "Printing.h"
#include "Services.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace lumora;

namespace {

using main_form_test::Find;
using main_form_test::MakeForm;
using main_form_test::MakeStartedForm;

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Looks the focus up anew at each call, so a row of calls follows the focus from control to
// control. The QVERIFY leaves this helper only: the test is marked as failed, but its caller goes
// on.
void PressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Enters a value as a user would who then moves on. setText() alone sends no key and takes over
// nothing; it is the loss of the focus to Edit4 that makes the form read the field. So the field
// needs the focus first, and it must be an existing one other than Edit4.
void Commit(TMainForm& form, const char* field, const QString& text) {
    auto* edit = Find<QLineEdit>(form, field);
    edit->setFocus();
    edit->setText(text);
    Find<QLineEdit>(form, "Edit4")->setFocus();
}

// Closes every modal dialog that opens (with Escape, as a user would) until it is destroyed.
class DialogCloser : public QObject {
public:
    // A modal dialog runs its own event loop and holds up the code that opened it, so the test
    // cannot close it by a later statement. The timer goes on ticking inside that loop and finds
    // the dialog from there.
    DialogCloser() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                ++closed;
                // The key goes to the control that has the focus within the dialog, as from a real
                // keyboard, or to the dialog itself when none has it.
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog,
                                Qt::Key_Escape);
            }
        });
        timer_.start();
    }
    int closed = 0;

private:
    QTimer timer_;
};

// The three pictures that only the redraw button draws.
struct ButtonPictures {
    // Held as images and not as pointers to the windows' canvases, so that the pictures of one
    // moment can be compared with those of a later one.
    QImage dots, surface, colored;
};

ButtonPictures PicturesOf(TMainForm& form) {
    return {form.Form1()->Picture().Image(), form.Form2()->Picture().Image(),
            form.Form3()->Picture().Image()};
}

// A drawn picture has more than the one colour of a cleared one.
bool Drawn(const QImage& image) {
    // A null image counts as not drawn. The first pixel serves as the reference, so the colour
    // used for clearing need not be known. One pixel in three is looked at each way, about a ninth
    // of the image, which is enough for pictures but could miss a single dot.
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first) return true;
    return false;
}

// The top contents margin of a subwindow takes in its title bar, so half of it lies inside the
// bar. At a width of 300 and a margin of 30 the point is (150, 15), in the middle and away from
// the buttons at the ends.
QPoint TitleBarPoint(QMdiSubWindow* window) {
    return QPoint(window->width() / 2, window->contentsMargins().top() / 2);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each row of data: a message box waiting for a click would
    // otherwise stop the run.
    void init() { main_form_test::AnswerBoxesWithOk(); }
    void cleanup() { platform::SetMessageHook({}); }

    // The focus starts in n; Tab visits every control of the panel once and comes back, Shift+Tab
    // the other way; from a picture window Tab comes back to the panel.
    void tabWalksThePanelAndWraps() {
        auto form = MakeStartedForm();
        QVERIFY(form);
        QTRY_COMPARE(FocusName(), QStringLiteral("Edit1"));
        const QStringList walk = {
            QStringLiteral("Edit1"),      QStringLiteral("Edit2"),
            QStringLiteral("Edit3"),      QStringLiteral("RadioGroup1Item1"),
            QStringLiteral("Edit4"),      QStringLiteral("ScrollBar1"),
            QStringLiteral("CheckBox1"),  QStringLiteral("Button1"),
        };
        QStringList forward;
        for (int i = 0; i < walk.size(); ++i) {
            forward << FocusName();
            PressInFocus(Qt::Key_Tab);
        }
        QCOMPARE(forward, walk);
        QCOMPARE(FocusName(), QStringLiteral("Edit1"));

        QStringList backward;
        for (int i = 0; i < walk.size(); ++i) {
            PressInFocus(Qt::Key_Tab, Qt::ShiftModifier);
            backward.prepend(FocusName());
        }
        QCOMPARE(backward, walk);
        QCOMPARE(FocusName(), QStringLiteral("Edit1"));
        // Tabbing through changed nothing.
        QCOMPARE(form->State().QuantumN, 1);
        QCOMPARE(Find<QLineEdit>(*form, "Edit4")->text(), QStringLiteral("3"));

        // A click brings the colored window forward and takes the focus into it; Tab comes back.
        QTest::mouseClick(form->Form3(), Qt::LeftButton, Qt::NoModifier,
                          TitleBarPoint(form->Form3()));
        QCOMPARE(form->MdiArea()->activeSubWindow(), form->Form3());
        QVERIFY(form->Form3()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == form->Form3());
        PressInFocus(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Edit1"));
    }

    // Enter draws the three pictures from wherever the focus is in the panel, as the redraw
    // button does; a control that is no button does not swallow it.
    void enterRedrawsFromEveryStopOfThePanel_data() {
        QTest::addColumn<QString>("stop");
        for (const char* stop : {"Edit1", "Edit2", "Edit3", "RadioGroup1Item1", "Edit4",
                                 "ScrollBar1", "CheckBox1", "Button1"})
            QTest::addRow("%s", stop) << stop;
    }
    void enterRedrawsFromEveryStopOfThePanel() {
        QFETCH(QString, stop);
        auto form = MakeStartedForm();
        QVERIFY(form);
        platform::FocusRing::Install();
        auto* edit1 = Find<QLineEdit>(*form, "Edit1");
        QTRY_VERIFY(edit1->hasFocus());
        edit1->selectAll();
        QTest::keyClicks(edit1, QStringLiteral("2"));
        for (int i = 0; i < 10 && FocusName() != stop; ++i) PressInFocus(Qt::Key_Tab);
        QCOMPARE(FocusName(), stop);
        if (stop != QLatin1String("Edit1")) QVERIFY(!Drawn(form->Form1()->Picture().Image()));
        // Where the style shows no focus of its own, the ring shows it.
        if (stop == QLatin1String("ScrollBar1") || stop == QLatin1String("CheckBox1") ||
            stop == QLatin1String("RadioGroup1Item1"))
            QCOMPARE(platform::FocusRing::RingedWidget(), QApplication::focusWidget());
        PressInFocus(Qt::Key_Return);
        const ButtonPictures drawn = PicturesOf(*form);
        QVERIFY(Drawn(drawn.dots) && Drawn(drawn.surface) && Drawn(drawn.colored));
        QCOMPARE(form->State().QuantumN, 2);
        QCOMPARE(FocusName(), stop);
    }

    // The first key typed after the start replaces n, as in a field entered by Tab.
    void typingAtTheStartReplacesN() {
        auto form = MakeStartedForm();
        QVERIFY(form);
        QTRY_COMPARE(FocusName(), QStringLiteral("Edit1"));
        // The field holds 1 at the start. If its text were not selected, the typed digit would be
        // added to it and give 13 or 31.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QCOMPARE(Find<QLineEdit>(*form, "Edit1")->text(), QStringLiteral("3"));
        // The state is read only after this Tab, since typing alone does not yet hand the value
        // over.
        PressInFocus(Qt::Key_Tab);
        QCOMPARE(form->State().QuantumN, 3);
    }

    // Up and Down in a quantum field step it exactly as its arrows do, beeps at the ends included.
    void upDownInTheFieldsStepLikeTheArrows_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("beeps");
        // From n=3, l=1, m=-1.
        QTest::addRow("n up") << "Edit1" << int(Qt::Key_Up) << "SpinButton1Up" << 4 << 1 << -1 << 0;
        // From 3 to 2 the l of 1 stays allowed, as l has to be below n, so l and m keep their
        // values.
        QTest::addRow("n down") << "Edit1" << int(Qt::Key_Down) << "SpinButton1Down" << 2 << 1 << -1
                                << 0;
        QTest::addRow("l up") << "Edit2" << int(Qt::Key_Up) << "SpinButton2Up" << 3 << 2 << -1 << 0;
        // With l = 0 the only m left is 0, so the step from l = 1 also moves m from -1 to 0.
        QTest::addRow("l down moves m")
            << "Edit2" << int(Qt::Key_Down) << "SpinButton2Down" << 3 << 0 << 0 << 0;
        QTest::addRow("m up") << "Edit3" << int(Qt::Key_Up) << "SpinButton3Up" << 3 << 1 << 0 << 0;
        // m is already at its lowest value, -l = -1, so the state stays as it was and the step
        // gives one beep.
        QTest::addRow("m down at -l")
            << "Edit3" << int(Qt::Key_Down) << "SpinButton3Down" << 3 << 1 << -1 << 1;
    }
    void upDownInTheFieldsStepLikeTheArrows() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, arrow);
        struct Outcome {
            int n, l, m, beeps;
            QStringList texts;
        };
        // Builds a new form for each way of stepping, so the arrow does not start from where the
        // key ended. QVERIFY cannot be used in a lambda that returns a value, so a failure gives
        // back an empty Outcome, which the caller knows by its empty list of texts.
        const auto run = [&](bool byKey) -> Outcome {
            auto form = MakeForm();
            if (!form) return {};
            // n first, then l, then m: each value has to be within the range set by the one before
            // it, and l = 1 would not be allowed with n = 1.
            Commit(*form, "Edit1", QStringLiteral("3"));
            Commit(*form, "Edit2", QStringLiteral("1"));
            Commit(*form, "Edit3", QStringLiteral("-1"));
            auto* edit = Find<QLineEdit>(*form, field.toLatin1().constData());
            edit->setFocus();
            // The counter runs on through the whole program, so only the difference from this
            // value says what the step did.
            const int before = platform::BeepCount();
            if (byKey)
                QTest::keyClick(edit, Qt::Key(key));
            else
                QTest::mouseClick(form->findChild<QToolButton*>(arrow), Qt::LeftButton);
            // Stepping does not leave the field.
            if (QApplication::focusWidget() != edit) return {};
            const AtomState& s = form->State();
            QStringList texts;
            // The list mixes fields and labels. A name that belongs to no line edit gives null in
            // the first lookup and is then looked up as a label.
            for (const char* name : {"Edit1", "Edit2", "Edit3", "Label14", "Label13", "Label9"}) {
                if (auto* e = Find<QLineEdit>(*form, name))
                    texts << e->text();
                else
                    texts << Find<QLabel>(*form, name)->text();
            }
            return {s.QuantumN, s.QuantumL, s.QuantumM, platform::BeepCount() - before, texts};
        };
        const Outcome byKey = run(true);
        const Outcome byArrow = run(false);
        QVERIFY(!byKey.texts.isEmpty());
        QVERIFY(!byArrow.texts.isEmpty());
        // The two ways are compared with each other first, and only then the key's result with the
        // row. That tells a key that differs from its arrow apart from a step that is wrong in
        // both.
        QCOMPARE(byKey.texts, byArrow.texts);
        QCOMPARE(byKey.beeps, byArrow.beeps);
        QTEST(byKey.n, "n");
        QTEST(byKey.l, "l");
        QTEST(byKey.m, "m");
        QTEST(byKey.beeps, "beeps");
    }

    void upAtTheTopBeepsAndHolds() {
        auto form = MakeForm();
        QVERIFY(form);
        Commit(*form, "Edit1", QStringLiteral("20"));
        auto* edit = Find<QLineEdit>(*form, "Edit1");
        // Commit leaves the focus in Edit4, so the field has to get it back before the key is
        // sent.
        edit->setFocus();
        const int before = platform::BeepCount();
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(form->State().QuantumN, 20);
        QCOMPARE(edit->text(), QStringLiteral("20"));
        QCOMPARE(platform::BeepCount() - before, 1);
    }

    void escapeClosesEveryDialog_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addRow("orbit particle") << "Benutzerdefiniert1"
                                        << "BtnBottomDlg";
        QTest::addRow("nucleus") << "Benutzerdefiniert2"
                                 << "KernteilchenDlg";
        QTest::addRow("information") << "HelpAboutItem"
                                     << "AboutBox";
    }
    void escapeClosesEveryDialog() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        auto form = MakeStartedForm();
        QVERIFY(form);
        QString opened;
        // Has to be queued before the command is triggered, because trigger() does not return
        // while the dialog is open. The call then runs inside the dialog's own event loop. If no
        // dialog came up, the name stays empty and the comparison below fails.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            // Noted before Escape is sent, while the dialog is certainly still open.
            opened = modal->objectName();
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
        });
        Find<QAction>(*form, command.toLatin1().constData())->trigger();
        QCOMPARE(opened, dialog);
        QVERIFY(!QApplication::activeModalWidget());
        // The closed dialog is hidden and not deleted: it is still found as a child of the form.
        QVERIFY(form->findChild<QWidget*>(dialog)->isHidden());
        // Back in the main window, the focus is where it was, not in a picture window.
        QTRY_COMPARE(FocusName(), QStringLiteral("Edit1"));
        // Closing a particle dialog changes nothing.
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumora -> Proton - Elektron"));
    }

    // Each command is reached from the menu bar by its letters alone.
    void menuCommandsByTheirLetters_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("command");
        // The first letter goes with Alt to the menu bar and the others to the open menus. For
        // "pnp", P opens the particle menu, N its submenu and P picks the proton.
        const struct {
            const char* letters;
            const char* command;
        } commands[] = {
            {"fs", "Druckereinrichten1"},
            {"fp", "Drucken1"},
            {"pnp", "Proton1"},
            {"pnu", "Benutzerdefiniert2"},
            {"poe", "Elektron1"},
            {"pom", "Myon1"},
            {"pou", "Benutzerdefiniert1"},
            {"wa", "NormalEinstellung1"},
            {"wc", "WindowCascadeItem"},
            {"wt", "WindowTileItem"},
            {"wm", "WindowMinimizeItem"},
            {"?i", "HelpAboutItem"},
            {"fc", "FileExitItem"},
        };
        for (const auto& c : commands)
            QTest::addRow("%s", c.command) << c.letters << c.command;
    }
    void menuCommandsByTheirLetters() {
        QFETCH(QString, letters);
        QFETCH(QString, command);
        QTemporaryDir printFolder;
        platform::SetPrintFolder(printFolder.path());
        auto form = MakeStartedForm();
        QVERIFY(form);
        // Attached before the first key, since a signal sent earlier would not be counted.
        QSignalSpy triggered(Find<QAction>(*form, command.toLatin1().constData()),
                             &QAction::triggered);
        // Some of these commands open a dialog, and the key that picks them does not return until
        // it is closed. The closer must therefore be running before the letters are sent.
        DialogCloser closer;
        // Alt and the menu's letter open it; the letters of the entries do the rest.
        QTest::keyClick(form.get(), letters.at(0).toLatin1(), Qt::AltModifier);
        for (qsizetype i = 1; i < letters.size(); ++i) {
            // Asked for again at each letter, as an opened submenu becomes the active popup and
            // takes the next letter. If a letter opened nothing, the check names the one that
            // could not be sent.
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY2(popup, qPrintable(QStringLiteral("no menu open before '%1'").arg(letters[i])));
            QTest::keyClick(popup, letters.at(i).toLatin1());
        }
        // Exactly one signal: a letter shared by two entries would merely move the selection and
        // trigger nothing.
        QTRY_COMPARE(triggered.count(), 1);
        QVERIFY(!QApplication::activePopupWidget());
        platform::SetPrintFolder(QString());
    }

    // Ctrl+Tab and Ctrl+F6 run through the picture windows, Ctrl+Shift+Tab back.
    void ctrlTabAndCtrlF6VisitEveryChildWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addRow("Ctrl+Tab") << int(Qt::Key_Tab);
        QTest::addRow("Ctrl+F6") << int(Qt::Key_F6);
    }
    void ctrlTabAndCtrlF6VisitEveryChildWindow() {
        QFETCH(int, key);
        auto form = MakeStartedForm();
        QVERIFY(form);
        QMdiArea* area = form->MdiArea();
        QSet<QMdiSubWindow*> visited;
        QList<QMdiSubWindow*> order;
        for (int i = 0; i < 6; ++i) {
            PressInFocus(Qt::Key(key), Qt::ControlModifier);
            // Without this check a null pointer would go into the set and count as a visited
            // window.
            QVERIFY(area->activeSubWindow());
            visited.insert(area->activeSubWindow());
            order << area->activeSubWindow();
        }
        // Six steps and six different windows, so none was met twice and none left out.
        QCOMPARE(visited.size(), 6);
        PressInFocus(Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
        // The sixth step ended at order[5], so one step back has to reach order[4].
        QCOMPARE(area->activeSubWindow(), order[4]);
        // Tab still leads back to the panel.
        PressInFocus(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Edit1"));
    }

    // A value typed and drawn with Enter: bringing a picture window forward or looking into a
    // menu does not leave the field, so the pictures stay; going on to another control does.
    void picturesStayWhileTheFocusVisitsAWindowOrAMenu_data() {
        QTest::addColumn<QString>("visit");
        for (const char* visit : {"3-D title bar", "radial picture", "Ctrl+Tab", "Ctrl+F6",
                                  "menu by mouse, Escape", "menu by Alt, Escape"})
            QTest::addRow("%s", visit) << visit;
    }
    void picturesStayWhileTheFocusVisitsAWindowOrAMenu() {
        QFETCH(QString, visit);
        auto form = MakeStartedForm();
        QVERIFY(form);
        auto* edit1 = Find<QLineEdit>(*form, "Edit1");
        QTRY_VERIFY(edit1->hasFocus());
        // Makes the typed 2 replace the 1 in the field instead of joining it.
        edit1->selectAll();
        QTest::keyClicks(edit1, QStringLiteral("2"));
        // Enter draws the pictures while the focus stays in the field, so the exit of the field is
        // still to come when the visit begins.
        QTest::keyClick(edit1, Qt::Key_Return);
        const ButtonPictures drawn = PicturesOf(*form);
        // The starting pictures must really be drawn, or the comparisons after the visit would
        // hold for two blank ones as well.
        QVERIFY(Drawn(drawn.dots) && Drawn(drawn.surface) && Drawn(drawn.colored));
        QCOMPARE(Find<QLabel>(*form, "Label1")->text(), QStringLiteral("State: ready"));

        QMenuBar* bar = form->menuBar();
        if (visit == QLatin1String("3-D title bar")) {
            QTest::mouseClick(form->Form2(), Qt::LeftButton, Qt::NoModifier,
                              TitleBarPoint(form->Form2()));
            QCOMPARE(form->MdiArea()->activeSubWindow(), form->Form2());
        } else if (visit == QLatin1String("radial picture")) {
            // This click goes into the picture itself, where the row before uses the title bar;
            // both have to bring the window forward.
            QTest::mouseClick(form->Form5()->Image1(), Qt::LeftButton);
            QCOMPARE(form->MdiArea()->activeSubWindow(), form->Form5());
        } else if (visit.startsWith(QLatin1String("Ctrl+"))) {
            const Qt::Key key = visit.endsWith(QLatin1String("Tab")) ? Qt::Key_Tab : Qt::Key_F6;
            QTest::keyClick(edit1, key, Qt::ControlModifier);
            // The second press goes to wherever the first one led, so the walk continues from a
            // picture window and not from the field.
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            QVERIFY(!edit1->hasFocus());
        } else {
            if (visit.contains(QLatin1String("mouse"))) {
                QAction* particle =
                    form->findChild<QMenu*>(QStringLiteral("Teilchen1"))->menuAction();
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                  bar->actionGeometry(particle).center());
            } else {
                QTest::keyClick(edit1, 'w', Qt::AltModifier);
            }
            // The menu may open a little later than the key or click, and the Escape that follows
            // needs it as its target.
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // The menu bar keeps the keyboard until a second Escape gives it back.
            if (QApplication::focusWidget() == bar) QTest::keyClick(bar, Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), edit1);
        }
        // The tick is called directly instead of being waited for. It works off redraws that are
        // pending, so one the visit had asked for would show in the pictures compared next.
        form->Timer1Timer();
        const ButtonPictures after = PicturesOf(*form);
        QVERIFY(after.dots == drawn.dots);
        QVERIFY(after.surface == drawn.surface);
        QVERIFY(after.colored == drawn.colored);
        QCOMPARE(Find<QLabel>(*form, "Label1")->text(), QStringLiteral("State: ready"));
        QCOMPARE(form->State().QuantumN, 2);

        // Back in the field and on to the next control is leaving it: its exit clears the three.
        if (!edit1->hasFocus()) QTest::mouseClick(edit1, Qt::LeftButton);
        QVERIFY(edit1->hasFocus());
        QCOMPARE(drawn.dots, PicturesOf(*form).dots);
        QTest::keyClick(edit1, Qt::Key_Tab);
        // The Tab to the next control is a true exit, after which the canvas holds a single colour
        // again. This shows that the pictures stayed before because of the kind of visit, and not
        // because the exit had stopped working.
        QVERIFY(!Drawn(form->Form1()->Picture().Image()));
        QVERIFY(!Drawn(form->Form3()->Picture().Image()));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
