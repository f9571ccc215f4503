// PolarDiagram: the hits per degree as blue radial bars around the nucleus, over a ring with an
// angle scale, with the incoming particle and a sketch of the scattering angle.
#include "kestavo/paint/PolarDiagram.h"

#include "kestavo/core/PlotScales.h"
#include "kestavo/paint/PaintTools.h"
#include "Presentation.h"
#include "VectorState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestavo {

using namespace kestavo_paint;

namespace {

// P(r, a): the point at angle a (radians, y down) and distance r / 2 from the centre.
QPoint PolarPoint(int w, int h, double r, double angleRad) {
    return {TruncPx((w + r * std::cos(angleRad)) / 2), TruncPx((h + r * std::sin(angleRad)) / 2)};
}

} // namespace

std::int32_t PaintPolarDiagram(Canvas& c, const HitCounts& table, std::int32_t maxHitAngle,
                               QRegion* barsArea) {
    platform::CleanVectorState();
    // W and H are the picture's device pixels; the fixed lengths of the layout are logical and
    // scaled by the ratio, so the diagram has its look at every ratio, only finer.
    const auto px = [&c](int logical) { return c.Px(logical); };
    const int w = c.Width();
    const int h = c.Height();
    // For a class the ground is darker, so that the labels on it read at 7:1, and the ring
    // leaves room for the grown angle labels around it.
    const bool large = platform::Presentation::On();
    const QRgb ground = large ? DeepTeal : Teal;
    FillWith(c, ground);
    if (maxHitAngle == 0) maxHitAngle = 1;
    if (w <= 0 || h <= 0) return maxHitAngle;

    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontSize(8);
    c.SetFontBold(false);
    const QRect widest = c.TextInk(QStringLiteral("-150°"));
    const int gap = px(4);
    const int tick = px(6);
    int d = std::max(1, std::min(w, h) - px(60)); // the white ring's diameter
    if (large)
        d = std::max(1, std::min(w - 2 * (tick + 2 * gap + widest.width()),
                                 h - 2 * (tick + 2 * gap + widest.height())));
    const int di = h / 3;                               // the inner disc's
    c.SetPenColor(White);
    c.SetBrushColor(White);
    c.Ellipse((w - d) / 2, (h - d) / 2, (w + d) / 2, (h + d) / 2);
    c.SetBrushColor(ground);
    c.Ellipse((w - di) / 2, (h - di) / 2, (w + di) / 2, (h + di) / 2);

    // Angle scale: a tick every 10 degrees, a label every 30; 0° forward on the right,
    // positive angles above.
    c.SetPenColor(Black);
    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontSize(8);
    c.SetFontBold(false);
    c.SetFontColor(Black);
    // Grown, a label's cell would reach over the ring: only its letters are drawn.
    if (large) c.SetBrushStyle(BrushStyle::Clear);
    for (int t = -17; t <= 17; ++t) {
        const double a = t * std::numbers::pi / 18;
        Line(c, PolarPoint(w, h, d, a), PolarPoint(w, h, d + px(12), a));
        if (t % 3 == 0 && large) {
            // The label's letters lie beyond the tangent a gap outside the ticks.
            const QString label = QString::number(-10 * t) + QStringLiteral("°");
            const QRect ink = c.TextInk(label);
            const double reach = d / 2.0 + tick + gap + std::abs(std::cos(a)) * ink.width() / 2.0 +
                                 std::abs(std::sin(a)) * ink.height() / 2.0;
            const int left = RoundPx(w / 2.0 + reach * std::cos(a) - ink.width() / 2.0);
            const int top = RoundPx(h / 2.0 + reach * std::sin(a) - ink.height() / 2.0);
            c.TextOut(left - ink.left(), top - ink.top(), label);
        } else if (t % 3 == 0) {
            const QPoint at = PolarPoint(w, h, d + px(29), a);
            c.TextOut(at.x() - px(9), at.y() - px(5),
                      QString::number(-10 * t) + QStringLiteral("°"));
        }
    }
    c.SetBrushStyle(BrushStyle::Solid);

    // The sketch that defines the angle: the scattered direction at 50° with an arrow head, the
    // forward direction, and theta.
    const QPoint centre(w / 2, h / 2);
    c.SetPenColor(Red);
    c.SetPenWidth(3);
    const QPoint q = PolarPoint(w, h, di - px(4), -0.87266462599716478846);
    Line(c, centre, q);
    Line(c, q, q + QPoint(0, px(8)));
    Line(c, q, q + QPoint(-px(8), -px(2)));
    c.SetPenWidth(1);
    Line(c, centre, QPoint((w + di) / 2, h / 2));
    c.SetFontName(QStringLiteral("Symbol"));
    c.SetFontSize(12);
    c.SetFontColor(Red);
    c.TextOut((w + di / 2) / 2, (h - di / 2) / 2, QStringLiteral("J"));

    const std::int32_t m = table[maxHitAngle];
    if (m > 1) {
        const double fullScale = PolarFullScale(m);
        const double span = d - di;
        c.SetPenColor(Blue);
        c.SetPenWidth(2);
        // The bars of ten degrees at a time share one box, grown by the pen's reach.
        const int reach = px(2) + 1;
        QRect group;
        for (int i = -179; i <= 179; ++i) {
            if (barsArea && (i + 180) % 10 == 0 && !group.isEmpty()) {
                *barsArea += group.adjusted(-reach, -reach, reach, reach);
                group = QRect();
            }
            if (i == 0 || table[i] <= 0) continue;
            const double a = -i * std::numbers::pi / 180;
            const double length = table[i] * span / fullScale + di + px(1);
            const QPoint tip(RoundPx((w + length * std::cos(a)) / 2),
                             RoundPx((h + length * std::sin(a)) / 2));
            const QPoint foot = PolarPoint(w, h, di, a);
            Line(c, foot, tip);
            if (barsArea) group |= QRect(foot, tip).normalized();
        }
        if (barsArea && !group.isEmpty())
            *barsArea += group.adjusted(-reach, -reach, reach, reach);
    }

    // The incoming particle.
    c.SetPenColor(Red);
    c.SetPenWidth(3);
    const QPoint head(w / 2 - px(20), h / 2);
    Line(c, QPoint(0, h / 2), head);
    Line(c, head, QPoint(w / 2 - px(28), h / 2 - px(8)));
    Line(c, head, QPoint(w / 2 - px(28), h / 2 + px(8)));

    c.SetPenWidth(1);
    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontSize(7);
    c.SetFontColor(Red);
    if (large) {
        // Below the beam and below the nucleus, each on a patch of the ground a gap wider
        // than its letters, which the ring or a bar may run under.
        const auto boxed = [&](const QString& text, int left, int top) {
            const QRect ink = c.TextInk(text);
            FillBlock(c, left - gap, top - gap, left + ink.width() + gap,
                      top + ink.height() + gap, ground);
            c.SetBrushStyle(BrushStyle::Clear);
            c.TextOut(left - ink.left(), top - ink.top(), text);
            c.SetBrushStyle(BrushStyle::Solid);
        };
        boxed(QStringLiteral("Alpha Particle"), px(2), h / 2 + c.DevicePenWidth() + gap);
        c.SetFontColor(Black);
        boxed(QStringLiteral("Scattering Nucleus"), w / 2 - px(18), h / 2 + px(8) + gap);
    } else {
        c.TextOut(px(2), h / 2 + px(4), QStringLiteral("Alpha Particle"));
        c.SetFontColor(Black);
        c.TextOut(w / 2 - px(18), h / 2 + px(10), QStringLiteral("Scattering Nucleus"));
    }

    c.SetPenColor(Yellow);
    c.SetBrushColor(Yellow);
    c.Ellipse(w / 2 - px(8), h / 2 - px(8), w / 2 + px(8), h / 2 + px(8));

    c.SetPenWidth(1);
    c.SetPenColor(White);
    return maxHitAngle;
}

} // namespace kestavo
