// SpinButton: the stand-alone pair of up/down arrows.
#include "SpinButton.h"

#include "Presentation.h"
#include "PresentationGrowth.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>


namespace platform {

namespace {

constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
// The style draws an arrow at most this wide, however large its button.
constexpr int kStyleArrowWidth = 8;

// An arrow button whose arrow grows with the button in the presentation mode, where the panels
// grow: the style's arrow keeps its small size. Off, the style draws it as always.
class ArrowButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!Presentation::On() || GrownArrowWidth(rect(), arrowType()) <= kStyleArrowWidth) {
            QToolButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.arrowType = Qt::NoArrow;
        option.features &= ~QStyleOptionToolButton::Arrow;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        DrawGrownArrow(painter, rect(), arrowType(),
                       palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
    }
};

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new ArrowButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatDelayMs);
    button->setAutoRepeatInterval(kRepeatIntervalMs);
    // The arrows are no Tab stops: Up and Down in their field do what they do, so Tab goes
    // from field to field and digits typed after it land in one. A screen reader still finds
    // them by name.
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

void SpinButton::SetSubject(const QString& subject) {
    up_->setAccessibleName(QStringLiteral("Increase ") + subject);
    down_->setAccessibleName(QStringLiteral("Decrease ") + subject);
    setAccessibleName(subject);
}

void SpinButton::AttachField(QWidget* field) {
    if (field) field->installEventFilter(this);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up && up_->isEnabled()) {
                emit UpClick();
                return true;
            }
            if (key->key() == Qt::Key_Down && down_->isEnabled()) {
                emit DownClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

bool SpinButton::event(QEvent* event) {
    // A disabled pair must also stop a repeat that is running.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        up_->setDown(false);
        down_->setDown(false);
    }
    return QWidget::event(event);
}

} // namespace platform
