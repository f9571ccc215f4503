// Tests of the orbit-particle and nucleus dialogs, driven by key and mouse events.
#include "lumora/core/AtomState.h"
#include "lumora/ui/Teilche2.h"
#include "lumora/ui/Teilchen.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace lumora;

namespace {

// 1 keV/c^2 in kg with the program's elementary charge: 1e3 * 1.602189e-19 / 299792458^2.
constexpr double kKgPerKeV = 1.782673e-33;

// Operates the orbit and nucleus dialogs through their controls and compares three things: the
// text shown, the pending mass and charge inside the dialog, and the values in AtomState. Entries
// change the pending values first; OK or Enter copies them to the state, while Abort or Escape
// leaves the state alone and keeps the controls for the next showing. A table row names its dialog
// by Kind, and the helpers below turn that into the right class and getters. Controls are found by
// object name. Tests that depend on focus must show and activate the dialog before sending events.
enum class Kind { Orbit, Nucleus };

// The dialog writes to the given state when OK is pressed, so the state has to outlive it. The
// tests declare the state first, which makes the dialog go first at the end of the scope.
std::unique_ptr<ParticleDialog> MakeDialog(Kind kind, AtomState& state) {
    if (kind == Kind::Orbit) return std::make_unique<TBtnBottomDlg>(state);
    return std::make_unique<TKernteilchenDlg>(state);
}

// The cast gives null for the other class, which selects the branch. The second cast is used
// without a check and relies on there being just the two classes MakeDialog creates.
double PendingMass(ParticleDialog* dialog) {
    if (auto* orbit = qobject_cast<TBtnBottomDlg*>(dialog)) return orbit->PendingOrbitMass();
    return qobject_cast<TKernteilchenDlg*>(dialog)->PendingNucleusMass();
}

// In elementary charges, negative for the orbit particle and positive for the nucleus; it follows
// the same two-class rule as PendingMass.
double PendingCharge(ParticleDialog* dialog) {
    if (auto* orbit = qobject_cast<TBtnBottomDlg*>(dialog)) return orbit->PendingOrbitCharge();
    return qobject_cast<TKernteilchenDlg*>(dialog)->PendingNucleusCharge();
}

// Searches all levels below the dialog, so controls inside group boxes are found too. A missing
// name or wrong type ends the program through qFatal, which is why callers use the result
// unchecked. The dialog keeps ownership of the widget.
template <typename W> W* Child(QWidget* dialog, const char* name) {
    auto* widget = dialog->findChild<W*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

// Focus changes and key handling need an active window. The result is false if activation times
// out, so callers wrap it in QVERIFY.
bool ShowActive(QWidget* dialog) {
    dialog->show();
    return QTest::qWaitForWindowActive(dialog);
}

// Types into a field as a user would: click into it, delete the text, type.
QLineEdit* TypeInto(QWidget* dialog, const char* field, const QString& text) {
    auto* edit = Child<QLineEdit>(dialog, field);
    QTest::mouseClick(edit, Qt::LeftButton);
    // Deleting first matters when the new text is empty: keyClicks would then send nothing and the
    // old text would remain.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // The focus stays in the field afterwards, so its exit handling has not run for this text. The
    // caller decides whether Tab, Enter, an arrow or a button comes next.
    QTest::keyClicks(edit, text);
    return edit;
}

void TypeMass(QWidget* dialog, const QString& text) {
    TypeInto(dialog, "Edit1", text);
}

// Index 0 is keV, 1 is MeV and 2 is GeV, each a thousand times the one before.
void ClickUnit(QWidget* dialog, int index) {
    QTest::mouseClick(
        Child<QRadioButton>(dialog, QStringLiteral("RadioGroup1Item%1").arg(index).toLatin1()),
        Qt::LeftButton);
}

// Masses here are around 1e-31 to 1e-24 kg, so a fixed tolerance would accept anything; the
// allowed error scales with the expected value. An expected 0 would match only 0.
bool Near(double actual, double expected, double relativeTolerance) {
    return std::abs(actual - expected) <= relativeTolerance * std::abs(expected);
}

} // namespace

// Lets Kind travel through QTest columns and QFETCH. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestParticleDialogs : public QObject {
    Q_OBJECT

private slots:
    void startLooksAsDesigned_data();
    void startLooksAsDesigned();
    void unitItemsLieInsideTheirFrame();
    void massFieldExit_data();
    void massFieldExit();
    void unitChangeAfterScrollBar_data();
    void unitChangeAfterScrollBar();
    void unitChangeNeverGivesZeroMass_data();
    void unitChangeNeverGivesZeroMass();
    void chargeSpinLimits_data();
    void chargeSpinLimits();
    void okCommitsThroughExec();
    void enterCommitsTheTypedMass();
    void abortKeepsStateAndControls_data();
    void abortKeepsStateAndControls();
    void typedChargeIsReadWithItsSide_data();
    void typedChargeIsReadWithItsSide();
    void typedChargeCountsBeforeAnArrowStep();
    void chargeShownIsThePendingChargeAfterEscape();
    void chargeByKeyboardOnly();
    void extremeChargesStayInView_data();
    void extremeChargesStayInView();
};

