// SphericalPlot: the polar diagram of |Y(l,m)|^2.
#include "lumora/paint/SphericalPlot.h"

#include "lumora/core/Formeln.h"
#include "lumora/core/PictureRules.h"
#include "lumora/paint/PictureColors.h"
#include "lumora/paint/RadialPlot.h"
#include "Numbers.h"
#include "Presentation.h"
#include "PixelWriter.h"
#include "VectorState.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace lumora {

using namespace picture_colors;

namespace {

// Shared by the ray and the curve, so both reach whole device pixels by the same rounding instead
// of the cast's truncation toward zero.
int Round(double value) {
    return static_cast<int>(platform::RoundHalfEven(value));
}

const QString kTheta = QStringLiteral("J"); // θ in the symbol font

// The vertical axis with its arrow; the horizontal one with its arrow.
void DrawZAxis(platform::Canvas& canvas, int hw, int h) {
    const int arrow = canvas.Px(5);
    canvas.MoveTo(hw, h);
    canvas.LineTo(hw, 0);
    canvas.LineTo(hw - arrow, arrow);
    canvas.MoveTo(hw, 0);
    canvas.LineTo(hw + arrow, arrow);
}

void DrawXyAxis(platform::Canvas& canvas, int w, int hh) {
    const int arrow = canvas.Px(5);
    canvas.MoveTo(0, hh);
    canvas.LineTo(w, hh);
    canvas.LineTo(w - arrow, hh - arrow);
    canvas.MoveTo(w, hh);
    canvas.LineTo(w - arrow, hh + arrow);
}

// The end of the theta ray: one radian above the horizontal axis on the picture's ellipse.
QPoint RayEnd(int w, int h) {
    return {Round(w * (std::cos(1.0) + 1) / 2), Round(h * (1 - std::sin(1.0)) / 2)};
}

// The largest lobe at the distance of the logical picture's smaller half less 2, in device
// pixels.
int LobeRadius(const platform::Canvas& canvas) {
    const int logicalWidth = canvas.LogicalWidth(), logicalHeight = canvas.LogicalHeight();
    return canvas.Px(logicalHeight > logicalWidth ? logicalWidth / 2 - 2 : logicalHeight / 2 - 2);
}

// The polar curve of |Y|^2 scaled to `g` pixels at its maximum, in the pen as it is set.
void DrawCurve(platform::Canvas& canvas, const AtomState& state, int hw, int hh, int g) {
    const auto [n, l, m] = DrawableQuantumNumbers(state);
    const double maxA = SphericalSquaredMaximum(l, m);
    if (!(maxA > 0.0)) return;
    const int points = (l + 1) * 360 + 1;
    std::vector<double> theta(static_cast<std::size_t>(points));
    std::vector<double> cosine(theta.size());
    std::vector<double> angular(theta.size());
    for (int i = 0; i < points; ++i) {
        theta[i] = i * std::numbers::pi / 180 / (l + 1);
        cosine[i] = std::cos(theta[i]);
    }
    AngularFunctions(l, m, cosine.data(), angular.data(), points);
    platform::LineWriter pen(canvas);
    for (int i = 0; i < points; ++i) {
        const double v = angular[i] * angular[i];
        const int y = hh - Round(cosine[i] * v / maxA * g);
        const int x = hw + Round(std::sin(theta[i]) * v * g / maxA);
        if (i == 0)
            pen.MoveTo(x, y);
        else
            pen.LineTo(x, y);
    }
}

// True where `ink` lies whole inside the picture, and it and a pixel round it are white.
bool WhiteAround(const QImage& image, const QRect& ink) {
    if (!image.rect().contains(ink)) return false;
    const QRect around = ink.adjusted(-1, -1, 1, 1).intersected(image.rect());
    for (int y = around.top(); y <= around.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = around.left(); x <= around.right(); ++x)
            if ((row[x] | 0xff000000u) != White) return false;
    }
    return true;
}

// The classic picture: every label where it always stood, over or under the lines.
void PaintClassic(platform::Canvas& canvas, const AtomState& state) {
    const auto px = [&canvas](int logical) { return canvas.Px(logical); };
    const int w = canvas.Width();
    const int h = canvas.Height();
    const int hw = w / 2;
    const int hh = h / 2;

    canvas.SetFontSize(8);
    canvas.SetFontBold(false);
    canvas.SetFontName(QStringLiteral("Symbol"));
    canvas.SetFontColor(Blue);
    // Above the horizontal axis also in a low picture.
    const QRect thetaInk = canvas.TextInk(kTheta);
    const int aboveAxis = hh - canvas.DevicePenWidth() - 1 - thetaInk.bottom();
    canvas.TextOut(hw + px(8), std::max(-thetaInk.top(), std::min(h / 4, aboveAxis)), kTheta);

    canvas.SetPenColor(Silver);
    canvas.SetFontName(QStringLiteral("System"));
    canvas.SetFontColor(Black);
    DrawZAxis(canvas, hw, h);
    canvas.TextOut(hw + px(5), 0, QStringLiteral("z"));
    DrawXyAxis(canvas, w, hh);
    // Whole at the right edge, also in a larger font.
    const QRect xyInk = canvas.TextInk(QStringLiteral("xy"));
    canvas.TextOut(std::min(w - px(15), w - 1 - xyInk.right()), hh + px(5), QStringLiteral("xy"));

    canvas.SetPenColor(Blue);
    const QPoint ray = RayEnd(w, h);
    canvas.MoveTo(hw, hh);
    canvas.LineTo(ray.x(), ray.y());
    canvas.Arc(w / 4, h / 4, hw + w / 4, h / 4 + hh, ray.x(), ray.y(), hw, 0);

    canvas.SetPenColor(Black);
    DrawCurve(canvas, state, hw, hh, LobeRadius(canvas));
}

