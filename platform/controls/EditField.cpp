// EditField: a line edit with the change and exit events of the classic edit control.
#include "EditField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace platform {

EditField::EditField(QWidget* parent) : EditField(QString(), parent) {}

EditField::EditField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // textChanged, not textEdited: setting the text from code must run the change handler too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        editedSinceExit_ = true;
        emit Change();
    });
}

EditField::~EditField() {
    StopWaiting();
}

bool EditField::IsLeftFor(const QWidget* widget) const {
    if (!widget || widget == this || widget->window() != window()) return false;
    // Alt and a letter, or Escape out of a menu, lend the keyboard to the menu bar for a moment.
    if (qobject_cast<const QMenuBar*>(widget)) return false;
    // A child window of the frame taking the focus is no control of the window: clicking a
    // picture to bring it forward does not leave the field being typed into.
    for (const QWidget* w = widget; w && w != window(); w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w) && !w->isAncestorOf(this)) return false;
    }
    return true;
}

void EditField::focusInEvent(QFocusEvent* event) {
    // Back in the field: the focus was only away for a moment.
    StopWaiting();
    QLineEdit::focusInEvent(event);
}

void EditField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // The new focus widget is already set when the old one hears of it.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::MenuBarFocusReason &&
        IsLeftFor(QApplication::focusWidget())) {
        FireExit();
        return;
    }
    WaitForExit();
}

void EditField::WaitForExit() {
    if (pendingWatch_) return;
    pendingWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now == this) {
                StopWaiting();
            } else if (IsLeftFor(now)) {
                FireExit();
            }
        });
}

void EditField::StopWaiting() {
    if (pendingWatch_) disconnect(pendingWatch_);
    pendingWatch_ = {};
}

void EditField::FireExit() {
    StopWaiting();
    editedSinceExit_ = false;
    emit Exit();
}

} // namespace platform