void TestParticleDialogs::startLooksAsDesigned_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("massText");
    QTest::addColumn<int>("scrollPosition");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("chargeText");
    QTest::addColumn<int>("chargeLeft");
    QTest::addColumn<double>("massKg");
    QTest::addColumn<double>("charge");
    // A fresh state supplies the particle masses, so the expected values are the program's own
    // constants and not copies of them.
    AtomState reference;
    // The mass field and the scroll bar disagree at creation; the pending mass is the particle's.
    QTest::addRow("orbit") << Kind::Orbit << "User Defined Orbit-Particle" << QSize(297, 234)
                           << "511.00" << 551 << 0 << "-1" << 56 << reference.ElectronMass << -1.0;
    QTest::addRow("nucleus") << Kind::Nucleus << "User Defined Nucleus Particle" << QSize(303, 240)
                             << "938.28" << 938 << 1 << "1" << 58 << reference.ProtonMass << 1.0;
}

void TestParticleDialogs::startLooksAsDesigned() {
    QFETCH(Kind, kind);
    AtomState state;
    auto dialog = MakeDialog(kind, state);
    QVERIFY(ShowActive(dialog.get()));

    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(dialog->windowTitle(), "caption");
    QTEST(dialog->size(), "clientSize");
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Halving odd sizes can move a centre by one pixel, hence the tolerance of 1.
    QVERIFY(std::abs(dialog->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(dialog->frameGeometry().center().y() - screen.center().y()) <= 1);

    QFETCH(int, chargeLeft);
    // Positions are relative to each control's parent. ScrollBar1 at (16, 48) sits in GroupBox1 at
    // (24, 20), so it appears at (40, 68) in the dialog, flush with the left edge of Edit1. The
    // parent is checked separately below, because the same numbers under another parent would be
    // another place.
    const struct {
        const char* name;
        QRect geometry;
    } layout[] = {
        {"Bevel1", {8, 8, 273, 181}},         {"GroupBox1", {24, 20, 241, 81}},
        {"Edit1", {40, 40, 73, 24}},          {"ScrollBar1", {16, 48, 73, 17}},
        {"RadioGroup1", {144, 36, 105, 57}},  {"GroupBox2", {32, 120, 225, 57}},
        {"Edit2", {chargeLeft, 140, 49, 25}}, {"SpinButton1", {88, 140, 20, 25}},
        {"OKBtn", {72, 196, 77, 27}},         {"CancelBtn", {156, 196, 77, 27}},
    };
    for (const auto& control : layout)
        QCOMPARE(Child<QWidget>(dialog.get(), control.name)->geometry(), control.geometry);
    QCOMPARE(Child<QWidget>(dialog.get(), "ScrollBar1")->parentWidget()->objectName(),
             QStringLiteral("GroupBox1"));
    auto* label = Child<QLabel>(dialog.get(), "Label1");
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("GroupBox2"));
    QCOMPARE(label->pos(), QPoint(84, 25));
    QCOMPARE(label->text(), QStringLiteral("Elementary Charges"));
    QCOMPARE(Child<QPushButton>(dialog.get(), "CancelBtn")->text(), QStringLiteral("Abort"));

    auto* edit = Child<QLineEdit>(dialog.get(), "Edit1");
    QTEST(edit->text(), "massText");
    // The mass field has its own larger bold font; the dialog's general font is the 11-pixel one.
    QCOMPARE(edit->font().pixelSize(), 13);
    QVERIFY(edit->font().bold());
    QCOMPARE(dialog->font().pixelSize(), 11);
    auto* scrollBar = Child<QScrollBar>(dialog.get(), "ScrollBar1");
    QTEST(scrollBar->value(), "scrollPosition");
    // A minimum of 1 means the bar itself cannot give a zero mass.
    QCOMPARE(scrollBar->minimum(), 1);
    QCOMPARE(scrollBar->maximum(), 999);
    QCOMPARE(scrollBar->pageStep(), 50);
    QTEST(dialog->UnitIndex(), "unitIndex");
    QTEST(Child<QLineEdit>(dialog.get(), "Edit2")->text(), "chargeText");
    // The pending mass equals the particle's constant, which the rounded text "511.00" could not
    // reproduce to this precision.
    QTEST(PendingMass(dialog.get()), "massKg");
    QTEST(PendingCharge(dialog.get()), "charge");
}

