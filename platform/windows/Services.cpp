// Services: beep, message boxes, the error box of a failed handler and the hourglass cursor.
#include "Services.h"

#include "Presentation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include <atomic>
#include <cmath>
#include <exception>
#include <memory>

namespace platform {

namespace {

std::atomic<int> beepCount{0};

// A static inside the function is built on first use, so the hook exists whenever a box asks for
// it. The reference lets SetMessageHook replace it in place.
MessageHook& CurrentHook() {
    static MessageHook hook;
    return hook;
}

QString ErrorTitle() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Error") : name;
}

} // namespace

void Beep() {
    ++beepCount;
    QApplication::beep();
}

int BeepCount() {
    return beepCount;
}

MessageHook SetMessageHook(MessageHook hook) {
    // The moved-from hook is in an unspecified state until the next line assigns the new one.
    MessageHook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

KeyboardPlace::KeyboardPlace()
    : active_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

void KeyboardPlace::Restore() const {
    // The window may have been deleted or hidden while the other one was open; then the keyboard
    // is left where it is.
    if (!active_ || !active_->isVisible()) return;
    active_->activateWindow();
    // The control may be gone or may have moved to another window. The reason given is a window
    // change, not Tab, so a text field does not select its contents.
    if (focus_ && focus_->window() == active_) focus_->setFocus(Qt::ActiveWindowFocusReason);
}

int ExecDialog(QDialog* dialog) {
    if (!dialog) return QDialog::Rejected;
    // Taken before exec(), which moves the activation and the focus to the dialog.
    const KeyboardPlace place;
    const int result = dialog->exec();
    place.Restore();
    return result;
}

namespace {

// Lives beside a window shown with ShowAtFront and gives the keyboard back when it is hidden.
class KeyboardReturn : public QObject {
public:
    // Being a child of the window, it is deleted together with it.
    explicit KeyboardReturn(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("KeyboardReturn"));
        window->installEventFilter(this);
    }
    void Remember() { place_ = KeyboardPlace(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event itself is passed on, so the window hides as usual.
        if (event->type() == QEvent::Hide && watched == parent()) place_.Restore();
        return false;
    }

private:
    KeyboardPlace place_;
};

} // namespace

void ShowAtFront(QWidget* window) {
    if (!window) return;
    // One helper per window is enough, as a second would restore the keyboard twice. The class has
    // no Q_OBJECT of its own, so the search relies on the object name.
    auto* keyboardReturn = window->findChild<KeyboardReturn*>(QStringLiteral("KeyboardReturn"),
                                                             Qt::FindDirectChildrenOnly);
    if (!keyboardReturn) keyboardReturn = new KeyboardReturn(window);
    // Opened again from the program: the keyboard goes back there, not to the window itself.
    if (QApplication::activeWindow() != window) keyboardReturn->Remember();
    // For a window already visible show() changes nothing, so raising and activating it are
    // separate steps.
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// A message box in the presentation mode: its margins and its buttons' margins grow with the
// text, which the application's style keeps at their usual size (the OK button's text had run
// into its icon and frame). The symbols stay: their pictures come in small sizes only.
class GrownBoxStyle : public QProxyStyle {
public:
    // A proxy style takes ownership of its base, so it gets a fresh style of the same name and not
    // the application's own object.
    explicit GrownBoxStyle(double factor)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), factor_(factor) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ButtonMargin:
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
            // Rounded to the nearest pixel: a margin of 9 at a factor of 1.5 gives 13.5 and so 14.
            return static_cast<int>(std::lround(value * factor_));
        default:
            return value;
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const QSize value = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type != CT_PushButton) return value;
        // The style's padding beside a button's icon and text, grown as the text is.
        const int pad = static_cast<int>(std::lround(6 * (factor_ - 1)));
        return value + QSize(2 * pad, pad);
    }

private:
    double factor_;
};

QMessageBox::StandardButton Box(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    // Outlives the box that uses it.
    std::unique_ptr<QStyle> grown;
    if (Presentation::On()) grown = std::make_unique<GrownBoxStyle>(Presentation::TextScale());
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
    box.setIcon(icon);
    if (grown) {
        box.setStyle(grown.get());
        // A style set on a widget does not pass to its children, so each button gets it
        // separately.
        for (QAbstractButton* button : box.buttons()) button->setStyle(grown.get());
    }
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(ExecDialog(&box));
}

} // namespace

void InformationBox(QWidget* parent, const QString& title, const QString& text) {
    // The hook is called through a copy, so it may set another hook while it runs without
    // destroying itself.
    if (const MessageHook hook = CurrentHook()) {
        hook(MessageKind::Information, title, text);
        return;
    }
    Box(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool YesNoBox(QWidget* parent, const QString& title, const QString& text) {
    if (const MessageHook hook = CurrentHook())
        return hook(MessageKind::Question, title, text) == MessageAnswer::Yes;
    // Any result other than Yes counts as a refusal.
    return Box(QMessageBox::Question, parent, title, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes;
}

void ErrorBox(QWidget* parent, const QString& text) {
    if (const MessageHook hook = CurrentHook()) {
        hook(MessageKind::Error, ErrorTitle(), text);
        return;
    }
    Box(QMessageBox::Critical, parent, ErrorTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool RunGuarded(QWidget* parent, const std::function<void()>& body,
                const std::function<void()>& restore) {
    QString fault;
    try {
        // An empty body counts as one that ran to its end.
        if (body) body();
        return true;
    } catch (const std::exception& error) {
        fault = QString::fromLocal8Bit(error.what());
    } catch (...) {
        fault = QStringLiteral("Unknown fault");
    }
    // An exception may carry an empty text, and the box would then say nothing.
    if (fault.isEmpty()) fault = QStringLiteral("Unknown fault");
    // A second fault while putting things back must not hide the first one.
    try {
        // This comes before the error box, which waits for the user: the cursor and colours should
        // be back by the time it shows.
        if (restore) restore();
    } catch (...) {
    }
    ErrorBox(parent, fault);
    return false;
}

HourglassCursor::HourglassCursor() {
    // Override cursors form a stack, so this push needs exactly one matching pop, which Release()
    // does.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor() {
    Release();
}

void HourglassCursor::Release() {
    // After an early Release() the destructor comes here again; a second pop could take away a
    // cursor that someone else has set.
    if (!active_) return;
    active_ = false;
    QGuiApplication::restoreOverrideCursor();
}

void SetHourglass(bool on) {
    if (on) {
        // An override already there is changed, not covered by another, so repeated calls do not
        // let the stack grow.
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        return;
    }
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool HourglassShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // Looks at the topmost override, which is the one on the screen.
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace platform
