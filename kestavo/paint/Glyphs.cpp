// Glyphs: the program icon and the button glyphs, drawn with QPainter at any size.
#include "kestavo/paint/Glyphs.h"

#include "DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kestavo {

namespace {

const QColor kTrackRed(192, 57, 43);
const QColor kBeamOrange(230, 126, 34);
const QColor kGold(212, 160, 23);
const QColor kGoldRim(122, 90, 0);
const QColor kInk(45, 45, 55);
const QColor kLens(205, 232, 250, 200);
const QColor kGo(30, 150, 60);
const QColor kHalt(200, 30, 30);

// A transparent pixmap of size x size logical pixels with a painter whose coordinates run over a
// 64 x 64 design box, whatever the size and pixel ratio.
class DesignCanvas {
public:
    DesignCanvas(int sizePx, qreal dpr) {
        const int logical = std::max(1, sizePx);
        const qreal ratio = dpr > 0 && std::isfinite(dpr) ? dpr : 1.0;
        const int device = std::max(1, static_cast<int>(std::lround(logical * ratio)));
        pixmap_ = QPixmap(device, device);
        pixmap_.fill(Qt::transparent);
        pixmap_.setDevicePixelRatio(ratio);
        painter_.begin(&pixmap_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.scale(logical / 64.0, logical / 64.0);
    }
    QPainter& Painter() { return painter_; }
    QPixmap Finish() {
        painter_.end();
        return pixmap_;
    }

private:
    QPixmap pixmap_;
    QPainter painter_;
};

QPen Stroke(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Nucleus(QPainter& p, QPointF centre, qreal radius) {
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, kGold.lighter(150));
    shine.setColorAt(1, kGold);
    p.setPen(Stroke(kGoldRim, std::max<qreal>(1.5, radius / 4)));
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
}

// An arrow head at `tip` pointing along `direction` (any length).
void ArrowHead(QPainter& p, QPointF tip, QPointF direction, qreal length, const QColor& color) {
    const qreal norm = std::hypot(direction.x(), direction.y());
    if (norm <= 0) return;
    const QPointF along = direction / norm * length;
    const QPointF across(-along.y() * 0.55, along.x() * 0.55);
    p.setPen(Stroke(color, 1.5));
    p.setBrush(color);
    p.drawPolygon(QPolygonF({tip, tip - along + across, tip - along * 0.7, tip - along - across}));
}

// The scattered tracks of the icon: straight from the left, then bent away from the nucleus at
// (29, 32), the more the closer they pass.
QPainterPath ScatteredTracks() {
    QPainterPath tracks;
    const auto track = [&tracks](qreal y, qreal straightTo, QPointF control, QPointF end) {
        tracks.moveTo(3, y);
        tracks.lineTo(straightTo, y);
        tracks.quadTo(control, end);
    };
    track(10, 34, {46, 10}, {61, 5});
    track(20, 28, {40, 19}, {54, 4});
    track(27, 22, {33, 24}, {32, 12});
    tracks.lineTo(30, 3);
    track(37, 22, {33, 40}, {32, 52});
    tracks.lineTo(30, 61);
    track(44, 28, {40, 45}, {54, 60});
    track(54, 34, {46, 54}, {61, 59});
    return tracks;
}

// Strokes keep at least about a device pixel at small sizes.
qreal StrokeWidth(qreal designWidth, int sizePx) {
    return std::max(designWidth, 64.0 / std::max(1, sizePx));
}

void DrawMagnifier(QPainter& p, bool plus) {
    const QPointF centre(26, 26);
    const qreal radius = 17;
    p.setPen(Stroke(kInk, 9));
    p.drawLine(QPointF(39, 39), QPointF(57, 57));
    p.setPen(Stroke(kInk, 5));
    p.setBrush(kLens);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Stroke(kInk, 5));
    p.drawLine(QPointF(17, 26), QPointF(35, 26));
    if (plus) p.drawLine(QPointF(26, 17), QPointF(26, 35));
}

void DrawEraser(QPainter& p) {
    // A rubber tilted on the paper, with the line it has already wiped away behind it.
    p.setPen(QPen(kInk, 2.5, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 56), QPointF(30, 56));
    p.save();
    p.translate(38, 34);
    p.rotate(-35);
    const QRectF body(-20, -11, 40, 22);
    p.setPen(Stroke(kInk, 3));
    p.setBrush(QColor(240, 120, 150));
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(QColor(80, 130, 210));
    p.drawRoundedRect(QRectF(-20, -11, 15, 22), 4, 4);
    p.restore();
}

// The icon on a painter whose coordinates run over the design box, for a picture of sizePx.
void PaintIcon(QPainter& p, int sizePx) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(kTrackRed, StrokeWidth(2.4, sizePx)));
    p.drawPath(ScatteredTracks());
    // The head-on particle comes back the way it came.
    const qreal beam = StrokeWidth(2.4, sizePx);
    p.setPen(Stroke(kBeamOrange, beam));
    p.drawLine(QPointF(3, 32), QPointF(20, 32));
    p.drawPolyline(QPolygonF({QPointF(9, 28.5), QPointF(3, 32), QPointF(9, 35.5)}));
    Nucleus(p, QPointF(29, 32), 6);
}

