// Hints: "short|long" hints; the short part is the tool tip, the long part goes to a hint line.
#include "Hints.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusTipEvent>
#include <QWidget>

namespace platform {

HintParts SplitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

void SetHint(QWidget* widget, const QString& hint, bool showToolTip) {
    if (!widget) return;
    const HintParts parts = SplitHint(hint);
    widget->setStatusTip(parts.longHint);
    widget->setToolTip(showToolTip ? parts.shortHint : QString());
}

void SetHint(QAction* action, const QString& hint) {
    if (action) action->setStatusTip(SplitHint(hint).longHint);
}

HintLine::HintLine(QWidget* window, QLabel* label)
    : QObject(window), window_(window), label_(label) {
    // Status tips of popup menus are sent to the menu itself, which is a window of its own, so
    // the whole application is watched and the receiver is traced back to our window.
    qApp->installEventFilter(this);
}

QString HintLine::CurrentHint() const {
    return label_ ? label_->text() : QString();
}

namespace {

// True when `widget` lies in `window`, directly or through a chain of popup menus opened there.
bool BelongsTo(QWidget* widget, QWidget* window) {
    while (widget) {
        if (widget == window || window->isAncestorOf(widget)) return true;
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu) return false;
        QWidget* opener = menu->parentWidget();
        if (!opener) {
            const auto actions = menu->menuAction()->associatedObjects();
            for (QObject* object : actions) {
                if (auto* owner = qobject_cast<QWidget*>(object); owner && owner != menu) {
                    opener = owner;
                    break;
                }
            }
        }
        widget = opener;
    }
    return false;
}

} // namespace

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::StatusTip && window_ && watched->isWidgetType() &&
        BelongsTo(static_cast<QWidget*>(watched), window_)) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (label_ && label_->text() != tip) {
            label_->setText(tip);
            emit HintChanged(tip);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