// The group's frame line runs through its caption, as on the classic group box; a caption above
// the frame leaves no room for three items in 57 pixels, and the first sits on the line.
void TestParticleDialogs::unitItemsLieInsideTheirFrame() {
    AtomState state;
    TBtnBottomDlg dialog(state);
    QVERIFY(ShowActive(&dialog));
    auto* group = Child<QGroupBox>(&dialog, "RadioGroup1");
    // Hidden items leave just frame and caption in the grabbed picture, so their text cannot be
    // taken for a line. Their geometry can still be read afterwards.
    for (int i = 0; i < 3; ++i)
        Child<QWidget>(&dialog, QStringLiteral("RadioGroup1Item%1").arg(i).toLatin1())->hide();
    const QImage picture = group->grab().toImage();
    // The top line of the frame is the first row that differs from the row above it across most
    // of the width.
    int frameTop = -1;
    // Starts at row 1 because each row is compared with the one above, and stops at the first
    // match, which is the top line and not the bottom one.
    for (int y = 1; y < picture.height() && frameTop < 0; ++y) {
        int changed = 0;
        for (int x = 0; x < picture.width(); ++x)
            changed += picture.pixel(x, y) != picture.pixel(x, y - 1);
        // At least 60 percent of the width, in whole numbers: with 105 columns, 63 must change.
        // The full width cannot be asked for, because the caption interrupts the line.
        if (changed * 10 >= picture.width() * 6) frameTop = y;
    }
    QVERIFY(frameTop >= 0);
    const QRect first = Child<QWidget>(&dialog, "RadioGroup1Item0")->geometry();
    QVERIFY2(frameTop < first.top(), qPrintable(QStringLiteral("frame line at %1").arg(frameTop)));
    // The third item must end above the bottom row of the group; in a height of 57 its last row
    // may be 55 at most.
    QVERIFY(Child<QWidget>(&dialog, "RadioGroup1Item2")->geometry().bottom() < group->height() - 1);
    for (int i = 0; i < 3; ++i) {
        // QFontInfo reports the font really used for display, which can differ from the one
        // requested.
        const QFontInfo shown(
            Child<QWidget>(&dialog, QStringLiteral("RadioGroup1Item%1").arg(i).toLatin1())->font());
        QCOMPARE(shown.pixelSize(), 11);
        QVERIFY(shown.bold());
    }
}