// A glyph on a painter whose coordinates run over the design box, for a picture of sizePx.
void PaintGlyph(QPainter& p, KestavoGlyph glyph, int sizePx) {
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case KestavoGlyph::SingleParticle: {
        // One particle passing above the nucleus, pushed away from it, with its head.
        QPainterPath track(QPointF(4, 40));
        track.lineTo(22, 40);
        track.quadTo(QPointF(38, 40), QPointF(48, 18));
        p.setPen(Stroke(kTrackRed, StrokeWidth(5, sizePx)));
        p.drawPath(track);
        ArrowHead(p, QPointF(53, 7), QPointF(48, 18) - QPointF(38, 40), 13, kTrackRed);
        Nucleus(p, QPointF(32, 52), 8);
        break;
    }
    case KestavoGlyph::Family: {
        // Four tracks at once, fanned out by the nucleus: fewer than the icon, so they stay
        // apart on a small button.
        QPainterPath fan;
        for (int side : {-1, 1}) {
            fan.moveTo(4, 32 + side * 22);
            fan.lineTo(30, 32 + side * 22);
            fan.quadTo(QPointF(44, 32 + side * 22), QPointF(60, 32 + side * 28));
            fan.moveTo(4, 32 + side * 10);
            fan.lineTo(22, 32 + side * 10);
            fan.quadTo(QPointF(38, 32 + side * 12), QPointF(44, 32 + side * 28));
        }
        p.setPen(Stroke(kTrackRed, StrokeWidth(5, sizePx)));
        p.drawPath(fan);
        Nucleus(p, QPointF(30, 32), 7);
        break;
    }
    case KestavoGlyph::ZoomIn:
        DrawMagnifier(p, true);
        break;
    case KestavoGlyph::ZoomOut:
        DrawMagnifier(p, false);
        break;
    case KestavoGlyph::Erase:
        DrawEraser(p);
        break;
    case KestavoGlyph::Start:
        p.setPen(Stroke(kGo.darker(130), 3));
        p.setBrush(kGo);
        p.drawPolygon(QPolygonF({QPointF(16, 8), QPointF(56, 32), QPointF(16, 56)}));
        break;
    case KestavoGlyph::Stop:
        p.setPen(Stroke(kHalt.darker(130), 3));
        p.setBrush(kHalt);
        p.drawRoundedRect(QRectF(11, 11, 42, 42), 5, 5);
        break;
    }
}

// An icon drawing `paint` afresh over the design box fitted into each box it is asked for.
QIcon DrawnDesign(std::function<void(QPainter&, int sizePx)> paint) {
    return platform::DrawnIcon([paint](QPainter& p, const QRectF& box) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(box.topLeft());
        p.scale(box.width() / 64.0, box.height() / 64.0);
        paint(p, static_cast<int>(std::lround(std::min(box.width(), box.height()))));
        p.restore();
    });
}

} // namespace

QPixmap KestavoIcon(int sizePx, qreal dpr) {
    DesignCanvas canvas(sizePx, dpr);
    PaintIcon(canvas.Painter(), sizePx);
    return canvas.Finish();
}

QPixmap KestavoButtonGlyph(KestavoGlyph glyph, int sizePx, qreal dpr) {
    DesignCanvas canvas(sizePx, dpr);
    PaintGlyph(canvas.Painter(), glyph, sizePx);
    return canvas.Finish();
}

QIcon KestavoIconAtEveryRatio() {
    return DrawnDesign(PaintIcon);
}

QIcon KestavoGlyphAtEveryRatio(KestavoGlyph glyph) {
    return DrawnDesign([glyph](QPainter& p, int sizePx) { PaintGlyph(p, glyph, sizePx); });
}

} // namespace kestavo
