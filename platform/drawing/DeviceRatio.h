// DeviceRatio: the device pixel ratio of the screen a widget is on, a watch on its changes, and
// rendering a window again at another ratio (for printing).
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <functional>

class QImage;
class QWidget;

namespace platform {

// Device pixels per logical pixel of the screen `widget`'s window is on (2 on a projector at
// 200 %, 1.5 at 150 %); the primary screen's for a widget not yet shown, 1 without a widget.
double DevicePixelRatioOf(const QWidget* widget);

// Calls `changed` once the ratio of `widget`'s screen is no longer the one seen last: its window
// went to a screen with another ratio, or the screen's own ratio changed. The widget is looked at
// when the screen of its window changes, when it is shown and when it is painted, and `changed`
// runs from the event loop, never inside a paint. Lives as long as the widget (its child).
class RatioWatch : public QObject {
    Q_OBJECT
public:
    RatioWatch(QWidget* widget, std::function<void()> changed);
    // The ratio seen last, the one `changed` was called for.
    double Ratio() const { return ratio_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Look();

    QPointer<QWidget> widget_;
    std::function<void()> changed_;
    double ratio_;
    bool pending_ = false;
};

// The logical pixels that cover `devicePixels`, a rectangle or area of device pixels of a canvas
// of `ratio`: what a picture box repaints (in its own, logical coordinates) after a drawing
// changed those pixels.
QRect LogicalRectOf(const QRect& devicePixels, double ratio);
QRegion LogicalAreaOf(const QRegion& devicePixels, double ratio);

// Renders what `widget` shows (only `area` of it, in its own coordinates, when valid) into an
// image of `ratio` device pixels per logical pixel (its devicePixelRatio): the controls are drawn
// by their style at that ratio, and every PictureBox with a redraw function (see PictureBox.h)
// draws its picture afresh at that ratio instead of enlarging the one on the screen.
QImage RenderAtRatio(QWidget* widget, const QRect& area, double ratio);

// The ratio of the RenderAtRatio under way, 0 outside one.
double RenderingRatio();

} // namespace platform
