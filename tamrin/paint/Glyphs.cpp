// Glyphs: the button pictures Tamrin draws itself, smooth at any size and pixel ratio.
#include "tamrin/paint/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamrin {

namespace {

// Draws the button pictures with QPainter calls, with shapes and line widths scaled from the box
// they are given. Each Paint function wraps the caller's painter in a GlyphPainter, which moves
// the origin to the box's corner, so the drawing works in local coordinates from 0 to w and h and
// the painter's state is restored on return. The image functions run those same painters through
// GlyphImage on a transparent image, so a shape is defined in one place for both uses.
const QColor GlyphRed(220, 20, 20);
const QColor GlyphDark(40, 40, 48);

// Paints in a box of `w` x `h` logical pixels with its top left at the origin, antialiased;
// the painter's state is restored when it goes.
struct GlyphPainter {
    // Held by reference, so the painter must outlive this object.
    QPainter& painter;
    qreal w, h;
    // Width and height are raised to at least 1, so an empty box still gives positive sizes to
    // scale from.
    GlyphPainter(QPainter& target, const QRectF& box)
        : painter(target), w(std::max<qreal>(box.width(), 1)), h(std::max<qreal>(box.height(), 1)) {
        painter.save();
        painter.translate(box.topLeft());
        painter.setRenderHint(QPainter::Antialiasing, true);
    }
    // Pairs with the save() in the constructor; a copy would restore a second time, hence the
    // deleted copy operations.
    ~GlyphPainter() { painter.restore(); }
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;
    QPen Pen(const QColor& color, qreal width) const {
        return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
};

// A transparent image of `size` logical pixels at `ratio` with `paint` drawn over all of it.
template <typename Paint> QImage GlyphImage(QSize size, qreal ratio, Paint paint) {
    // Zero, negative and NaN ratios all fail the comparison and become 1.
    ratio = ratio > 0 ? ratio : 1.0;
    // Rounded to whole device pixels, so 25 logical at ratio 1.5 gives 38; the minimum of 1 avoids
    // a null image, which cannot be painted on.
    const QSize pixels(std::max(1, static_cast<int>(std::lround(size.width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(size.height() * ratio))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be cleared first.
    image.fill(Qt::transparent);
    // Set before the painter is opened, so that it works in logical units: 25 x 25 at ratio 2 has
    // 50 x 50 pixels but is still drawn over 0..25.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}

} // namespace

void PaintPhotonGlyph(QPainter& painter, const QRectF& box) {
    GlyphPainter g(painter, box);
    const qreal stroke = std::max<qreal>(1.6, g.h / 9);
    const qreal head = std::min(g.w * 0.28, g.h * 0.7);
    const qreal left = stroke, right = g.w - stroke / 2;
    // The wave stops 0.85 head lengths behind the tip, just short of the arrow's notch at 0.78.
    const qreal waveEnd = right - head * 0.85;
    const qreal mid = g.h / 2, amplitude = g.h * 0.3;
    // Three full periods that grow from the left, so the train reads as travelling.
    QPainterPath wave;
    const int samples = 96;
    for (int i = 0; i <= samples; ++i) {
        const qreal t = static_cast<qreal>(i) / samples;
        const qreal x = left + t * (waveEnd - left);
        // Rises from 0.45 at the left to full height at t = 0.625, then stays at 1.
        const qreal envelope =
            0.45 + 0.55 * std::sin(std::numbers::pi / 2 * std::min(t * 1.6, 1.0));
        const qreal y = mid - amplitude * envelope * std::sin(2 * std::numbers::pi * 3 * t);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    g.painter.setPen(g.Pen(GlyphRed, stroke));
    g.painter.drawPath(wave);
    // The sine is back at mid height at t = 1, so this straight piece continues it into the arrow
    // and closes the gap to the notch.
    g.painter.drawLine(QPointF(waveEnd, mid), QPointF(right - head * 0.5, mid));
    const QPolygonF arrow({QPointF(right, mid), QPointF(right - head, mid - head * 0.5),
                           QPointF(right - head * 0.78, mid),
                           QPointF(right - head, mid + head * 0.5)});
    g.painter.setPen(g.Pen(GlyphRed, stroke * 0.6));
    // Set only after the wave is drawn, because drawPath also fills with the current brush.
    g.painter.setBrush(GlyphRed);
    g.painter.drawPolygon(arrow);
}

void PaintMagnifierGlyph(QPainter& painter, const QRectF& box, MagnifierSign sign) {
    GlyphPainter g(painter, box);
    // The picture is laid out on a 25 x 25 grid; in a box that is not square it keeps to the top
    // left.
    const qreal unit = std::min(g.w, g.h) / 25.0;
    const QPointF centre(10.5 * unit, 10.5 * unit);
    const qreal lens = 7.5 * unit;
    // Handle first, so the rim covers its end.
    g.painter.setPen(g.Pen(QColor(90, 60, 30), 4.2 * unit));
    g.painter.drawLine(QPointF(16.5 * unit, 16.5 * unit), QPointF(22.5 * unit, 22.5 * unit));
    QRadialGradient glass(centre - QPointF(2.5 * unit, 2.5 * unit), lens * 1.4);
    glass.setColorAt(0, QColor(255, 255, 255));
    glass.setColorAt(1, QColor(200, 225, 245));
    g.painter.setBrush(glass);
    g.painter.setPen(g.Pen(GlyphDark, 2.0 * unit));
    g.painter.drawEllipse(centre, lens, lens);
    const qreal arm = 4.2 * unit;
    // Flat caps end the bars exactly 4.2 units from the centre, inside the rim.
    g.painter.setPen(QPen(GlyphRed, 2.4 * unit, Qt::SolidLine, Qt::FlatCap));
    g.painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    if (sign == MagnifierSign::Plus)
        g.painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

void PaintStopwatchGlyph(QPainter& painter, const QRectF& box, StopwatchGlyph glyph) {
    GlyphPainter g(painter, box);
    const qreal side = std::min(g.w, g.h);
    const QPointF c(g.w / 2, g.h / 2);
    // The radius leaves a margin for the outlines: a side of 25 gives 10.5, 2 short of the edge.
    const qreal r = side * 0.42;
    switch (glyph) {
    case StopwatchGlyph::Start: {
        const QPolygonF play(
            {c + QPointF(-r * 0.7, -r), c + QPointF(r, 0), c + QPointF(-r * 0.7, r)});
        g.painter.setPen(g.Pen(QColor(0, 110, 0), side * 0.06));
        g.painter.setBrush(QColor(30, 170, 40));
        g.painter.drawPolygon(play);
        break;
    }
    case StopwatchGlyph::Stop: {
        const qreal a = r * 0.85;
        g.painter.setPen(g.Pen(QColor(140, 0, 0), side * 0.06));
        g.painter.setBrush(GlyphRed);
        g.painter.drawRoundedRect(QRectF(c.x() - a, c.y() - a, 2 * a, 2 * a), a * 0.18, a * 0.18);
        break;
    }
    case StopwatchGlyph::New: {
        const QColor blue(20, 70, 200);
        const qreal stroke = side * 0.13;
        // Reduced by half the stroke, so the ring's outer edge lies at r.
        const qreal ring = r - stroke / 2;
        const QRectF box(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring);
        g.painter.setPen(g.Pen(blue, stroke));
        g.painter.setBrush(Qt::NoBrush);
        // From the top, nearly once round anticlockwise, ending in an arrow head at the top.
        g.painter.drawArc(box, 100 * 16, 290 * 16);
        // Must match the arc above, whose angles are in sixteenths of a degree, anticlockwise from
        // three o'clock; 390 degrees is the same direction as 30.
        const qreal endRad = (100 + 290) * std::numbers::pi / 180;
        // The sine is subtracted because y grows downwards in the painter.
        const QPointF tip(c.x() + ring * std::cos(endRad), c.y() - ring * std::sin(endRad));
        const qreal headSize = stroke * 1.6;
        const QPolygonF head({tip + QPointF(headSize, 0), tip + QPointF(-headSize * 0.5, -headSize),
                              tip + QPointF(-headSize * 0.5, headSize)});
        g.painter.setPen(Qt::NoPen);
        g.painter.setBrush(blue);
        g.painter.drawPolygon(head);
        break;
    }
    case StopwatchGlyph::Close: {
        const qreal stroke = side * 0.07;
        const QRectF frame(c.x() - r * 0.75, c.y() - r, r * 1.5, 2 * r);
        g.painter.setPen(g.Pen(GlyphDark, stroke));
        g.painter.setBrush(QColor(250, 245, 230));
        g.painter.drawRect(frame);
        // The door swung open towards the viewer, its knob on the free edge.
        const QPolygonF door({frame.topLeft(), frame.topLeft() + QPointF(r * 0.9, r * 0.25),
                              frame.bottomLeft() + QPointF(r * 0.9, -r * 0.05),
                              frame.bottomLeft()});
        g.painter.setBrush(QColor(176, 98, 36));
        g.painter.drawPolygon(door);
        g.painter.setPen(Qt::NoPen);
        g.painter.setBrush(GlyphDark);
        g.painter.drawEllipse(frame.topLeft() + QPointF(r * 0.72, r * 1.1), stroke * 0.9,
                              stroke * 0.9);
        break;
    }
    }
}

QImage PhotonGlyph(QSize size, qreal devicePixelRatio) {
    // PaintPhotonGlyph already has the signature GlyphImage calls; the other two need a lambda to
    // carry their extra argument.
    return GlyphImage(size, devicePixelRatio, PaintPhotonGlyph);
}

QImage MagnifierGlyph(MagnifierSign sign, QSize size, qreal devicePixelRatio) {
    return GlyphImage(size, devicePixelRatio, [sign](QPainter& painter, const QRectF& box) {
        PaintMagnifierGlyph(painter, box, sign);
    });
}

QImage StopwatchButtonGlyph(StopwatchGlyph glyph, QSize size, qreal devicePixelRatio) {
    return GlyphImage(size, devicePixelRatio, [glyph](QPainter& painter, const QRectF& box) {
        PaintStopwatchGlyph(painter, box, glyph);
    });
}

} // namespace tamrin
