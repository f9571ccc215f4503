// DefaultButton: Enter in any field of a main window presses its default button.
#include "DefaultButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace platform {

DefaultButton::DefaultButton(QWidget* window, QAbstractButton* button)
    : QObject(window), window_(window), button_(button) {
    // Key events go to the focus widget first; watching the application catches them there,
    // before a field turns Return into editingFinished.
    qApp->installEventFilter(this);
}

bool DefaultButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !window_ || !button_)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    // Only the first delivery counts: a key that the focus widget ignores travels on to its
    // parents, and the button would be clicked for the buttons that were left out below.
    if (widget != QApplication::focusWidget() || widget == window_ ||
        !window_->isAncestorOf(widget))
        return QObject::eventFilter(watched, event);
    // A focused push button takes Enter for itself, as on the classic desktop: an auto-default
    // one presses itself, any other (Qt leaves Enter to dialogs there) is pressed here. Check
    // boxes and radio buttons leave it to the default button.
    if (auto* push = qobject_cast<QPushButton*>(widget); push && push->autoDefault())
        return QObject::eventFilter(watched, event);
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget)) {
        auto* focused = static_cast<QAbstractButton*>(widget);
        if (focused->isEnabled()) focused->click();
        return true;
    }
    // A multi-line text box uses Return for a new line.
    for (QWidget* w = widget; w && w != window_; w = w->parentWidget()) {
        if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            return QObject::eventFilter(watched, event);
    }
    if (!button_->isEnabled() || !button_->isVisibleTo(window_))
        return QObject::eventFilter(watched, event);
    button_->click();
    return true;
}

} // namespace platform