void TestParticleDialogs::massFieldExit_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("massKg");
    // Relative. The row with 8.91e-31 needs the wider 1e-3 because its expected value has only
    // three digits.
    QTest::addColumn<double>("tolerance");
    // Reference masses: 0.5 MeV/c^2 = 8.91e-31 kg, 511 keV/c^2 = 9.1095e-31 kg,
    // 938.28 MeV/c^2 = 1.6726e-27 kg.
    QTest::addRow("decimal comma, MeV") << Kind::Orbit << 1 << "0,5"
                                        << "0.50" << 8.91e-31 << 1e-3;
    QTest::addRow("511 keV") << Kind::Orbit << 0 << "511"
                             << "511.00" << 9.1095e-31 << 1e-4;
    QTest::addRow("proton, MeV") << Kind::Nucleus << 1 << "938.28"
                                 << "938.28" << 1.6726e-27 << 1e-4;
    // A positive number too small to show counts as 1: the mass is never zero.
    QTest::addRow("orbit 0.001") << Kind::Orbit << 0 << "0.001"
                                 << "1.00" << kKgPerKeV << 1e-4;
    // With two decimals 0.001 would show as 0.00, which is why it is replaced by 1.00 in the
    // chosen unit, here 1 MeV.
    QTest::addRow("nucleus 0.001") << Kind::Nucleus << 1 << "0.001"
                                   << "1.00" << 1e3 * kKgPerKeV << 1e-4;
    QTest::addRow("zero") << Kind::Orbit << 2 << "0"
                          << "1.00" << 1e6 * kKgPerKeV << 1e-4;
    QTest::addRow("negative") << Kind::Nucleus << 0 << "-7,5"
                              << "1.00" << kKgPerKeV << 1e-4;
    QTest::addRow("no number") << Kind::Orbit << 0 << "abc"
                               << "1.00" << kKgPerKeV << 1e-4;
    // The leading number is read past the blank and up to the first character that does not fit,
    // so 2.5 counts.
    QTest::addRow("trailing junk") << Kind::Orbit << 0 << " 2.5kg"
                                   << "2.50" << 2.5 * kKgPerKeV << 1e-4;
}

void TestParticleDialogs::massFieldExit() {
    QFETCH(Kind, kind);
    QFETCH(int, unitIndex);
    QFETCH(QString, typed);
    QFETCH(double, massKg);
    QFETCH(double, tolerance);
    AtomState state;
    auto dialog = MakeDialog(kind, state);
    QVERIFY(ShowActive(dialog.get()));
    // The unit comes first, so that the unit change works on the starting text and the typed text
    // is judged by the field's exit alone.
    ClickUnit(dialog.get(), unitIndex);
    TypeMass(dialog.get(), typed);
    // Tab moves the focus away, which runs the field's exit: it reads the text, replaces unusable
    // values by 1 and writes the result back with two decimals.
    QTest::keyClick(Child<QLineEdit>(dialog.get(), "Edit1"), Qt::Key_Tab);

    QTEST(Child<QLineEdit>(dialog.get(), "Edit1")->text(), "shown");
    QVERIFY2(Near(PendingMass(dialog.get()), massKg, tolerance),
             qPrintable(QString::number(PendingMass(dialog.get()))));
    // Leaving the field changes only the pending mass; until OK both masses in the state must
    // equal those of a fresh one.
    AtomState untouched;
    QCOMPARE(state.OrbitMass, untouched.OrbitMass);
    QCOMPARE(state.NucleusMass, untouched.NucleusMass);
}

void TestParticleDialogs::unitChangeAfterScrollBar_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("shown");
    // The orbit dialog keeps the text of a unit change as it stands; the nucleus dialog
    // formats it.
    QTest::addRow("orbit") << Kind::Orbit << "105";
    QTest::addRow("nucleus") << Kind::Nucleus << "105.00";
}

