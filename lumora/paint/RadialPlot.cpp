// RadialPlot: R, R^2 or r^2 R^2 against r, with the radial expectation value.
#include "lumora/paint/RadialPlot.h"

#include "lumora/core/Formeln.h"
#include "lumora/core/PictureRules.h"
#include "lumora/core/RadialExport.h"
#include "lumora/paint/ParallelBands.h"
#include "lumora/paint/PictureColors.h"
#include "PixelWriter.h"
#include "VectorState.h"

#include <cmath>
#include <vector>

namespace lumora {

using namespace picture_colors;

namespace {

// The one-sided r axis with ticks 0, d, 2d, ... from x = 15, zero line at device row y0. In mode
// R the vertical axis covers only the upper half and the unit text stands 2 px higher.
void PaintRadialAxes(platform::Canvas& canvas, const AtomState& state, int y0, bool middle) {
    const auto px = [&canvas](int logical) { return canvas.Px(logical); };
    // The offsets that place the labels, grown with them in the presentation mode.
    const auto tx = [&canvas](int logical) { return canvas.TextPx(logical); };
    const int w = canvas.Width();
    const double s = state.PixelsPerUnit * canvas.DevicePixelRatio();
    canvas.SetPenColor(Black);
    canvas.MoveTo(0, y0);
    canvas.LineTo(w, y0);
    canvas.MoveTo(px(15), y0);
    canvas.LineTo(px(15), 0);

    const int index = state.CoordSizeIndex;
    const int step = RadialTickStep(index);
    const int count = TickCountBeyondZero(index, step);
    for (int k = 0; k <= count; ++k) {
        const int value = k * step;
        const int xv = px(15) + TruncToScreen(value * s);
        canvas.MoveTo(xv, y0);
        canvas.LineTo(xv, y0 + px(3));
        // At the edges the number moves in until it is whole; a tick beyond it has none.
        const QString text = QString::number(value);
        if (xv < w)
            canvas.TextOut(std::max(-canvas.TextInk(text).left(),
                                    std::min(xv - tx(3), w - 1 - canvas.TextInk(text).right())),
                           y0 + tx(3), text);
    }

    canvas.MoveTo(w, y0);
    canvas.LineTo(w - px(4), y0 - px(4));
    canvas.MoveTo(w, y0);
    canvas.LineTo(w - px(4), y0 + px(4));

    canvas.SetFontColor(Red);
    const QString unit =
        QStringLiteral("r [") + QString::fromStdString(state.LengthUnitName) + QStringLiteral("]");
    // Whole at the top edge of a low picture; left out where it would reach the axis there.
    const QRect unitInk = canvas.TextInk(unit);
    const int planned = middle ? y0 - tx(16) : y0 - tx(14);
    const int unitY = std::max(-unitInk.top(), planned);
    if (unitY == planned || unitY + unitInk.bottom() < y0 - canvas.DevicePenWidth())
        canvas.TextOut(w - tx(35), unitY, unit);
    canvas.SetFontColor(Black);
}

} // namespace

// Pen and brush stay white afterwards, so a caller must choose its own pen colour before it draws
// anything visible.
void ClearWhite(platform::Canvas& canvas) {
    canvas.SetPenColor(White);
    canvas.SetBrushColor(White);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    FillInBands(canvas, White);
}

// The drawing on a copy of the state, which it gives its scale and sample step.
static ExpectationMarker PaintRadialOn(platform::Canvas& canvas, AtomState& state,
                                       RadialMode mode) {
    platform::CleanVectorState();
    ExpectationMarker marker;
    ClearWhite(canvas);
    // The curve has one value per device column at the documented scale times the ratio; the
    // marker is a control, placed in logical pixels. The strip below the zero line holds the
    // numbers and grows with them (TextPx).
    const auto px = [&canvas](int logical) { return canvas.Px(logical); };
    const int w = canvas.Width();
    const int h = canvas.Height();
    const double logicalScale = RadialPlotScale(state.CoordScale, canvas.LogicalWidth());
    state.PixelsPerUnit = logicalScale;
    const double s = logicalScale * canvas.DevicePixelRatio();
    if (!(s > 0.0) || h <= 0) return marker;

    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontSize(8);
    canvas.SetFontBold(true);
    canvas.SetFontColor(Black);
    canvas.SetPenColor(Red);

    const auto [n, l, m] = DrawableQuantumNumbers(state);
    const double step = RadialSearchStep(state.CoordSize());
    state.RadialSampleStep = step;
    // The plotted value f(r) of the mode from R(r).
    const auto value = [mode](double r, double radial) {
        switch (mode) {
        case RadialMode::R:
            return radial;
        case RadialMode::RSquared:
            return radial * radial;
        case RadialMode::RTimesRSquared:
            break;
        }
        return (r * radial) * (r * radial);
    };
    const double fMax = SearchMaximumInRuns(0.0, RadialPlotSearchEnd(n), step,
                                            [&](const double* r, double* out, int count) {
                                                RadialFunctions(n, l, r, out, count);
                                                for (int i = 0; i < count; ++i)
                                                    out[i] = std::fabs(value(r[i], out[i]));
                                            });

    if (mode == RadialMode::RTimesRSquared) {
        const double expectation = RadialExpectationValue(n, l);
        marker.visible = true;
        marker.top = 0;
        marker.height = canvas.LogicalHeight() - 15;
        marker.width = 2;
        marker.left = ExpectationMarkerLeft(logicalScale, expectation);
        marker.hint = QString::fromStdString(ExpectationHint(expectation, state.LengthUnitName));
    }

    const int x0 = px(15);
    if (fMax > 0.0 && w >= x0) {
        // One value per column x = 15 .. w, at r = (x - 15) / s.
        const std::vector<double> r = RadialPlotRadii(s, w, x0);
        std::vector<double> radial(r.size());
        RadialFunctions(n, l, r.data(), radial.data(), static_cast<int>(r.size()));
        const auto row = [&](std::size_t i) {
            const double f = value(r[i], radial[i]);
            if (mode == RadialMode::R) return h / 2 - TruncToScreen((h / 2 - px(4)) * f / fMax);
            return (h - canvas.TextPx(18)) - TruncToScreen((h - canvas.TextPx(20)) * f / fMax);
        };
        canvas.SetPixel(x0, row(0), Red);
        canvas.MoveTo(x0, row(0));
        platform::LineWriter pen(canvas);
        for (std::size_t i = 1; i < r.size(); ++i)
            pen.LineTo(x0 + static_cast<int>(i), row(i));
    }

    if (mode == RadialMode::R)
        PaintRadialAxes(canvas, state, h / 2, true);
    else
        PaintRadialAxes(canvas, state, h - canvas.TextPx(18), false);
    return marker;
}

RadialDrawing PaintRadial(platform::Canvas& canvas, const AtomState& state, RadialMode mode) {
    AtomState drawn = state;
    const ExpectationMarker marker = PaintRadialOn(canvas, drawn, mode);
    return {marker, drawn.PixelsPerUnit, drawn.RadialSampleStep};
}

} // namespace lumora
