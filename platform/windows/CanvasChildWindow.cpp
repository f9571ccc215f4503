// CanvasChildWindow: an MDI child whose client area shows one off-screen picture of its own.
#include "CanvasChildWindow.h"

#include "Presentation.h"

#include "DeviceRatio.h"
#include "PictureBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

namespace platform {

// Ties an off-screen canvas to a picture control and decides when a subclass's Redraw() must run.
// Client resizes and mouse releases come in through an event filter, state changes through
// changeEvent(), and ratio and presentation changes through signals; drawing_ and mostly the rules
// gate them. The ShowPicture functions then bring the canvas to the screen and emit PictureShown,
// which refreshes the accessible texts. A subclass must call EnableDrawing() once it is built, or
// none of these events draws anything.
CanvasChildWindow::CanvasChildWindow(QMdiArea* area, const QString& objectName,
                                     const QString& pictureName, PictureRules rules)
    : ChildWindow(area, objectName, rules.close), rules_(rules) {
    picture_ = new PictureBox(&canvas_, Client());
    picture_->setObjectName(pictureName);
    if (rules_.click == ClickRedraw::PictureOrBareClient)
        connect(picture_, &PictureBox::Click, this, [this] {
            // Redraw() is pure virtual here, so it must not be called before the subclass exists;
            // drawing_ guards that.
            if (drawing_) Redraw();
        });
    Client()->installEventFilter(this);
    // A screen reader hears the caption and what the picture shows after every drawing.
    connect(this, &CanvasChildWindow::PictureShown, this, &CanvasChildWindow::DescribePicture);
    connect(this, &QWidget::windowTitleChanged, this, &CanvasChildWindow::DescribePicture);
    // Another text size and line width: the picture is recomputed as for a new size.
    connect(&Presentation::Instance(), &Presentation::Changed, this, [this] {
        // A minimized window skips this; under the Released and Kept rules it is redrawn on its
        // way back anyway.
        if (drawing_ && !isMinimized()) Redraw();
    });
}

// The subclass part is already gone here, so a late event must not reach Redraw(). The base class
// still has the client and its children to delete; the null picture_ makes DescribePicture()
// return early if a signal arrives meanwhile.
CanvasChildWindow::~CanvasChildWindow() {
    drawing_ = false;
    Client()->removeEventFilter(this);
    picture_ = nullptr;
}

void CanvasChildWindow::ShowPicture() {
    picture_->update();
    emit PictureShown();
}

void CanvasChildWindow::ShowPicture(const QRegion& changed) {
    // The region is in device pixels while a widget updates in logical ones: at ratio 2, a strip
    // 100 device pixels wide covers 50 logical pixels.
    picture_->update(LogicalAreaOf(changed, canvas_.DevicePixelRatio()));
    emit PictureShown();
}

void CanvasChildWindow::ShowPictureNow() {
    picture_->Refresh();
    emit PictureShown();
}

void CanvasChildWindow::ShowPictureNow(const QRegion& changed) {
    // repaint() paints before it returns, whereas update() only schedules a paint, so here
    // PictureShown follows the painting.
    picture_->repaint(LogicalAreaOf(changed, canvas_.DevicePixelRatio()));
    emit PictureShown();
}

void CanvasChildWindow::DrawPictureAt(Canvas& target) const {
    if (redrawAt_)
        redrawAt_(target);
    else
        target.Draw(0, 0, canvas_.Image());
}

void CanvasChildWindow::DescribePicture() {
    if (!picture_) return;
    picture_->setAccessibleName(windowTitle());
    picture_->setAccessibleDescription(PictureDescription());
}

QString CanvasChildWindow::PictureName() const {
    return windowTitle();
}

// The fallback goes through the virtual PictureName(), so a subclass's wording is used when no
// short name was set.
QString CanvasChildWindow::ShortPictureName() const {
    return shortName_.isEmpty() ? PictureName() : shortName_;
}

void CanvasChildWindow::LayoutClient() {
    picture_->setGeometry(Client()->rect());
}

void CanvasChildWindow::FitCanvasToClient() {
    // The ratio is set before the sizes are compared, and SetSize() is skipped when the logical
    // size already matches. FitCanvas() calls it regardless.
    if (screenRatio_) canvas_.SetDevicePixelRatio(picture_->ScreenRatio());
    const QSize size = isMinimized() ? QSize(0, 0) : ClientSize();
    if (canvas_.LogicalWidth() != size.width() || canvas_.LogicalHeight() != size.height())
        canvas_.SetSize(size.width(), size.height());
}

void CanvasChildWindow::FitCanvas(int width, int height) {
    if (screenRatio_) canvas_.SetDevicePixelRatio(picture_->ScreenRatio());
    canvas_.SetSize(width, height);
}

void CanvasChildWindow::EnableScreenRatio(std::function<void(Canvas& target)> redrawAt) {
    // Connected on the first call only; a second connection would redraw twice for each ratio
    // change. Later calls just replace the drawing function.
    if (!screenRatio_)
        connect(picture_, &PictureBox::DevicePixelRatioChanged, this, [this] {
            if (!drawing_) return;
            if (rules_.resize == ResizeRedraw::UnlessMinimized && isMinimized()) return;
            Redraw();
        });
    screenRatio_ = true;
    redrawAt_ = std::move(redrawAt);
    // Goes through the virtual DrawPictureAt() rather than redrawAt_ itself, so a subclass's
    // override takes effect here too.
    if (redrawAt_)
        picture_->SetRedrawAt([this](Canvas& target) { DrawPictureAt(target); });
    else
        picture_->SetRedrawAt({});
}

void CanvasChildWindow::SetClientColor(QRgb color) {
    for (QWidget* widget : {Client(), static_cast<QWidget*>(picture_)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(color));
        widget->setPalette(palette);
        // Only the client fills its background; the picture control gets the colour in its palette
        // but does not paint it by itself.
        widget->setAutoFillBackground(widget == Client());
    }
}

// show() can deliver the first resize before it returns, so the flag is up just around that call.
// Only the UnlessMinimized rule looks at it.
void CanvasChildWindow::ShowWithoutRedraw() {
    showing_ = true;
    show();
    showing_ = false;
}

bool CanvasChildWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Client() && picture_) {
        if (event->type() == QEvent::Resize) {
            // The picture control follows the client even while drawing is off, so it is in place
            // for the first drawing.
            LayoutClient();
            if (drawing_) {
                const QSize size = Client()->size();
                switch (rules_.resize) {
                case ResizeRedraw::Always:
                    Redraw();
                    break;
                case ResizeRedraw::UnlessMinimized:
                    if (!showing_ && !isMinimized()) Redraw();
                    break;
                case ResizeRedraw::NewSizeOnly:
                    // With a 400 x 300 canvas, a resize event at 400 x 300 draws nothing, one at
                    // 401 x 300 redraws, and one at 0 x 300 counts as empty and is ignored.
                    if (!size.isEmpty() &&
                        size != QSize(canvas_.LogicalWidth(), canvas_.LogicalHeight()))
                        Redraw();
                    break;
                }
            }
        } else if (event->type() == QEvent::MouseButtonRelease && drawing_) {
            // Releases over the picture and over the controls above it all end up here, unless
            // a control took them.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                if (rules_.click == ClickRedraw::Anywhere) Redraw();
                // The picture ran its own click already.
                if (rules_.click == ClickRedraw::PictureOrBareClient &&
                    !Client()->childAt(mouse->position().toPoint()))
                    Redraw();
            }
        }
    }
    // The event is only observed here; the base class decides whether it goes on to the client.
    return ChildWindow::eventFilter(watched, event);
}

void CanvasChildWindow::changeEvent(QEvent* event) {
    ChildWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Runs even while drawing is off, so an override cannot assume that a picture exists yet.
    WindowStateChanged();
    if (!drawing_) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // The client keeps its size under the icon, so no resize comes to redraw it when it is back.
    const bool back = (change->oldState() & Qt::WindowMinimized) && !isMinimized();
    switch (rules_.minimized) {
    case MinimizedPicture::Released:
        // Going from normal to maximized matches neither branch; the resize that comes with it is
        // handled by the event filter.
        if (isMinimized()) {
            canvas_.SetSize(0, 0);
            picture_->update();
        } else if (back) {
            Redraw();
        }
        break;
    case MinimizedPicture::Kept:
        if (back) Redraw();
        break;
    case MinimizedPicture::Untouched:
        break;
    }
}

} // namespace platform