void TestParticleDialogs::unitChangeAfterScrollBar() {
    QFETCH(Kind, kind);
    AtomState state;
    auto dialog = MakeDialog(kind, state);
    QVERIFY(ShowActive(dialog.get()));
    // The nucleus dialog starts in MeV, so this is a real change there; the orbit dialog is in keV
    // already.
    ClickUnit(dialog.get(), 0);
    // Moving the bar writes its whole number into the field without decimals and sets the pending
    // mass in the current unit.
    Child<QScrollBar>(dialog.get(), "ScrollBar1")->setValue(105);
    QCOMPARE(Child<QLineEdit>(dialog.get(), "Edit1")->text(), QStringLiteral("105"));
    QVERIFY(Near(PendingMass(dialog.get()), 105 * kKgPerKeV, 1e-4));

    // A unit change keeps the number and reads it in the new unit, so 105 keV becomes 105 MeV and
    // the mass grows a thousandfold.
    ClickUnit(dialog.get(), 1);
    QTEST(Child<QLineEdit>(dialog.get(), "Edit1")->text(), "shown");
    QTest::mouseClick(Child<QPushButton>(dialog.get(), "OKBtn"), Qt::LeftButton);

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(dialog->isHidden());
    // 105 MeV/c^2, about a muon: 1.87e-28 kg.
    const double committed = kind == Kind::Orbit ? state.OrbitMass : state.NucleusMass;
    // 105e3 * 1.782673e-33 is 1.8718e-28, about 0.1 percent from the three-digit value, hence the
    // tolerance of 2e-3.
    QVERIFY2(Near(committed, 1.87e-28, 2e-3), qPrintable(QString::number(committed)));
}

void TestParticleDialogs::unitChangeNeverGivesZeroMass_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("megaElectronVolts");
    // Texts the mass field cannot hold after its exit, set without one.
    QTest::addRow("orbit 0.00") << Kind::Orbit << "0.00"
                                << "1.00" << 1.0;
    QTest::addRow("orbit comma") << Kind::Orbit << "0,25"
                                 << "0.25" << 0.25;
    // The orbit dialog keeps this text and the small mass, since 0.001 is still above zero. The
    // nucleus dialog formats the text to two decimals, where the same entry would vanish, and so
    // falls back to 1.00.
    QTest::addRow("orbit tiny") << Kind::Orbit << "0.001"
                                << "0.001" << 0.001;
    QTest::addRow("orbit empty") << Kind::Orbit << ""
                                 << "1.00" << 1.0;
    QTest::addRow("nucleus 0.00") << Kind::Nucleus << "0.00"
                                  << "1.00" << 1.0;
    QTest::addRow("nucleus tiny") << Kind::Nucleus << "0.001"
                                  << "1.00" << 1.0;
}

void TestParticleDialogs::unitChangeNeverGivesZeroMass() {
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(double, megaElectronVolts);
    AtomState state;
    auto dialog = MakeDialog(kind, state);
    // The dialog is never shown in this test and the controls are set directly, so no focus change
    // tidies the text. The switch to item 1 below is the step that has to cope with it.
    Child<QRadioButton>(dialog.get(), "RadioGroup1Item0")->setChecked(true);
    Child<QLineEdit>(dialog.get(), "Edit1")->setText(text);
    Child<QRadioButton>(dialog.get(), "RadioGroup1Item1")->setChecked(true);

    QTEST(Child<QLineEdit>(dialog.get(), "Edit1")->text(), "shown");
    // The column is in MeV and the constant in keV, hence the factor 1e3.
    QVERIFY2(Near(PendingMass(dialog.get()), megaElectronVolts * 1e3 * kKgPerKeV, 1e-4),
             qPrintable(QString::number(PendingMass(dialog.get()))));
}

void TestParticleDialogs::chargeSpinLimits_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<double>("charge");
    QTest::addColumn<QString>("shown");
    QTest::addRow("orbit up at -1") << Kind::Orbit << "u" << -1.0 << "-1";
    QTest::addRow("orbit down twice") << Kind::Orbit << "dd" << -3.0 << "-3";
    // Three steps down lead from -1 to -4. Of the four steps up, three return to -1 and the last
    // has no effect, because an orbit charge stays at or below -1.
    QTest::addRow("orbit back up to the limit") << Kind::Orbit << "ddduuuu" << -1.0 << "-1";
    QTest::addRow("nucleus down at 1") << Kind::Nucleus << "d" << 1.0 << "1";
    QTest::addRow("nucleus up") << Kind::Nucleus << "u" << 2.0 << "2";
    // The mirror case: up from 1 to 4, then down four times, where the last step stops at 1.
    QTest::addRow("nucleus up and down") << Kind::Nucleus << "uuudddd" << 1.0 << "1";
}

