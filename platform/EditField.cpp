// EditField: a line edit with the change and exit events of the classic edit control.
#include "platform/EditField.h"

#include <QFocusEvent>

namespace platform {

EditField::EditField(QWidget* parent) : EditField(QString(), parent) {}

EditField::EditField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // textChanged, not textEdited: setting the text from code must run the change handler too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        editedSinceExit_ = true;
        emit Change();
    });
}

void EditField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The exit event belongs to moving within the window; a popup menu or another application
    // taking the focus leaves the field current, and it gets the focus back afterwards.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
    editedSinceExit_ = false;
    emit Exit();
}

} // namespace platform
