// ChildWindow: a child window of a program's multiple-document frame.
#include "ChildWindow.h"

#include "Hints.h"
#include "Presentation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace platform {

ChildWindow::ChildWindow(QMdiArea* area, const QString& objectName, CloseAction closeAction)
    : closeAction_(closeAction) {
    setObjectName(objectName);
    auto* client = new QWidget;
    client->setObjectName(objectName + QStringLiteral("Client"));
    setWidget(client);
    setAttribute(Qt::WA_DeleteOnClose, closeAction == CloseAction::Free);
    if (area) area->addSubWindow(this);
    connect(&Presentation::Instance(), &Presentation::Changed, this,
            [this](bool on) { FollowPresentation(on); });
    if (Presentation::On()) FollowPresentation(true);
}

namespace {

// The program's style with a title bar high enough for the window's caption font.
class CaptionStyle : public QProxyStyle {
public:
    explicit CaptionStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(owner);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_TitleBarHeight || !widget) return value;
        return std::max(value, widget->fontMetrics().height() + 8);
    }
};

} // namespace

// The title bar's height follows the caption font only through the window's own style.
void ChildWindow::RedoFrame() {
    if (presenting_) {
        if (!captionStyle_) captionStyle_ = new CaptionStyle(this);
        setStyle(captionStyle_);
    } else {
        setStyle(nullptr);
    }
}

void ChildWindow::FollowPresentation(bool on) {
    if (on == presenting_) return;
    presenting_ = on;
    QWidget* client = widget();
    if (on) {
        ownFont_ = testAttribute(Qt::WA_SetFont);
        font_ = font();
        // The client keeps its own text size: only the caption (font and title-bar height,
        // which follows the font) grows.
        clientFontSet_ = client && !client->testAttribute(Qt::WA_SetFont);
        if (clientFontSet_) {
            QFont kept = font_;
            kept.setResolveMask(QFont::AllPropertiesResolved);
            client->setFont(kept);
        }
        QFont large = font_;
        large.setPixelSize(Presentation::TextPixelSize(large.family(), large.bold()));
        setFont(large);
        RedoFrame();
        return;
    }
    setFont(ownFont_ ? font_ : QFont());
    RedoFrame();
    // Inherited again, so later changes of the window's font reach the client.
    if (clientFontSet_ && client) client->setFont(QFont());
    clientFontSet_ = false;
}

QSize ChildWindow::ClientSize() const { return widget() ? widget()->size() : QSize(); }

void ChildWindow::SetClientSize(int width, int height) {
    // The frame's margins are right from the start; the client's own size is not until the
    // first layout (and not while minimized).
    const QMargins frame = contentsMargins();
    const QSize outer(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
    if (isMinimized()) {
        const QRect base = pendingNormalGeometry_.isValid() ? pendingNormalGeometry_ : normalGeometry();
        pendingNormalGeometry_ = QRect(base.topLeft(), outer);
        return;
    }
    resize(outer);
}

void ChildWindow::SetOuterGeometry(int left, int top, int width, int height) {
    if (isMinimized()) {
        pendingNormalGeometry_ = QRect(left, top, width, height);
        return;
    }
    setGeometry(left, top, width, height);
}

void ChildWindow::SetTitleButtons(bool minimize, bool maximize, bool close) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (maximize) flags |= Qt::WindowMaximizeButtonHint;
    // The frame draws and answers a close box (and Ctrl+F4) for every window with a system
    // menu, so a window without a close box has no system menu either.
    if (close) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (!close) setSystemMenu(nullptr);
    if (shown) show();
}

void ChildWindow::SetWindowHint(const QString& hint) {
    hint_ = hint;
    SetHint(this, hint);
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    if (closeAction_ == CloseAction::Free) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    // The window lives as long as the program: the close box only puts it away.
    event->ignore();
    showMinimized();
}

void ChildWindow::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !pendingNormalGeometry_.isValid()) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!(change->oldState() & Qt::WindowMinimized) || isMinimized()) return;
    const QRect geometry = pendingNormalGeometry_;
    pendingNormalGeometry_ = QRect();
    // The frame restores its own remembered geometry after the state change; ours comes last.
    if (isMaximized()) return;
    QTimer::singleShot(0, this, [this, geometry] {
        if (!isMinimized() && !isMaximized()) setGeometry(geometry);
    });
}

} // namespace platform
