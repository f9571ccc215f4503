// CanvasChildWindow: an MDI child whose client area shows one off-screen picture of its own.
#include "CanvasChildWindow.h"

#include "DeviceRatio.h"
#include "PictureBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

namespace platform {

CanvasChildWindow::CanvasChildWindow(QMdiArea* area, const QString& objectName,
                                     const QString& pictureName)
    : ChildWindow(area, objectName, CloseAction::Free) {
    picture_ = new PictureBox(&canvas_, Client());
    picture_->setObjectName(pictureName);
    Client()->installEventFilter(this);
}

CanvasChildWindow::~CanvasChildWindow() {
    drawing_ = false;
    Client()->removeEventFilter(this);
    picture_ = nullptr;
}

void CanvasChildWindow::ShowPicture() {
    picture_->update();
}

void CanvasChildWindow::ShowPicture(const QRegion& changed) {
    picture_->update(LogicalAreaOf(changed, canvas_.DevicePixelRatio()));
}

void CanvasChildWindow::FitCanvasToClient() {
    if (screenRatio_) canvas_.SetDevicePixelRatio(picture_->ScreenRatio());
    const QSize size = isMinimized() ? QSize(0, 0) : ClientSize();
    if (canvas_.LogicalWidth() != size.width() || canvas_.LogicalHeight() != size.height())
        canvas_.SetSize(size.width(), size.height());
}

void CanvasChildWindow::EnableScreenRatio(std::function<void(Canvas& target)> redrawAt) {
    if (!screenRatio_)
        connect(picture_, &PictureBox::DevicePixelRatioChanged, this, [this] {
            if (drawing_ && !isMinimized()) Redraw();
        });
    screenRatio_ = true;
    picture_->SetRedrawAt(std::move(redrawAt));
}

void CanvasChildWindow::SetClientColor(QRgb color) {
    for (QWidget* widget : {Client(), static_cast<QWidget*>(picture_)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(color));
        widget->setPalette(palette);
        widget->setAutoFillBackground(widget == Client());
    }
}

void CanvasChildWindow::ShowWithoutRedraw() {
    showing_ = true;
    show();
    showing_ = false;
}

bool CanvasChildWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Client() && picture_) {
        if (event->type() == QEvent::Resize) {
            picture_->setGeometry(Client()->rect());
            if (drawing_ && !showing_ && !isMinimized()) Redraw();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Releases over the picture and over the controls above it all end up here.
            if (drawing_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Redraw();
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void CanvasChildWindow::changeEvent(QEvent* event) {
    ChildWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !drawing_) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (isMinimized()) {
        canvas_.SetSize(0, 0);
        picture_->update();
    } else if (change->oldState() & Qt::WindowMinimized) {
        // The client keeps its size under the icon, so no resize comes to redraw it.
        Redraw();
    }
}

} // namespace platform
