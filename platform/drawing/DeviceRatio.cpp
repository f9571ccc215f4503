// DeviceRatio: the device pixel ratio of the screen a widget is on, a watch on its changes, and
// rendering a window again at another ratio (for printing).
#include "DeviceRatio.h"

#include "Canvas.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

// Ratio of the render in progress, 0 outside RenderAtRatio.
double renderingRatio = 0.0;

// NaN fails the first test and infinity the second, so like zero and negative ratios they become 1
// and the result can be divided by.
double Sound(double ratio) {
    return ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0;
}

} // namespace

double DevicePixelRatioOf(const QWidget* widget) {
    if (widget) return Sound(widget->devicePixelRatio());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? Sound(screen->devicePixelRatio()) : 1.0;
}

// The widget is the watch's parent, so Qt deletes the watch with it. The ratio read here is the
// baseline: changed runs only once a later reading differs.
RatioWatch::RatioWatch(QWidget* widget, std::function<void()> changed)
    : QObject(widget), widget_(widget), changed_(std::move(changed)),
      ratio_(DevicePixelRatioOf(widget)) {
    if (widget) widget->installEventFilter(this);
}

// The events are only observed and go on to the base class, so the widget still handles them.
bool RatioWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_) {
        switch (event->type()) {
        case QEvent::ScreenChangeInternal:
        case QEvent::Show:
        case QEvent::Paint:
            Look();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void RatioWatch::Look() {
    if (pending_ || !widget_ || DevicePixelRatioOf(widget_) == ratio_) return;
    // From the event loop: the screen change and the paint that show it are Qt's own work,
    // and a redraw inside them would paint inside a paint.
    pending_ = true;
    // With this as context, Qt drops the queued call if the watch is destroyed first; pending_
    // folds a burst of events into one call.
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            if (!widget_) return;
            // Read again, since the ratio may have moved back by now, which needs no redraw.
            const double ratio = DevicePixelRatioOf(widget_);
            if (ratio == ratio_) return;
            // Stored before the callback, so a paint it causes finds no difference and queues
            // nothing.
            ratio_ = ratio;
            if (changed_) changed_();
        },
        Qt::QueuedConnection);
}

QImage RenderAtRatio(QWidget* widget, const QRect& area, double ratio) {
    if (!widget) return {};
    ratio = Sound(ratio);
    // An invalid area, such as a default QRect, means the whole widget.
    const QRect source = area.isValid() ? area : widget->rect();
    const QSize device(ToDevicePixels(source.width(), ratio),
                       ToDevicePixels(source.height(), ratio));
    if (device.isEmpty()) return {};
    QImage image(device, QImage::Format_RGB32);
    if (image.isNull()) return {};
    // Lets the widget paint in logical coordinates: 100 x 50 at ratio 2 fills 200 x 100 pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    // Kept so that a nested render gives the outer one its ratio back.
    const double outer = renderingRatio;
    renderingRatio = ratio;
    widget->render(&image, QPoint(), QRegion(source),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    renderingRatio = outer;
    return image;
}

double RenderingRatio() {
    return renderingRatio;
}

QRect LogicalRectOf(const QRect& devicePixels, double ratio) {
    if (ratio == 1.0 || devicePixels.isEmpty()) return devicePixels;
    const auto down = [ratio](int v) { return static_cast<int>(std::floor(v / ratio)); };
    const auto up = [ratio](int v) { return static_cast<int>(std::ceil(v / ratio)); };
    // Edges round outwards so no touched pixel is lost: at ratio 1.5, left 2 and width 2 give
    // floor(1.33) = 1 and ceil(2.67) = 3, so width 2.
    const int left = down(devicePixels.left()), top = down(devicePixels.top());
    return QRect(left, top, up(devicePixels.left() + devicePixels.width()) - left,
                 up(devicePixels.top() + devicePixels.height()) - top);
}

QRegion LogicalAreaOf(const QRegion& devicePixels, double ratio) {
    if (ratio == 1.0) return devicePixels;
    QRegion area;
    // Rounded rectangles may overlap; the region's union counts shared pixels once.
    for (const QRect& rect : devicePixels)
        area += LogicalRectOf(rect, ratio);
    return area;
}

} // namespace platform
