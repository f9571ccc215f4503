// ChildWindow: a child window of a program's multiple-document frame.
#include "ChildWindow.h"

#include "Hints.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace platform {

ChildWindow::ChildWindow(QMdiArea* area, const QString& objectName, CloseAction closeAction)
    : closeAction_(closeAction) {
    setObjectName(objectName);
    auto* client = new QWidget;
    client->setObjectName(objectName + QStringLiteral("Client"));
    setWidget(client);
    setAttribute(Qt::WA_DeleteOnClose, closeAction == CloseAction::Free);
    if (area) area->addSubWindow(this);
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
