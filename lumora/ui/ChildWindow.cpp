// ChildWindow: a child window of Lumora's frame; closing it only minimizes it.
#include "lumora/ui/ChildWindow.h"

#include "platform/Hints.h"

#include <QCloseEvent>
#include <QMdiArea>

ChildWindow::ChildWindow(QMdiArea* area, const QString& objectName) {
    setObjectName(objectName);
    auto* client = new QWidget;
    client->setObjectName(objectName + QStringLiteral("Client"));
    setWidget(client);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (area) area->addSubWindow(this);
}

QSize ChildWindow::ClientSize() const { return widget() ? widget()->size() : QSize(); }

void ChildWindow::SetClientSize(int width, int height) {
    // The frame's margins are right from the start; the client's own size is not until the
    // first layout (and not while minimized).
    const QMargins frame = contentsMargins();
    resize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
}

void ChildWindow::SetOuterGeometry(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void ChildWindow::SetWindowHint(const QString& hint) {
    hint_ = hint;
    platform::SetHint(this, hint);
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    // The pictures live as long as the program: the close box only puts them away.
    event->ignore();
    showMinimized();
}
