// FocusRing: the keyboard focus made visible on controls whose style draws none of its own.
#include "FocusRing.h"

#include "PictureBox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace platform {

namespace {

FocusRing* TheRing = nullptr;

} // namespace

FocusRing::FocusRing() : QObject(qApp) {
    qApp->installEventFilter(this);
}

void FocusRing::Install() {
    if (!TheRing && qApp) TheRing = new FocusRing;
}

bool FocusRing::WantsRing(const QWidget* widget) {
    if (!widget) return false;
    // Push buttons with text and fields show their focus clearly in every style; menus are a
    // world of their own.
    if (const auto* push = qobject_cast<const QPushButton*>(widget)) return !push->icon().isNull();
    return qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QCheckBox*>(widget) ||
           qobject_cast<const QRadioButton*>(widget) ||
           qobject_cast<const QToolButton*>(widget) ||
           qobject_cast<const QMdiSubWindow*>(widget) ||
           qobject_cast<const PictureBox*>(widget);
}

QWidget* FocusRing::RingedWidget() {
    if (!TheRing || !TheRing->frame_ || !TheRing->frame_->isVisible()) return nullptr;
    return TheRing->frame_->widget();
}

void FocusRing::Show(QWidget* widget) {
    if (!widget) {
        if (frame_) frame_->setWidget(nullptr);
        return;
    }
    // The frame lives in the control's parent, so it goes when that goes.
    if (!frame_) frame_ = new QFocusFrame(widget);
    frame_->setObjectName(QStringLiteral("FocusRing"));
    frame_->setWidget(widget);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (type == QEvent::FocusOut) {
            if (frame_ && frame_->widget() == widget) Show(nullptr);
        } else if (focus->reason() != Qt::MouseFocusReason && WantsRing(widget)) {
            Show(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
