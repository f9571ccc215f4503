// Tests of edit fields, spin arrows and the default button, driven by real key and mouse events.
#include "DefaultButton.h"
#include "EditField.h"
#include "FocusRing.h"
#include "SpinButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using platform::DefaultButton;
using platform::EditField;
using platform::SpinButton;

namespace {

// A small window as the programs build them: two fields with arrows, a memo, a plain button
// and the default button.
struct Form {
    // The window is the only member held by value. The layout makes it the parent of the widgets
    // below, so its destructor deletes them and the plain pointers need no cleanup.
    QWidget window;
    EditField* edit1 = new EditField(QStringLiteral("1"));
    EditField* edit2 = new EditField(QStringLiteral("0"));
    SpinButton* spin1 = new SpinButton;
    QPlainTextEdit* memo = new QPlainTextEdit;
    QPushButton* other = new QPushButton(QStringLiteral("Other"));
    QCheckBox* check = new QCheckBox(QStringLiteral("automatic"));
    QRadioButton* radio = new QRadioButton(QStringLiteral("R"));
    QPushButton* redraw = new QPushButton(QStringLiteral("Redraw"));

    Form() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(edit1), static_cast<QWidget*>(spin1),
                           static_cast<QWidget*>(edit2), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(other), static_cast<QWidget*>(check),
                           static_cast<QWidget*>(radio), static_cast<QWidget*>(redraw)})
            layout->addWidget(w);
        // Naming comes after construction because SpinButton names its arrows from
        // objectNameChanged: this makes them SpinButton1Up and SpinButton1Down, which a test looks
        // up.
        spin1->setObjectName(QStringLiteral("SpinButton1"));
        // SpinButton has no size hint for the layout to go by. At 25 high the up arrow gets 25 / 2
        // = 12 pixels and the down arrow the other 13.
        spin1->setFixedSize(16, 25);
        new DefaultButton(&window, redraw);
        window.show();
        window.activateWindow();
    }
    // Must succeed before a test relies on the focus: setFocus takes effect only once the window
    // is active.
    bool Ready() { return QTest::qWaitForWindowActive(&window); }
};

} // namespace

// QtTest runs the private slots in the order declared here. The tests share no members; each
// builds its own window, so none depends on what another typed or focused.
class TestFields : public QObject {
    Q_OBJECT

private slots:
    void changeOnEveryKeystrokeAndOnlyOnRealChanges();
    void tabEmitsExitButEnterClicksTheDefaultButton();
    void enterIsLeftToMemosAndFocusedButtons();
    // Not a test of its own: QtTest calls a slot ending in _data first, then runs the slot of the
    // same name once for each row it added.
    void exitDependsOnWhyTheFocusLeft_data();
    void exitDependsOnWhyTheFocusLeft();
    void exitWaitsWhileAChildWindowHasTheFocus();
    void upAndDownInTheFieldStepTheArrows();
    void spinArrowsAreNamedAndKeepTheFocus();
    void spinArrowsRepeatWhileHeld();
    void focusRingShowsWhereTheKeysGo();
};

void TestFields::changeOnEveryKeystrokeAndOnlyOnRealChanges() {
    Form form;
    QVERIFY(form.Ready());
    form.edit1->setFocus();
    // With the old "1" selected, the first digit replaces it, so the text goes from "1" to "2" to
    // "23": two changes for two keys.
    form.edit1->selectAll();
    QSignalSpy change(form.edit1, &EditField::Change);

    QTest::keyClicks(form.edit1, QStringLiteral("23"));
    QCOMPARE(change.count(), 2);
    QCOMPARE(form.edit1->text(), QStringLiteral("23"));
    QTest::keyClick(form.edit1, Qt::Key_Backspace);
    QCOMPARE(change.count(), 3);

    // Backspace has left "2", so setting "2" again is no change and the count stays at 3; "4"
    // differs and brings it to 4.
    form.edit1->setText(QStringLiteral("2"));
    QCOMPARE(change.count(), 3);
    form.edit1->setText(QStringLiteral("4"));
    QCOMPARE(change.count(), 4);
    QVERIFY(form.edit1->EditedSinceExit());
}

