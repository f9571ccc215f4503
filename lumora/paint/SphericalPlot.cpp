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
#include <vector>

namespace lumora {

using namespace picture_colors;

namespace {

int Round(double value) {
    return static_cast<int>(platform::RoundHalfEven(value));
}

} // namespace

void PaintSpherical(platform::Canvas& canvas, const AtomState& state) {
    platform::CleanVectorState();
    ClearWhite(canvas);
    // Device pixels, with the documented offsets through Px.
    const auto px = [&canvas](int logical) { return canvas.Px(logical); };
    const int w = canvas.Width();
    const int h = canvas.Height();
    if (w <= 0 || h <= 0) return;
    const int hw = w / 2;
    const int hh = h / 2;

    canvas.SetFontSize(8);
    canvas.SetFontBold(false);
    canvas.SetFontName(QStringLiteral("System"));
    const QRect zInk = canvas.TextInk(QStringLiteral("z"));
    canvas.SetFontName(QStringLiteral("Symbol"));
    canvas.SetFontColor(Blue);
    // Above the horizontal axis also in a low picture; in the mode's large text below the "z",
    // or left out where there is no room between the two.
    const QRect thetaInk = canvas.TextInk(QStringLiteral("J"));
    const int aboveAxis = hh - canvas.DevicePenWidth() - 1 - thetaInk.bottom();
    int thetaY = std::max(-thetaInk.top(), std::min(h / 4, aboveAxis));
    bool drawTheta = true;
    if (platform::Presentation::On() && thetaY + thetaInk.top() <= zInk.bottom() + 1) {
        thetaY = zInk.bottom() + 2 - thetaInk.top();
        drawTheta = thetaY <= aboveAxis;
    }
    if (drawTheta) canvas.TextOut(hw + px(8), thetaY, QStringLiteral("J"));

    canvas.SetPenColor(Silver);
    canvas.SetFontName(QStringLiteral("System"));
    canvas.SetFontColor(Black);
    canvas.MoveTo(hw, h);
    canvas.LineTo(hw, 0);
    canvas.LineTo(hw - px(5), px(5));
    canvas.MoveTo(hw, 0);
    canvas.LineTo(hw + px(5), px(5));
    canvas.TextOut(hw + px(5), 0, QStringLiteral("z"));
    canvas.MoveTo(0, hh);
    canvas.LineTo(w, hh);
    canvas.LineTo(w - px(5), hh - px(5));
    canvas.MoveTo(w, hh);
    canvas.LineTo(w - px(5), hh + px(5));
    // Whole at the right edge, also in a larger font.
    const QRect xyInk = canvas.TextInk(QStringLiteral("xy"));
    const int xyX = std::min(w - px(15), w - 1 - xyInk.right());
    // In the mode's large text a low picture has it moved up to stay whole, or left out where
    // it would reach the axis then.
    int xyY = hh + px(5);
    bool drawXy = true;
    if (platform::Presentation::On() && xyY + xyInk.bottom() >= h) {
        xyY = h - 1 - xyInk.bottom();
        drawXy = xyY + xyInk.top() > hh + canvas.DevicePenWidth();
    }
    if (drawXy) canvas.TextOut(xyX, xyY, QStringLiteral("xy"));

    canvas.SetPenColor(Blue);
    const int xa = Round(w * (std::cos(1.0) + 1) / 2);
    const int ya = Round(h * (1 - std::sin(1.0)) / 2);
    canvas.MoveTo(hw, hh);
    canvas.LineTo(xa, ya);
    canvas.Arc(w / 4, h / 4, hw + w / 4, h / 4 + hh, xa, ya, hw, 0);

    canvas.SetPenColor(Black);
    // The radius of the largest lobe is a length of the logical picture, in device pixels.
    const int logicalWidth = canvas.LogicalWidth(), logicalHeight = canvas.LogicalHeight();
    int g = px(logicalHeight > logicalWidth ? logicalWidth / 2 - 2 : logicalHeight / 2 - 2);
    // The mode's large "z" and "xy" would stand in the lobes' way: they end below and left of
    // them.
    if (platform::Presentation::On()) {
        const int clearance = 2 + canvas.DevicePenWidth();
        g = std::min({g, xyX + xyInk.left() - clearance - hw,
                      hh - canvas.TextInk(QStringLiteral("z")).bottom() - clearance});
        g = std::max(0, g);
    }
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

} // namespace lumora
