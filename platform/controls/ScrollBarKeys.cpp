// ScrollBarKeys: the keyboard of the classic horizontal scroll bar.
#include "ScrollBarKeys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace platform {

ScrollBarKeys::ScrollBarKeys(QScrollBar* bar) : QObject(bar) {
    bar->installEventFilter(this);
}

void ScrollBarKeys::Install(QScrollBar* bar) {
    // A null bar is ignored, and a bar that already has this filter among its direct children gets
    // no second one, so a repeated call changes nothing.
    if (bar && !bar->findChild<ScrollBarKeys*>(QString(), Qt::FindDirectChildrenOnly))
        new ScrollBarKeys(bar);
}

bool ScrollBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* bar = qobject_cast<QScrollBar*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier leaves the key to the bar's own handling, KeypadModifier included, so an arrow
    // key that carries it is not remapped.
    if (!bar || key->modifiers() != Qt::NoModifier) return QObject::eventFilter(watched, event);
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // triggerAction keeps the value within the bar's range, so a step at either end leaves it
    // there. Returning true ends the key here; passed on, it would make the bar step a second
    // time.
    bar->triggerAction(action);
    return true;
}

} // namespace platform