void TestFields::tabEmitsExitButEnterClicksTheDefaultButton() {
    Form form;
    QVERIFY(form.Ready());
    form.edit1->setFocus();
    QSignalSpy exit1(form.edit1, &EditField::Exit);
    QSignalSpy clicked(form.redraw, &QPushButton::clicked);

    QTest::keyClick(form.edit1, Qt::Key_Return);
    // The keypad's Enter is a different key code and carries KeypadModifier, so it is tried beside
    // Return; together they make the two clicks.
    QTest::keyClick(form.edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(exit1.count(), 0);
    QCOMPARE(QApplication::focusWidget(), form.edit1);

    // Tab is the counterpart: one exit, and the click count stays at the 2 that the Enter keys
    // made.
    QTest::keyClick(form.edit1, Qt::Key_Tab);
    QCOMPARE(exit1.count(), 1);
    QVERIFY(!form.edit1->hasFocus());
    QCOMPARE(clicked.count(), 2);
}

void TestFields::enterIsLeftToMemosAndFocusedButtons() {
    Form form;
    QVERIFY(form.Ready());
    QSignalSpy clicked(form.redraw, &QPushButton::clicked);

    form.memo->setFocus();
    QTest::keyClick(form.memo, Qt::Key_Return);
    // The line break proves that the memo itself got the key. That the default button did not is
    // checked further down, by one count covering both the memo and the focused button.
    QCOMPARE(form.memo->toPlainText(), QStringLiteral("\n"));

    // A focused button is pressed itself, not the default one.
    QSignalSpy otherClicked(form.other, &QPushButton::clicked);
    form.other->setFocus();
    QTest::keyClick(form.other, Qt::Key_Return);
    QCOMPARE(otherClicked.count(), 1);
    QCOMPARE(clicked.count(), 0);

    // Check boxes and radio buttons have no use for Enter: the default button gets it.
    for (QAbstractButton* box :
         {static_cast<QAbstractButton*>(form.check), static_cast<QAbstractButton*>(form.radio)}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        // Enter must not toggle the box on its way to the default button. One press in each of the
        // two boxes gives the two clicks expected after the loop.
        QVERIFY(!box->isChecked());
    }
    QCOMPARE(clicked.count(), 2);
    clicked.clear();

    // With the default button disabled, Enter in a field clicks nothing; the spy was cleared so
    // that this count starts from 0.
    form.redraw->setEnabled(false);
    form.edit2->setFocus();
    QTest::keyClick(form.edit2, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
}

void TestFields::exitDependsOnWhyTheFocusLeft_data() {
    // The focus reason travels through the table as an int and is cast back in the test. All four
    // rows expect an exit: between two fields of one window the reason makes no difference.
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("exits");
    QTest::addRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::addRow("backtab") << int(Qt::BacktabFocusReason) << true;
    QTest::addRow("mouse") << int(Qt::MouseFocusReason) << true;
    QTest::addRow("code") << int(Qt::OtherFocusReason) << true;
}

void TestFields::exitDependsOnWhyTheFocusLeft() {
    QFETCH(int, reason);
    QFETCH(bool, exits);
    Form form;
    QVERIFY(form.Ready());
    form.edit1->setFocus();
    QSignalSpy exit(form.edit1, &EditField::Exit);
    // Only this move is counted: the spy is made after edit1 has the focus, and the row's reason
    // is given to the field that takes it over.
    form.edit2->setFocus(static_cast<Qt::FocusReason>(reason));
    QCOMPARE(exit.count(), exits ? 1 : 0);
}

void TestFields::exitWaitsWhileAChildWindowHasTheFocus() {
    // A frame as the programs have it: a field on the panel, a child window in the area.
    QMainWindow window;
    auto* panel = new QWidget;
    auto* field = new EditField(QStringLiteral("3"), panel);
    auto* other = new EditField(QStringLiteral("0"), panel);
    // The panel has no layout, so both fields start at its origin; the second is moved aside.
    other->move(60, 0);
    auto* bar = new QToolBar;
    bar->addWidget(panel);
    window.addToolBar(bar);
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    QMdiSubWindow* child = area->addSubWindow(new QLabel(QStringLiteral("picture")));
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy exit(field, &EditField::Exit);

    field->setFocus();
    // The child may be active already from being shown, and activating it again would not move the
    // focus. Clearing the active window first makes the next call a real activation that takes the
    // focus from the field.
    area->setActiveSubWindow(nullptr);
    area->setActiveSubWindow(child);
    // A label takes no focus by default, so the focus can rest on the sub-window itself.
    // isAncestorOf is false for the widget itself, hence the second comparison.
    QVERIFY(child->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == child);
    QCOMPARE(exit.count(), 0);
    // The exit is held back, not dropped: the field reports it as pending until the focus shows
    // where it ends up.
    QVERIFY(field->ExitPending());
    // Back in the field: the exit never happens.
    field->setFocus(Qt::MouseFocusReason);
    QVERIFY(!field->ExitPending());
    QCOMPARE(exit.count(), 0);

    // Away to the child, then on to another control of the window: now the field is left.
    area->setActiveSubWindow(nullptr);
    area->setActiveSubWindow(child);
    QCOMPARE(exit.count(), 0);
    // The focus moves from the child to the other field here, yet it is the first field's pending
    // exit that fires, and just once.
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(exit.count(), 1);
    QVERIFY(!field->ExitPending());

    // A popup menu opened and closed with Escape leaves the field current.
    field->setFocus();
    // The spy still holds the exit counted above; without clearing it the checks for 0 below would
    // fail.
    exit.clear();
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    // popup returns at once, where exec would block the test until the menu closed. The wait is
    // for exposure because a popup need not become the active window.
    menu.popup(field->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(exit.count(), 0);

    // A dialog on top is another window; closing it brings the focus back without an exit.
    field->setFocus();
    exit.clear();
    QDialog dialog(&window);
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    // Shown with show and not exec, so the test goes on running and can move the focus inside the
    // dialog.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    button->setFocus();
    QCOMPARE(exit.count(), 0);
    dialog.close();
    // The main window is activated explicitly, so the test does not depend on which window the
    // desktop picks after the close. The focus comes back through events, so the check below
    // retries.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QCOMPARE(exit.count(), 0);
}

void TestFields::upAndDownInTheFieldStepTheArrows() {
    Form form;
    QVERIFY(form.Ready());
    form.spin1->AttachField(form.edit1);
    form.spin1->SetSubject(QStringLiteral("n"));
    QSignalSpy upClick(form.spin1, &SpinButton::UpClick);
    QSignalSpy downClick(form.spin1, &SpinButton::DownClick);
    form.edit1->setFocus();
    // keyClick sends a press and a release, and the filter acts on the press alone, so each call
    // gives one signal. The filter emits it directly; the arrow button is not pressed.
    QTest::keyClick(form.edit1, Qt::Key_Up);
    QTest::keyClick(form.edit1, Qt::Key_Down);
    QTest::keyClick(form.edit1, Qt::Key_Down);
    QCOMPARE(upClick.count(), 1);
    QCOMPARE(downClick.count(), 2);
    // The other field has no arrows of its own.
    form.edit2->setFocus();
    // Only edit1 was attached, so this Up never reaches the filter and the count stays at 1.
    QTest::keyClick(form.edit2, Qt::Key_Up);
    QCOMPARE(upClick.count(), 1);
    // The arrows say what they change, and Tab goes past them from field to field.
    QCOMPARE(form.spin1->UpButton()->accessibleName(), QStringLiteral("Increase n"));
    QCOMPARE(form.spin1->DownButton()->accessibleName(), QStringLiteral("Decrease n"));
    QCOMPARE(form.spin1->UpButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.spin1->DownButton()->focusPolicy(), Qt::NoFocus);
}

void TestFields::spinArrowsAreNamedAndKeepTheFocus() {
    Form form;
    QVERIFY(form.Ready());
    auto* up = form.window.findChild<QToolButton*>(QStringLiteral("SpinButton1Up"));
    auto* down = form.window.findChild<QToolButton*>(QStringLiteral("SpinButton1Down"));
    QCOMPARE(up, form.spin1->UpButton());
    QCOMPARE(down, form.spin1->DownButton());
    // In the 25 pixel high pair the up arrow covers rows 0 to 11 and the down arrow 12 to 24, so
    // 11 < 12: they touch without overlapping.
    QVERIFY(up->geometry().bottom() < down->geometry().top());

    form.edit1->setFocus();
    QSignalSpy upClick(form.spin1, &SpinButton::UpClick);
    QSignalSpy downClick(form.spin1, &SpinButton::DownClick);
    QSignalSpy exit1(form.edit1, &EditField::Exit);
    // The arrows have the policy NoFocus, so real mouse clicks leave edit1 focused and cause no
    // exit.
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(upClick.count(), 1);
    QCOMPARE(downClick.count(), 2);
    QCOMPARE(exit1.count(), 0);
    QCOMPARE(QApplication::focusWidget(), form.edit1);

    // Renaming the pair later renames both arrows too, since the names follow every
    // objectNameChanged.
    form.spin1->setObjectName(QStringLiteral("SpinButton2"));
    QCOMPARE(up->objectName(), QStringLiteral("SpinButton2Up"));
    QCOMPARE(down->objectName(), QStringLiteral("SpinButton2Down"));
}

void TestFields::spinArrowsRepeatWhileHeld() {
    Form form;
    QVERIFY(form.Ready());
    QSignalSpy upClick(form.spin1, &SpinButton::UpClick);
    QToolButton* up = form.spin1->UpButton();
    QTest::mousePress(up, Qt::LeftButton);
    // 200 ms is well short of the 400 ms delay. A press alone is no click, so the count must still
    // be 0.
    QTest::qWait(200);
    QCOMPARE(upClick.count(), 0);
    // First repeat after 400 ms, then every 100 ms.
    QTest::qWait(500);
    QTest::mouseRelease(up, Qt::LeftButton);
    // After about 700 ms, repeats are due at 400, 500 and 600 ms and perhaps at 700, and the
    // release adds a click of its own. Asking for only 3 leaves room for a slow machine.
    QVERIFY2(upClick.count() >= 3, qPrintable(QString::number(upClick.count())));
    const int afterRelease = upClick.count();
    // 250 ms spans two repeat intervals, so a timer still running after the release would show up
    // as extra clicks.
    QTest::qWait(250);
    QCOMPARE(upClick.count(), afterRelease);
}

// Tab through controls the style marks clearly (fields, text buttons) and controls it leaves
// unmarked: the latter get the ring while they hold the keyboard, and not after a click.
void TestFields::focusRingShowsWhereTheKeysGo() {
    platform::FocusRing::Install();
    QWidget window;
    QPixmap picture(16, 16);
    picture.fill(Qt::darkGreen);
    auto* field = new EditField(QStringLiteral("79"), &window);
    auto* bar = new QScrollBar(Qt::Horizontal, &window);
    // A scroll bar takes no focus by default, and Tab would pass it by.
    bar->setFocusPolicy(Qt::TabFocus);
    auto* check = new QCheckBox(&window);
    auto* tool = new QToolButton(&window);
    tool->setIcon(picture);
    // StrongFocus adds focus by click to focus by Tab; the mouse click at the end of the test
    // needs it.
    tool->setFocusPolicy(Qt::StrongFocus);
    auto* text = new QPushButton(QStringLiteral("Start"), &window);
    auto* pictured = new QPushButton(picture, QStringLiteral("Run"), &window);
    // The table lists the controls in the order they were created, which is their Tab order, so
    // one Tab per entry walks it from top to bottom.
    const struct {
        QWidget* widget;
        bool ringed;
    } stops[] = {{field, false}, {bar, true},   {check, true},
                 {tool, true},   {text, false}, {pictured, true}};
    int y = 10;
    for (const auto& stop : stops) {
        stop.widget->setGeometry(20, y, 100, 24);
        // Rows 40 apart with controls 24 high leave 16 free pixels between them, room for a ring
        // outside each control. Six rows bring y to 10 + 6 * 40 = 250, the window's height.
        y += 40;
    }
    window.resize(200, y);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus(Qt::TabFocusReason);
    // The reference picture is taken with the focus on the field, which gets no ring, so the space
    // around every control is still bare.
    const QImage plain = window.grab().toImage();

    for (const auto& stop : stops) {
        QCOMPARE(QApplication::focusWidget(), stop.widget);
        QCOMPARE(platform::FocusRing::RingedWidget(), stop.ringed ? stop.widget : nullptr);
        if (stop.ringed) {
            // Drawn just outside the control, where nothing was before.
            const QImage shown = window.grab().toImage();
            // One pixel further out at the left and top: for the bar at (20, 50) the pixels
            // compared are the corner (19, 49) and (19, 61) halfway down the left edge.
            const QRect around = stop.widget->geometry().adjusted(-1, -1, 0, 0);
            QVERIFY(shown.pixel(around.topLeft()) != plain.pixel(around.topLeft()));
            QVERIFY(shown.pixel(around.left(), around.center().y()) !=
                    plain.pixel(around.left(), around.center().y()));
        }
        QTest::keyClick(stop.widget, Qt::Key_Tab);
    }
    // The sixth Tab has wrapped round to the first control. Backtab from there goes to the last
    // one, which shows that the ring also follows backward moves.
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(platform::FocusRing::RingedWidget(), pictured);
    QTest::mouseClick(tool, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), tool);
    QCOMPARE(platform::FocusRing::RingedWidget(), nullptr);
    // For the tool button at (20, 130) this is (19, 129), the corner that differed while the ring
    // was shown. It must match the reference again, so the ring is erased and not merely no longer
    // reported.
    const QPoint outside = tool->geometry().topLeft() - QPoint(1, 1);
    QCOMPARE(window.grab().toImage().pixel(outside), plain.pixel(outside));
}

QTEST_MAIN(TestFields)
#include "tst_fields.moc"