void TestParticleDialogs::chargeSpinLimits() {
    QFETCH(Kind, kind);
    QFETCH(QString, clicks);
    AtomState state;
    auto dialog = MakeDialog(kind, state);
    QVERIFY(ShowActive(dialog.get()));
    auto* up = Child<QToolButton>(dialog.get(), "SpinButton1Up");
    auto* down = Child<QToolButton>(dialog.get(), "SpinButton1Down");
    for (QChar click : clicks)
        QTest::mouseClick(click == u'u' ? up : down, Qt::LeftButton);

    QTEST(PendingCharge(dialog.get()), "charge");
    QTEST(Child<QLineEdit>(dialog.get(), "Edit2")->text(), "shown");
}

void TestParticleDialogs::okCommitsThroughExec() {
    // Untouched, OK makes the particle user-defined with the electron's values; the mass typed
    // just before the click is what the field shows after its exit.
    AtomState state;
    // Mass and charge are set to values the dialog does not start with, so the comparisons after
    // OK prove that both were written.
    state.OrbitMass = 1.0;
    state.OrbitCharge = 5;
    TBtnBottomDlg dialog(state);
    // exec() blocks in its own event loop. The timer is set before it and fires once that loop
    // runs, when the dialog can take the click.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(Child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(state.OrbitMass, AtomState().ElectronMass);
    QCOMPARE(state.OrbitCharge, -1.0);

    // The same dialog is run again, so it continues from the charge -1 left by the first run, and
    // one step down gives -2.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(Child<QToolButton>(&dialog, "SpinButton1Down"), Qt::LeftButton);
        TypeMass(&dialog, "0,5");
        // The unit is changed after typing, so the 0,5 typed under keV is committed as 0.5 MeV.
        ClickUnit(&dialog, 1);
        QTest::mouseClick(Child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(Child<QLineEdit>(&dialog, "Edit1")->text(), QStringLiteral("0.50"));
    QVERIFY(Near(state.OrbitMass, 8.91e-31, 1e-3));
    QCOMPARE(state.OrbitCharge, -2.0);
}

void TestParticleDialogs::enterCommitsTheTypedMass() {
    AtomState state;
    TKernteilchenDlg dialog(state);
    QVERIFY(ShowActive(&dialog));
    TypeMass(&dialog, "1876,5");
    // Enter is pressed with the focus still in the field, so the typed text has to be read before
    // the dialog commits. The nucleus dialog starts in MeV, which makes this 1876.5 MeV.
    QTest::keyClick(Child<QLineEdit>(&dialog, "Edit1"), Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Child<QLineEdit>(&dialog, "Edit1")->text(), QStringLiteral("1876.50"));
    QVERIFY(Near(state.NucleusMass, 1876.5e3 * kKgPerKeV, 1e-4));
}

void TestParticleDialogs::abortKeepsStateAndControls_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::addRow("Abort button") << false;
    QTest::addRow("Escape") << true;
}

