// FigureOverlay: lines drawn over a window and its controls, in copy or not-XOR mode.
#include "FigureOverlay.h"

#include "FrameTiming.h"
#include "Numbers.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// The logical pixels a figure can touch: its line grown by its width and one more pixel for the
// rounding of the band at a ratio.
QRect AreaOf(const FigureOverlay::Figure& figure) {
    const int margin = figure.width + 1;
    return QRect(figure.line.p1(), figure.line.p2())
        .normalized()
        .adjusted(-margin, -margin, margin, margin);
}

} // namespace

FigureOverlay::FigureOverlay(QWidget* host) : QWidget(host), host_(host) {
    setObjectName(QStringLiteral("FigureOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    host->installEventFilter(this);
    FollowHost();
    show();
}

void FigureOverlay::FollowHost() {
    setGeometry(host_->rect());
    raise();
}

void FigureOverlay::DrawLine(QPoint from, QPoint to, QRgb color, int width, Mode mode) {
    const Figure figure{QLine(from, to), color | 0xff000000u, width < 1 ? 1 : width, mode};
    if (mode == Mode::NotXor) {
        // Drawing a not-XOR figure twice restores what was there, as long as no copy-mode line
        // was drawn over it in between.
        for (qsizetype i = figures_.size() - 1; i >= 0; --i) {
            if (figures_[i].mode == Mode::Copy) break;
            if (figures_[i] == figure) {
                figures_.removeAt(i);
                update(AreaOf(figure));
                return;
            }
        }
    }
    figures_.append(figure);
    // Only where the figure lies: what is under the rest of the overlay stays as it is.
    update(AreaOf(figure));
}

void FigureOverlay::DrawPenLine(QPoint from, QPoint to, QRgb color, int width, Mode mode) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    // The last pixel before the end point, on the same line.
    const double share = (steps - 1.0) / steps;
    const QPoint last(from.x() + static_cast<int>(RoundHalfEven(dx * share)),
                      from.y() + static_cast<int>(RoundHalfEven(dy * share)));
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    for (int offset = 0; offset < std::max(width, 1); ++offset) {
        const QPoint side = xMajor ? QPoint(0, offset) : QPoint(offset, 0);
        DrawLine(from + side, last + side, color, 1, mode);
    }
}

void FigureOverlay::Clear() {
    if (figures_.isEmpty()) return;
    QRegion area;
    for (const Figure& figure : figures_)
        area += AreaOf(figure);
    figures_.clear();
    update(area);
}

void FigureOverlay::Paint(QPainter& painter, const QRect& within) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // At a ratio above 1 a line of logical width w is a band of w * ratio device pixels centred
    // on its path; through the middle of the logical pixels it covers the same device pixels as
    // those logical pixels do (a canvas's blocks below it). At ratio 1 the classic one-pixel
    // rule of the path itself holds.
    if (painter.deviceTransform().m11() != 1.0) painter.translate(0.5, 0.5);
    for (const Figure& figure : figures_) {
        if (!within.isNull() && !within.intersects(AreaOf(figure))) continue;
        painter.setCompositionMode(figure.mode == Mode::NotXor
                                       ? QPainter::RasterOp_NotSourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
        QPen pen{QColor::fromRgb(figure.color)};
        pen.setWidth(figure.width);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        if (figure.line.p1() == figure.line.p2())
            painter.drawPoint(figure.line.p1());
        else
            painter.drawLine(figure.line);
    }
}

QImage FigureOverlay::ApplyTo(const QImage& background) const {
    QImage image = background.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter);
    painter.end();
    return image;
}

bool FigureOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_) {
        switch (event->type()) {
        case QEvent::Resize:
            FollowHost();
            break;
        case QEvent::ChildAdded:
            // Controls created later must not cover the figures.
            raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FigureOverlay::paintEvent(QPaintEvent* event) {
    FrameTiming::Painted(this);
    if (figures_.isEmpty()) return;
    // Non-native children paint into the host's backing store after the controls below them,
    // so the raster operation combines with what the user sees there; Qt repaints what lies
    // below the event's region first, so every figure that reaches into it is drawn again.
    QPainter painter(this);
    Paint(painter, event->rect());
}

} // namespace platform
