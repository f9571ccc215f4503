// SpinButton: the stand-alone pair of up/down arrows.
#include "platform/SpinButton.h"

#include <QEvent>
#include <QToolButton>

namespace platform {

namespace {

// Offers two routes to the same pair of signals: clicks on two auto-repeating tool buttons, and Up
// or Down pressed in a field handed to AttachField, caught by the event filter. The constructor
// wires the buttons and lets their names follow this widget's own; resizing stacks them over its
// whole area.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatDelayMs);
    button->setAutoRepeatInterval(kRepeatIntervalMs);
    // Clicking the arrows leaves the focus in the field they belong to.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(Qt::UpArrow, this)), down_(MakeArrow(Qt::DownArrow, this)) {
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, &SpinButton::UpClick);
    connect(down_, &QToolButton::clicked, this, &SpinButton::DownClick);
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        up_->setObjectName(name + QStringLiteral("Up"));
        down_->setObjectName(name + QStringLiteral("Down"));
    });
    resize(16, 25);
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An odd height gives its spare pixel to the lower arrow: 25 splits into 12 and 13.
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

bool SpinButton::event(QEvent* event) {
    // A disabled pair must also stop a repeat that is running.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // Lifting the button stops its repeat timer and emits no click.
        up_->setDown(false);
        down_->setDown(false);
    }
    return QWidget::event(event);
}

} // namespace platform
