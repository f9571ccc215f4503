// CentredDialog: a fixed-size modal dialog that stands in the middle of the screen.
#include "CentredDialog.h"

#include "Fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace platform {

CentredDialog::CentredDialog(const QString& objectName, const QString& caption, int width,
                             int height, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(width, height);
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8));
}

void CentredDialog::showEvent(QShowEvent* event) {
    const QWidget* anchor = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen =
        anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QSize outer(width() + frame.left() + frame.right(),
                          height() + frame.top() + frame.bottom());
        // A top-level window's position is that of its frame. A dialog larger than the area
        // (a small screen at a large scale) keeps its title and left edge on the screen.
        move(std::max(area.left(), area.left() + (area.width() - outer.width()) / 2),
             std::max(area.top(), area.top() + (area.height() - outer.height()) / 2));
    }
    QDialog::showEvent(event);
}

} // namespace platform