// The presentation mode's large labels on a small picture: the lines first, then each label
// only on white, so none touches a line or another label. "z" stands left of its axis, which
// leaves the angle right of it to the arc and "θ". The lobes end before "xy" while they keep a
// third of their size, and give "θ" its room above the arc while they keep three quarters of
// what is left; a label that would take more is left out.
void PaintLarge(platform::Canvas& canvas, const AtomState& state) {
    const auto px = [&canvas](int logical) { return canvas.Px(logical); };
    const int w = canvas.Width();
    const int h = canvas.Height();
    const int hw = w / 2;
    const int hh = h / 2;
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(platform::BrushStyle::Clear); // a text cell must not blank the lines
    const int pen = canvas.DevicePenWidth();
    const int clearance = 2 + pen;

    canvas.SetFontSize(8);
    canvas.SetFontBold(false);
    canvas.SetFontName(QStringLiteral("Symbol"));
    const QRect thetaInk = canvas.TextInk(kTheta);
    canvas.SetFontName(QStringLiteral("System"));
    const QRect zInk = canvas.TextInk(QStringLiteral("z"));
    const QRect xyInk = canvas.TextInk(QStringLiteral("xy"));
    // "xy" whole at the right edge, moved up in a low picture.
    const QPoint xyAt(std::min(w - px(15), w - 1 - xyInk.right()),
                      std::min(hh + px(5), h - 1 - xyInk.bottom()));

    const int natural = LobeRadius(canvas);
    int g = natural;
    const auto keeps = [&g](int limit, int least) {
        if (limit < least) return false;
        g = std::min(g, limit);
        return true;
    };
    // The lobes end below "z" while they keep more than two fifths of their size; past that
    // they keep more, and "z" looks for white further left.
    if (const int belowZ = hh - zInk.bottom() - clearance; 5 * belowZ > 2 * natural)
        g = std::min(g, belowZ);
    const bool drawXy = keeps(xyAt.x() + xyInk.left() - clearance - hw, natural / 3);
    // The arc a white band outside the lobes, "θ" on white above it.
    const int arcGap = 3 * pen;
    const bool drawTheta = keeps(hh - thetaInk.height() - 2 - arcGap, g * 3 / 4);
    g = std::max(0, g);

    canvas.SetPenColor(Silver);
    DrawZAxis(canvas, hw, h);
    DrawXyAxis(canvas, w, hh);
    canvas.SetPenColor(Blue);
    const QPoint ray = RayEnd(w, h);
    canvas.MoveTo(hw, hh);
    canvas.LineTo(ray.x(), ray.y());
    const int arc = std::min(g + arcGap, hh);
    canvas.Arc(hw - arc, hh - arc, hw + arc, hh + arc, ray.x(), ray.y(), hw, 0);
    canvas.SetPenColor(Black);
    DrawCurve(canvas, state, hw, hh, g);

    const QImage drawn = canvas.Image();
    canvas.SetFontColor(Black);
    // Left of the axis, moved left where the arrow's arm or a lobe is in the way.
    for (int x = hw - 2 - zInk.right(), leftmost = x - px(5) - pen - zInk.width(); x >= leftmost; --x)
        if (WhiteAround(drawn, zInk.translated(x, 0))) {
            canvas.TextOut(x, 0, QStringLiteral("z"));
            break;
        }
    if (drawXy && WhiteAround(drawn, xyInk.translated(xyAt)))
        canvas.TextOut(xyAt.x(), xyAt.y(), QStringLiteral("xy"));
    if (!drawTheta) return;
    // In the angle, as low on its arc and as near the angle's middle as it is white.
    const double middle = std::atan2(ray.x() - hw, hh - ray.y()) / 2;
    const int centred =
        hw + Round((arc + thetaInk.height() / 2.0) * std::sin(middle)) - thetaInk.center().x();
    const int least = hw + pen + 1 - thetaInk.left();
    std::optional<QPoint> theta;
    for (int x = least, most = std::max(centred, least) + px(6); x <= most; ++x) {
        const int fromAxis = std::min(x + thetaInk.left() - hw, arc);
        const int onArc = hh - Round(std::sqrt(double(arc) * arc - double(fromAxis) * fromAxis));
        for (int y = onArc - 2 - thetaInk.bottom(); y + thetaInk.top() >= 0; --y) {
            if (theta &&
                (y < theta->y() ||
                 (y == theta->y() && std::abs(x - centred) >= std::abs(theta->x() - centred))))
                break;
            if (WhiteAround(drawn, thetaInk.translated(x, y))) {
                theta = QPoint(x, y);
                break;
            }
        }
    }
    if (theta) {
        canvas.SetFontName(QStringLiteral("Symbol"));
        canvas.SetFontColor(Blue);
        canvas.TextOut(theta->x(), theta->y(), kTheta);
    }
}

} // namespace

void PaintSpherical(platform::Canvas& canvas, const AtomState& state) {
    platform::CleanVectorState();
    ClearWhite(canvas);
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return;
    if (platform::Presentation::On())
        PaintLarge(canvas, state);
    else
        PaintClassic(canvas, state);
}

} // namespace lumora
