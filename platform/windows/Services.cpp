// Services: beep, message boxes, the error box of a failed handler and the hourglass cursor.
#include "Services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

#include <atomic>
#include <exception>

namespace platform {

namespace {

std::atomic<int> beepCount{0};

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
    MessageHook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

KeyboardPlace::KeyboardPlace()
    : active_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

void KeyboardPlace::Restore() const {
    if (!active_ || !active_->isVisible()) return;
    active_->activateWindow();
    if (focus_ && focus_->window() == active_) focus_->setFocus(Qt::ActiveWindowFocusReason);
}

int ExecDialog(QDialog* dialog) {
    if (!dialog) return QDialog::Rejected;
    const KeyboardPlace place;
    const int result = dialog->exec();
    place.Restore();
    return result;
}

namespace {

// Lives beside a window shown with ShowAtFront and gives the keyboard back when it is hidden.
class KeyboardReturn : public QObject {
public:
    explicit KeyboardReturn(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("KeyboardReturn"));
        window->installEventFilter(this);
    }
    void Remember() { place_ = KeyboardPlace(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == parent()) place_.Restore();
        return false;
    }

private:
    KeyboardPlace place_;
};

} // namespace

void ShowAtFront(QWidget* window) {
    if (!window) return;
    auto* keyboardReturn = window->findChild<KeyboardReturn*>(QStringLiteral("KeyboardReturn"),
                                                             Qt::FindDirectChildrenOnly);
    if (!keyboardReturn) keyboardReturn = new KeyboardReturn(window);
    // Opened again from the program: the keyboard goes back there, not to the window itself.
    if (QApplication::activeWindow() != window) keyboardReturn->Remember();
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

QMessageBox::StandardButton Box(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(ExecDialog(&box));
}

} // namespace

void InformationBox(QWidget* parent, const QString& title, const QString& text) {
    if (const MessageHook hook = CurrentHook()) {
        hook(MessageKind::Information, title, text);
        return;
    }
    Box(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool YesNoBox(QWidget* parent, const QString& title, const QString& text) {
    if (const MessageHook hook = CurrentHook())
        return hook(MessageKind::Question, title, text) == MessageAnswer::Yes;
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
        if (body) body();
        return true;
    } catch (const std::exception& error) {
        fault = QString::fromLocal8Bit(error.what());
    } catch (...) {
        fault = QStringLiteral("Unknown fault");
    }
    if (fault.isEmpty()) fault = QStringLiteral("Unknown fault");
    // A second fault while putting things back must not hide the first one.
    try {
        if (restore) restore();
    } catch (...) {
    }
    ErrorBox(parent, fault);
    return false;
}

HourglassCursor::HourglassCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor() {
    Release();
}

void HourglassCursor::Release() {
    if (!active_) return;
    active_ = false;
    QGuiApplication::restoreOverrideCursor();
}

void SetHourglass(bool on) {
    if (on) {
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
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace platform
