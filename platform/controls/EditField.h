// EditField: a line edit with the change and exit events of the classic edit control.
#pragma once

#include <QLineEdit>
#include <QMetaObject>

namespace platform {

// Change: textChanged, on every change of the text, by typing or by setText from code when the
// new text differs. Exit: the focus moves from the field to another control of the same window.
// Enter is no exit, and neither is the focus going for a moment to a menu or the menu bar, a
// popup, another window (a dialog) or a child window of the frame: the exit then waits, and happens when the
// focus next moves on to another control of the window, or not at all when it comes back to the
// field.
class EditField : public QLineEdit {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent = nullptr);
    explicit EditField(const QString& text, QWidget* parent = nullptr);
    ~EditField() override;

    // True after a change of the text since the last exit.
    bool EditedSinceExit() const { return editedSinceExit_; }
    // True while the focus is away for a moment and the exit waits.
    bool ExitPending() const { return static_cast<bool>(pendingWatch_); }

signals:
    void Change();
    void Exit();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the focus arriving at `widget` leaves the field for another control of its window.
    bool IsLeftFor(const QWidget* widget) const;
    void WaitForExit();
    void StopWaiting();
    void FireExit();

    bool editedSinceExit_ = false;
    QMetaObject::Connection pendingWatch_;
};

} // namespace platform