void TestParticleDialogs::abortKeepsStateAndControls() {
    QFETCH(bool, byEscape);
    AtomState state;
    // A copy from before the dialog exists, to compare with after the abort.
    const AtomState before = state;
    TBtnBottomDlg dialog(state);
    QVERIFY(ShowActive(&dialog));
    ClickUnit(&dialog, 2);
    TypeMass(&dialog, "3,1");
    // The arrow step changes the pending charge to -2, so there is a charge as well as a mass that
    // must not reach the state.
    QTest::mouseClick(Child<QToolButton>(&dialog, "SpinButton1Down"), Qt::LeftButton);
    if (byEscape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(Child<QPushButton>(&dialog, "CancelBtn"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isHidden());
    QCOMPARE(state.OrbitMass, before.OrbitMass);
    QCOMPARE(state.OrbitCharge, before.OrbitCharge);

    QVERIFY(ShowActive(&dialog));
    // Only the first character is checked: whether the text reads 3,1 or 3.10 depends on whether
    // the field's exit has run by then.
    QVERIFY(Child<QLineEdit>(&dialog, "Edit1")->text().startsWith(QStringLiteral("3")));
    QCOMPARE(Child<QLineEdit>(&dialog, "Edit2")->text(), QStringLiteral("-2"));
    QCOMPARE(dialog.UnitIndex(), 2);
    QTest::mouseClick(Child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
    // OK after reopening commits the entries made before the abort: 3.1 GeV and a charge of -2.
    QVERIFY(Near(state.OrbitMass, 3.1e6 * kKgPerKeV, 1e-4));
    QCOMPARE(state.OrbitCharge, -2.0);
}

void TestParticleDialogs::typedChargeIsReadWithItsSide_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<double>("charge");
    QTest::addColumn<QString>("shown");
    // Orbit charge whole and at most -1, nucleus charge whole and at least 1.
    QTest::addRow("orbit -3, OK") << Kind::Orbit << "-3" << false << -3.0 << "-3";
    QTest::addRow("orbit -3, Enter") << Kind::Orbit << "-3" << true << -3.0 << "-3";
    QTest::addRow("orbit 0") << Kind::Orbit << "0" << false << -1.0 << "-1";
    QTest::addRow("orbit positive") << Kind::Orbit << "4" << false << -1.0 << "-1";
    // The fraction is cut off toward zero; rounding down would give -3.
    QTest::addRow("orbit -2.5") << Kind::Orbit << "-2.5" << false << -2.0 << "-2";
    QTest::addRow("nucleus 79, Enter") << Kind::Nucleus << "79" << true << 79.0 << "79";
    // A charge on the wrong side is replaced by the nearest allowed one and does not have its sign
    // turned: -5 becomes 1, not 5.
    QTest::addRow("nucleus -5") << Kind::Nucleus << "-5" << false << 1.0 << "1";
    QTest::addRow("nucleus empty") << Kind::Nucleus << "" << false << 1.0 << "1";
}

void TestParticleDialogs::typedChargeIsReadWithItsSide() {
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(double, charge);
    AtomState state;
    auto dialog = MakeDialog(kind, state);
    QVERIFY(ShowActive(dialog.get()));
    // The pointer stays usable after OK, because closing only hides the dialog and the unique_ptr
    // still owns it.
    QLineEdit* edit = TypeInto(dialog.get(), "Edit2", typed);
    if (byEnter)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        QTest::mouseClick(Child<QPushButton>(dialog.get(), "OKBtn"), Qt::LeftButton);

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(kind == Kind::Orbit ? state.OrbitCharge : state.NucleusCharge, charge);
    // Commit and pending value must agree, so that a reopened dialog starts from what was stored.
    QCOMPARE(PendingCharge(dialog.get()), charge);
    QTEST(edit->text(), "shown");
}

void TestParticleDialogs::typedChargeCountsBeforeAnArrowStep() {
    // The arrows leave the focus in the field, so its exit has not run: the step starts from
    // the typed charge, not from the one before.
    AtomState state;
    TBtnBottomDlg dialog(state);
    QVERIFY(ShowActive(&dialog));
    QLineEdit* edit = TypeInto(&dialog, "Edit2", QStringLiteral("-5"));
    QTest::mouseClick(Child<QToolButton>(&dialog, "SpinButton1Up"), Qt::LeftButton);
    // From the typed -5 one step up is -4. Starting from the earlier -1, the step would have
    // stayed at the limit -1.
    QCOMPARE(edit->text(), QStringLiteral("-4"));
    QCOMPARE(dialog.PendingOrbitCharge(), -4.0);
}

void TestParticleDialogs::chargeShownIsThePendingChargeAfterEscape() {
    AtomState state;
    TKernteilchenDlg dialog(state);
    QVERIFY(ShowActive(&dialog));
    QLineEdit* edit = TypeInto(&dialog, "Edit2", QStringLiteral("7"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The typed 7 has become the pending charge but must not have reached the state, which still
    // has its starting charge of 1.
    QCOMPARE(state.NucleusCharge, 1.0);

    // Reopened, the field and the pending charge agree (the controls keep what was entered, as
    // after any Abort), and OK commits what the field shows.
    QVERIFY(ShowActive(&dialog));
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QCOMPARE(dialog.PendingNucleusCharge(), 7.0);
    QTest::mouseClick(Child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
    QCOMPARE(state.NucleusCharge, 7.0);
}

void TestParticleDialogs::chargeByKeyboardOnly() {
    // Tab reaches the charge field and goes past its arrows; Up and Down in the field step the
    // charge as they do.
    AtomState state;
    TBtnBottomDlg dialog(state);
    QVERIFY(ShowActive(&dialog));
    auto* edit = Child<QLineEdit>(&dialog, "Edit2");
    QStringList visited;
    // Ten Tabs at most, so a tab order without Edit2 ends in a failed check that lists the visited
    // controls and not in an endless loop.
    for (int i = 0; i < 10 && !visited.contains(QStringLiteral("Edit2")); ++i) {
        // The key goes to whichever control has the focus at that moment, as it would from a
        // keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(visited.contains(QStringLiteral("Edit2")), qPrintable(visited.join(QLatin1Char(' '))));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("-2"));
    QTest::keyClick(edit, Qt::Key_Tab);
    // Neither the arrow pair nor its two buttons may take the focus, as all their names begin with
    // SpinButton1.
    QVERIFY(!QApplication::focusWidget()->objectName().startsWith(QLatin1String("SpinButton1")));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("-3"));
    // Three steps up from -3: to -2, to -1, and a third that stops at the limit.
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("-1"));
    QCOMPARE(dialog.PendingOrbitCharge(), -1.0);
}

void TestParticleDialogs::extremeChargesStayInView_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    // A charge the field cannot show beside its arrows is never the pending one.
    QTest::addRow("orbit") << Kind::Orbit << "-150" << false << "-99";
    QTest::addRow("nucleus") << Kind::Nucleus << "5000" << true << "999";
}

void TestParticleDialogs::extremeChargesStayInView() {
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(bool, up);
    AtomState state;
    auto dialog = MakeDialog(kind, state);
    QVERIFY(ShowActive(dialog.get()));
    QLineEdit* edit = TypeInto(dialog.get(), "Edit2", typed);
    // The arrow toward the far end, twice: the first takes the typed charge, both stop there.
    auto* arrow = Child<QToolButton>(dialog.get(), up ? "SpinButton1Up" : "SpinButton1Down");
    // For the orbit, -150 is first brought to -99 and the step down finds it at the limit already.
    // The second click shows that the limit holds from there as well.
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTEST(edit->text(), "shown");
    QCOMPARE(PendingCharge(dialog.get()), edit->text().toDouble());

    // All of it in view: the first character at the left edge, the last clear of the arrows.
    const int arrowsLeft =
        Child<QWidget>(dialog.get(), "SpinButton1")->geometry().left() - edit->geometry().left();
    // The text cursor stands behind the last character, so its rectangle marks where the text
    // ends.
    QCOMPARE(edit->cursorPosition(), edit->text().size());
    // In the field's own coordinates, as is arrowsLeft: the arrows start at 88 in the dialog and
    // the orbit field at 56, which leaves 32 pixels for the text, 30 in the nucleus dialog. The
    // field is 49 wide and continues beneath the arrows.
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.center().x() < arrowsLeft,
             qPrintable(QStringLiteral("%1 >= %2").arg(cursor.center().x()).arg(arrowsLeft)));
    // A point just inside the left edge must belong to position 0. If the text had scrolled to
    // keep the cursor visible, a later position would be found there.
    QCOMPARE(edit->cursorPositionAt(QPoint(edit->rect().left() + 4, edit->height() / 2)), 0);
}

QTEST_MAIN(TestParticleDialogs)
#include "tst_particledialogs.moc"
