// Robustness of Lumora's windows: awkward input and a seeded random walk over user actions, with
// the state's invariants checked after every step.
#include "MainFormFixture.h"
#include "lumora/ui/MainForm.h"
#include "lumora/ui/PictureWindow.h"
#include "lumora/ui/Teilchen.h"
#include "EditField.h"
#include "PictureBox.h"
#include "Services.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <random>

using namespace lumora;

namespace {

// A redraw that takes longer than this is a hang in front of a class (sanitizer build included).
constexpr qint64 kSlowStepMs = 4000;

// Texts a user may type: signs alone, blanks, overflowing numbers, trailing junk, decimal comma,
// exponents and Latin-1 letters.
const char* const kAwkwardTexts[] = {"",     "-",    "+",          "99999999999", "-2147483648",
                                     " 7",   "3x",   "1e9",        "0,5",         "\xe4\xf6\xfc",
                                     "\xdf", "0",    "1",          "20",          "21",
                                     "-1",   "5",    "2147483647", "+-2",         "  ",
                                     "19",   "-7",   "3",          "400",         "1e-9",
                                     "-0,5", "\xff", "1e300",      "1e-300",      "1e400"};

using main_form_test::Find;
using main_form_test::MakeForm;

// Matches the letters anywhere and in either case, so "NaN" and "-inf" are found, but so is a word
// such as "info". The texts that CheckInvariants passes in must not contain such words.
bool HasNonFinite(const QString& text) {
    const QString lower = text.toLower();
    return lower.contains(QLatin1String("nan")) || lower.contains(QLatin1String("inf"));
}

// Key presses for `text` over the field's selected contents; letters beyond ASCII go as text.
void TypeKeys(QLineEdit* edit, const QString& text) {
    // With everything selected, the first key replaces the old contents. An empty text has no
    // first key, so Backspace has to delete the selection instead.
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types `text` over the field's contents as a user would.
void TypeInto(TMainForm& form, QLineEdit* edit, const QString& text) {
    // A widget gets the keyboard focus only in the active window, and the events of the change
    // must be delivered before the first key. Otherwise the field's focus handling could run in
    // the middle of the typing.
    QApplication::setActiveWindow(&form);
    edit->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    TypeKeys(edit, text);
}

// The state's invariants that must hold after every step; an empty text when they do.
QString CheckInvariants(TMainForm& form, bool committed) {
    const AtomState& s = form.State();
    // While a quantum field is being edited it may hold a half-typed value, so these ranges are
    // required only once the field has been left. For n = 4, l may be 0 to 3, and with l = 2, m
    // may be -2 to 2. The checks below hold at any time, also during typing.
    if (committed) {
        if (s.QuantumN < 1 || s.QuantumN > 20 || s.QuantumL < 0 || s.QuantumL > s.QuantumN - 1 ||
            s.QuantumM < -s.QuantumL || s.QuantumM > s.QuantumL)
            return QStringLiteral("quantum numbers out of range: n=%1 l=%2 m=%3")
                .arg(s.QuantumN)
                .arg(s.QuantumL)
                .arg(s.QuantumM);
    }
    // One overflow or division by zero in a mass, charge or scale would spread through later
    // calculations, so each number is tested by itself and not only through the texts shown.
    const double numbers[] = {s.OrbitMass,   s.OrbitCharge,     s.NucleusMass, s.NucleusCharge,
                              s.ReducedMass, s.LengthScale,     s.CoordScale,  s.PixelsPerUnit,
                              s.Rho,         s.RadialSampleStep};
    for (double v : numbers)
        if (!std::isfinite(v)) return QStringLiteral("state number not finite");
    if (s.CoordSize() < 1 || s.CoordSize() > 400)
        return QStringLiteral("coordinate size %1").arg(s.CoordSize());
    // These two are the resting texts of the status label. Any other text after a step means that
    // an action ended without setting the label back.
    const QString status = Find<QLabel>(form, QStringLiteral("Label1"))->text();
    if (status != QLatin1String("State:") && status != QLatin1String("State: ready"))
        return QStringLiteral("status left at '%1'").arg(status);
    // An action that switches redrawing off must have switched it on again by the time it returns.
    if (!s.RedrawEnabled) return QStringLiteral("redraw left disabled");
    // Non-finite numbers can also arise while a text is formatted, so the labels, fields and
    // window titles are searched as well as the state.
    QStringList texts = {Find<QLabel>(form, QStringLiteral("Label9"))->text(),
                         Find<QLineEdit>(form, QStringLiteral("Edit6"))->text(),
                         Find<QLineEdit>(form, QStringLiteral("Edit4"))->text(),
                         form.windowTitle()};
    for (QMdiSubWindow* window : form.MdiArea()->subWindowList())
        texts << window->windowTitle();
    for (const QString& text : texts)
        if (HasNonFinite(text)) return QStringLiteral("text '%1'").arg(text);
    // Callers test the result with isEmpty(), so each failure above must return a text that is not
    // empty.
    return {};
}

// Runs `script` on the particle dialog as soon as it is shown modally.
void AnswerDialog(std::function<void(ParticleDialog&)> script) {
    // Call this before the action that opens the dialog: a modal dialog holds its caller until it
    // closes, and the queued timer runs inside the dialog's own event loop. The script may
    // therefore refer to the caller's local variables.
    QTimer::singleShot(0, [script = std::move(script)] {
        auto* dialog = qobject_cast<ParticleDialog*>(QApplication::activeModalWidget());
        // If another modal window came up instead, it is closed so that the waiting caller can go
        // on. With no modal window at all the script is dropped.
        if (!dialog) {
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        script(*dialog);
        // A script may leave the dialog open, for example when its last key did not close it.
        // Rejecting it here keeps the walk from waiting forever.
        if (dialog->isVisible()) dialog->reject();
    });
}

// The random walk: each step is one user action, chosen and parameterised by the generator.
class Walker {
public:
    // All random choices come from this one generator, so a seed from a failure log repeats the
    // walk with the same build. The standard fixes the numbers of mt19937 but not how
    // uniform_int_distribution maps them, so another standard library may walk differently.
    Walker(TMainForm& form, unsigned seed) : form_(form), rng_(seed) {}

    // Runs one step and returns a description for the failure log.
    QString Step() {
        // The repeated labels are weights: typing gets 3 of 17 draws, the spin buttons 2 and each
        // other action 1. Draw 16 falls to the default, so a new case needs a larger count here as
        // well. Any change to the weights or to the number of draws gives old seeds a new walk.
        switch (Pick(17)) {
        case 0:
        case 1:
        case 2:
            return TypeStep();
        case 3:
        case 4:
            return SpinStep();
        case 5:
            return ScrollStep();
        case 6:
            QTest::mouseClick(Find<QCheckBox>(form_, QStringLiteral("CheckBox1")), Qt::LeftButton,
                              Qt::NoModifier, QPoint(90, 8));
            return QStringLiteral("click automatic");
        case 7: {
            const int mode = Pick(3);
            QTest::mouseClick(
                Find<QRadioButton>(form_, QStringLiteral("RadioGroup1Item%1").arg(mode)),
                Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
            return QStringLiteral("radial mode %1").arg(mode);
        }
        case 8:
            QTest::mouseClick(Find<QPushButton>(form_, QStringLiteral("Button1")), Qt::LeftButton);
            return QStringLiteral("redraw button");
        case 9:
            form_.Timer1Timer();
            return QStringLiteral("timer tick");
        case 10:
            return WindowCommandStep();
        case 11:
            return MaximizeStep();
        case 12:
            return ResizeStep();
        case 13:
            return ClickPictureStep();
        case 14:
            return ParticleStep();
        case 15:
            return DialogStep();
        default:
            // The key goes to the widget that has the focus, as on a real keyboard. When none has
            // it, the form takes the key, because QTest needs a widget to send it to.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget*>(&form_),
                            Qt::Key_Tab);
            return QStringLiteral("Tab");
        }
    }

    // True when no quantum field holds typed text that has not been left yet. A child window
    // taking the focus for a moment does not leave the field.
    bool Committed() {
        // The query also updates dirty_: the mark is dropped the first time the focus is found
        // elsewhere with no exit pending. randomWalk therefore asks after each step, before it
        // checks the invariants. The cast gives null for a plain line edit, and then the focus
        // alone decides.
        const auto* field = qobject_cast<platform::EditField*>(dirty_);
        if (dirty_ && QApplication::focusWidget() != dirty_ && !(field && field->ExitPending()))
            dirty_ = nullptr;
        return dirty_ == nullptr;
    }

private:
    // Both bounds are inclusive, so Pick(17) gives 0 to 16. The count must be at least 1, since
    // Pick(0) would ask for the invalid range 0 to -1; callers with sizes that can be zero check
    // first.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }

    QString AwkwardText() {
        // The table holds Latin-1 bytes, where "\xe4" is one whole letter. Read as UTF-8 it would
        // be an invalid sequence.
        return QString::fromLatin1(kAwkwardTexts[Pick(std::size(kAwkwardTexts))]);
    }

    // Types into one of Edit1 to Edit4 and ends with Tab, Enter or nothing. The last ending leaves
    // the text unfinished, so that the next step meets a field still being edited.
    QString TypeStep() {
        const int field = Pick(4) + 1;
        const QString text = AwkwardText();
        auto* edit = Find<QLineEdit>(form_, QStringLiteral("Edit%1").arg(field));
        TypeInto(form_, edit, text);
        // Only the three quantum fields count for Committed(); the checks that concern Edit4 hold
        // during typing too. The mark is set before the ending key and stays after Enter if the
        // focus has not moved.
        if (field <= 3) dirty_ = edit;
        const int ending = Pick(3);
        if (ending == 0) QTest::keyClick(edit, Qt::Key_Tab);
        if (ending == 1) QTest::keyClick(edit, Qt::Key_Return);
        return QStringLiteral("type '%1' into Edit%2%3")
            .arg(text)
            .arg(field)
            .arg(ending == 0   ? " + Tab"
                 : ending == 1 ? " + Enter"
                               : "");
    }

    QString SpinStep() {
        const QString name =
            QStringLiteral("SpinButton%1%2").arg(Pick(3) + 1).arg(Pick(2) ? "Up" : "Down");
        QTest::mouseClick(Find<QToolButton>(form_, name), Qt::LeftButton);
        return QStringLiteral("click ") + name;
    }

    QString ScrollStep() {
        auto* bar = Find<QScrollBar>(form_, QStringLiteral("ScrollBar1"));
        // Draws 0 to 5 use the bar's own actions, as its arrows and page areas do. Draw 6 jumps
        // straight to a value from 1 to 400, the same range CheckInvariants allows for the
        // coordinate size.
        const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        const int choice = Pick(7);
        if (choice == 6) {
            const int value = Pick(400) + 1;
            bar->setValue(value);
            return QStringLiteral("scroll to %1").arg(value);
        }
        bar->triggerAction(actions[choice]);
        return QStringLiteral("scroll action %1").arg(choice);
    }

    QString WindowCommandStep() {
        const char* const commands[] = {"NormalEinstellung1", "WindowMinimizeItem",
                                        "WindowCascadeItem", "WindowTileItem", "WindowArrangeItem"};
        // One draw in six resizes the main window instead of running a command. Qt raises a size
        // below the window's minimum, so the log shows the size asked for, which for 0x0 need not
        // be the size reached.
        if (Pick(6) == 0) {
            const QSize sizes[] = {{0, 0}, {120, 40}, {641, 289}, {800, 800}, {1900, 1000}};
            const QSize size = sizes[Pick(std::size(sizes))];
            form_.resize(size);
            return QStringLiteral("main window %1x%2").arg(size.width()).arg(size.height());
        }
        const char* command = commands[Pick(std::size(commands))];
        Find<QAction>(form_, QString::fromLatin1(command))->trigger();
        return QString::fromLatin1(command);
    }

    QMdiSubWindow* AnyWindow() {
        // The list comes in creation order by default, so an index means the same window whichever
        // one is active or on top. The area must hold at least one window, or Pick would get 0.
        const QList<QMdiSubWindow*> windows = form_.MdiArea()->subWindowList();
        return windows[Pick(windows.size())];
    }

    QString MaximizeStep() {
        QMdiSubWindow* window = AnyWindow();
        // The window keeps this state for the following steps, so later clicks, resizes and
        // redraws also meet maximized and minimized windows.
        const int how = Pick(3);
        if (how == 0) window->showMaximized();
        if (how == 1) window->showNormal();
        if (how == 2) window->showMinimized();
        return QStringLiteral("%1 %2")
            .arg(window->objectName())
            .arg(how == 0   ? "maximize"
                 : how == 1 ? "restore"
                            : "minimize");
    }

    QString ResizeStep() {
        const QSize sizes[] = {{0, 0}, {1, 1}, {2, 3}, {40, 1200}, {1200, 30}, {1600, 1200}};
        QMdiSubWindow* window = AnyWindow();
        const QSize size = sizes[Pick(std::size(sizes))];
        // A ChildWindow can be sized by its client area or by its outer frame, and half of the
        // draws take each way. For other windows the second Pick is not drawn at all.
        if (auto* child = qobject_cast<platform::ChildWindow*>(window); child && Pick(2))
            child->SetClientSize(size.width(), size.height());
        else
            window->resize(size);
        return QStringLiteral("resize %1 to %2x%3")
            .arg(window->objectName())
            .arg(size.width())
            .arg(size.height());
    }

    QString ClickPictureStep() {
        QMdiSubWindow* window = AnyWindow();
        auto* picture = qobject_cast<PictureWindow*>(window);
        // Not every subwindow has a picture to click. Such a step does nothing but is still
        // logged, so the step numbers stay complete.
        if (!picture) return QStringLiteral("no picture in ") + window->objectName();
        QWidget* image = picture->Image1();
        // An earlier resize may have left the picture without width or height. There is then no
        // point to click, and Pick(0) would be invalid.
        if (image->width() > 0 && image->height() > 0)
            QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier,
                              QPoint(Pick(image->width()), Pick(image->height())));
        return QStringLiteral("click picture of ") + window->objectName();
    }

    QString ParticleStep() {
        const char* const particles[] = {"Elektron1", "Myon1", "Proton1"};
        const char* particle = particles[Pick(3)];
        Find<QAction>(form_, QString::fromLatin1(particle))->trigger();
        return QString::fromLatin1(particle);
    }

    // Queues a script for the particle dialog, then triggers the menu action that opens it. The
    // script makes 0 to 4 changes and closes the dialog; with 0 it is closed untouched.
    QString DialogStep() {
        const bool orbit = Pick(2);
        QStringList done;
        AnswerDialog([this, &done](ParticleDialog& dialog) {
            const int moves = Pick(5);
            for (int i = 0; i < moves; ++i) {
                switch (Pick(4)) {
                case 0: {
                    auto* mass = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
                    const QString text = AwkwardText();
                    mass->setFocus(Qt::MouseFocusReason);
                    TypeKeys(mass, text);
                    // Tab leaves the mass field, so the dialog handles the awkward text before the
                    // next move or the closing.
                    QTest::keyClick(mass, Qt::Key_Tab);
                    done << QStringLiteral("mass '%1'").arg(text);
                    break;
                }
                case 1: {
                    const int unit = Pick(3);
                    QTest::mouseClick(dialog.findChild<QRadioButton*>(
                                          QStringLiteral("RadioGroup1Item%1").arg(unit)),
                                      Qt::LeftButton, Qt::NoModifier, QPoint(4, 7));
                    done << QStringLiteral("unit %1").arg(unit);
                    break;
                }
                case 2: {
                    const bool up = Pick(2);
                    const int clicks = Pick(4) + 1;
                    auto* arrow = dialog.findChild<QToolButton*>(
                        up ? QStringLiteral("SpinButton1Up") : QStringLiteral("SpinButton1Down"));
                    for (int k = 0; k < clicks; ++k)
                        arrow->click();
                    done << QStringLiteral("charge %1 x%2").arg(up ? "up" : "down").arg(clicks);
                    break;
                }
                default: {
                    auto* bar = dialog.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
                    const int value = Pick(999) + 1;
                    bar->setValue(value);
                    done << QStringLiteral("mass bar %1").arg(value);
                    break;
                }
                }
            }
            // Closes by the OK button, the cancel button or the Return key. Return is logged as
            // OK, and if it does not close the dialog, AnswerDialog rejects it afterwards.
            const int close = Pick(3);
            if (close == 0) dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
            if (close == 1) dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
            if (close == 2) QTest::keyClick(&dialog, Qt::Key_Return);
            done << (close == 1 ? QStringLiteral("Abort") : QStringLiteral("OK"));
        });
        const char* item = orbit ? "Benutzerdefiniert1" : "Benutzerdefiniert2";
        // This returns once the dialog is closed, so `done` is complete when the description is
        // built below.
        Find<QAction>(form_, QString::fromLatin1(item))->trigger();
        // The dialog took the activation with it. Without this the form's fields could not get the
        // focus in the following steps.
        QApplication::setActiveWindow(&form_);
        return QString::fromLatin1(item) + QStringLiteral(": ") + done.join(QStringLiteral(", "));
    }

    TMainForm& form_;
    std::mt19937 rng_;
    // The quantum field typed into last and not yet seen as left, or null. It is only borrowed
    // from the form, which must outlive the walker.
    QLineEdit* dirty_ = nullptr;
};

// An unset variable or one that is not a whole number gives the fallback. A plain 0 is a valid
// number and is kept, so 0 steps means no walk at all.
int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

// Two hunts share one message hook and one list of faults: a table of single bad inputs, and a
// random walk by Walker. Both judge the form by CheckInvariants and by the error boxes the hook
// has collected.
class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The hook answers every message box with
    // OK, so none waits for a user, and keeps the text of errors only; other kinds of message are
    // no fault.
    void init() {
        faults_.clear();
        platform::SetMessageHook(
            [this](platform::MessageKind kind, const QString&, const QString& text) {
                if (kind == platform::MessageKind::Error) faults_ << text;
                return platform::MessageAnswer::Ok;
            });
    }
    // The hook holds a pointer to this object, so it must not stay installed after the test.
    void cleanup() { platform::SetMessageHook({}); }

    // The worst single inputs of the hunt: typed text, then what the user does next. Every
    // step must keep the state drawable, and leaving the field must restore the ranges.
    void worstSingleInputs_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("then");
        // The last column is "Enter", "Tab", "Tick" or else the object name of a spin button to
        // click, so a misspelt word would be looked up as a button.
        const struct {
            const char* tag;
            const char* field;
            const char* text;
            const char* then;
        } cases[] = {
            {"n overflow, Enter", "Edit1", "99999999999", "Enter"},
            {"n smallest int, Enter", "Edit1", "-2147483648", "Enter"},
            {"n sign only, tick", "Edit1", "-", "Tick"},
            {"m sign only, Enter", "Edit3", "-", "Enter"},
            {"m largest int, m down", "Edit3", "2147483647", "SpinButton3Down"},
            {"n overflow, l up", "Edit1", "99999999999", "SpinButton2Up"},
            {"l smallest int, Tab", "Edit2", "-2147483648", "Tab"},
            {"n smallest int, l up", "Edit1", "-2147483648", "SpinButton2Up"},
            {"l smallest int, m up", "Edit2", "-2147483648", "SpinButton3Up"},
            {"l smallest int, m down", "Edit2", "-2147483648", "SpinButton3Down"},
            {"size exponent", "Edit4", "1e9", "Tab"},
            {"size decimal comma", "Edit4", "0,5", "Tab"},
            {"size below range", "Edit4", "1e-300", "Enter"},
            {"size Latin-1", "Edit4", "\xe4\xdf", "Enter"},
            {"size sign only", "Edit4", "-", "Enter"},
        };
        // addRow takes a printf format, so the tag is passed as an argument and a percent sign in
        // it would stay plain text.
        for (const auto& c : cases)
            QTest::addRow("%s", c.tag)
                << QString::fromLatin1(c.field) << QString::fromLatin1(c.text)
                << QString::fromLatin1(c.then);
    }
    void worstSingleInputs() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, then);
        auto form = MakeForm();
        QVERIFY(form);
        form->Timer1Timer();
        auto* edit = Find<QLineEdit>(*form, field);
        TypeInto(*form, edit, text);
        if (then == QLatin1String("Enter")) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (then == QLatin1String("Tab")) {
            QTest::keyClick(edit, Qt::Key_Tab);
        } else if (then == QLatin1String("Tick")) {
            // Setting all flags makes the tick redraw everything while the field still has the
            // focus and its unfinished text, here a lone "-".
            form->State().SetAllRedrawFlags();
            form->Timer1Timer();
        } else {
            QTest::mouseClick(Find<QToolButton>(*form, then), Qt::LeftButton);
            form->Timer1Timer();
        }
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n'))));
        // The field may still be in use here, so only the checks that hold during typing apply.
        // The click on the button then leaves it, and the full ranges must hold: after
        // "99999999999" in Edit1, n must be back within 1 to 20.
        const QString whileTyping = CheckInvariants(*form, false);
        QVERIFY2(whileTyping.isEmpty(), qPrintable(whileTyping));
        QTest::mouseClick(Find<QPushButton>(*form, QStringLiteral("Button1")), Qt::LeftButton);
        const QString left = CheckInvariants(*form, true);
        QVERIFY2(left.isEmpty(), qPrintable(left));
        // Stricter than CheckInvariants, which also accepts the bare "State:": after the redraw
        // button the drawing must have finished.
        QCOMPARE(Find<QLabel>(*form, QStringLiteral("Label1"))->text(),
                 QStringLiteral("State: ready"));
    }

    // LUMORA_ROBUST_STEPS and LUMORA_ROBUST_SEED widen the hunt; the default run stays short.
    void randomWalk() {
        const int steps = EnvNumber("LUMORA_ROBUST_STEPS", 300);
        const int seed = EnvNumber("LUMORA_ROBUST_SEED", 20240611);
        auto form = MakeForm();
        QVERIFY(form);
        form->Timer1Timer();
        Walker walker(*form, static_cast<unsigned>(seed));
        QStringList log;
        qint64 slowestMs = 0;
        QString slowest;
        for (int i = 0; i < steps; ++i) {
            QElapsedTimer clock;
            clock.start();
            QString action;
            // An exception is turned into a fault so that the report below can still give the seed
            // and the last steps.
            try {
                action = walker.Step();
            } catch (const std::exception& e) {
                action = QStringLiteral("exception: ") + QString::fromUtf8(e.what());
                faults_ << action;
            }
            const qint64 elapsedMs = clock.elapsed();
            log << QStringLiteral("%1: %2").arg(i).arg(action);
            // Keeps the last 12 steps, enough to show what led to a failure without printing a
            // long walk.
            if (log.size() > 12) log.removeFirst();
            if (elapsedMs > slowestMs) {
                slowestMs = elapsedMs;
                slowest = action;
            }
            // An error box is reported ahead of a broken invariant, and a slow step only when
            // nothing else is wrong. The list is not emptied between steps, since the first fault
            // ends the walk.
            QString broken = faults_.isEmpty() ? CheckInvariants(*form, walker.Committed())
                                               : QStringLiteral("fault box: ") + faults_.first();
            if (broken.isEmpty() && elapsedMs > kSlowStepMs)
                broken = QStringLiteral("step took %1 ms").arg(elapsedMs);
            // The two texts go into one arg() call, which fills both places in a single pass. In
            // separate calls, a percent sign with a digit in the first text could be taken for a
            // place to fill.
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, %2\nlast steps:\n%3")
                                     .arg(seed)
                                     .arg(broken, log.join(QLatin1Char('\n')))));
        }
        qInfo("%d steps, slowest %lld ms: %s", steps, slowestMs, qPrintable(slowest));
    }

private:
    // Filled by the message hook and, for exceptions, by randomWalk; init() empties it, so no
    // fault carries over into the next test or row.
    QStringList faults_;
};

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
