// Services: beep, message boxes, the error box of a failed handler and the hourglass cursor.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;

namespace platform {

// The system warning beep. Counted, so that tests can see it.
void Beep();
int BeepCount();

enum class MessageKind { Information, Question, Error };
enum class MessageAnswer { Ok, Yes, No };

// Where the keyboard is now: the active window and its focus widget. Restore() gives it back to
// them (if the window is still shown) after a window of ours that took it went away; without a
// window manager nobody else does.
class KeyboardPlace {
public:
    KeyboardPlace();
    void Restore() const;

private:
    QPointer<QWidget> active_;
    QPointer<QWidget> focus_;
};

// Runs a modal dialog and hands the keyboard back afterwards: the window that was active gets it
// again, with the focus where it was.
int ExecDialog(QDialog* dialog);

// Shows a window that is not modal (a stopwatch, a tool window) at the front with the keyboard.
// When it is hidden later, by its own button, its close box or the program, the keyboard goes
// back to the window and control it was last opened from.
void ShowAtFront(QWidget* window);

// Information box with OK.
void InformationBox(QWidget* parent, const QString& title, const QString& text);
// Yes/No confirmation box; true for Yes.
bool YesNoBox(QWidget* parent, const QString& title, const QString& text);
// The standard error box of a fault inside a handler.
void ErrorBox(QWidget* parent, const QString& text);

// Tests (and headless runs) can answer the boxes instead of a user. While a hook is set, no box
// is shown; the hook receives every box and its answer is used. Returns the previous hook.
using MessageHook =
    std::function<MessageAnswer(MessageKind, const QString& title, const QString& text)>;
MessageHook SetMessageHook(MessageHook hook);

// Runs a handler body. A fault inside it (any exception) ends the body: `restore` runs (put the
// cursor and colours back), the standard error box shows the fault, and the program goes on.
// Returns true when the body ran to its end.
bool RunGuarded(QWidget* parent, const std::function<void()>& body,
                const std::function<void()>& restore = {});

// The hourglass cursor while it lives; Release() ends it early.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
    void Release();

private:
    bool active_ = true;
};
// Sets the screen cursor: hourglass on, or back to default (clears every override).
void SetHourglass(bool on);
bool HourglassShown();

} // namespace platform
