// RadialPlot: R, R^2 or r^2 R^2 against r, with the radial expectation value.
#include "lumora/paint/RadialPlot.h"

#include "lumora/core/Formeln.h"
#include "lumora/core/PictureRules.h"
#include "lumora/paint/PictureColors.h"

#include <cmath>

using namespace picture_colors;

namespace {

// The one-sided r axis with ticks 0, d, 2d, ... from x = 15, zero line at row y0. In mode R the
// vertical axis covers only the upper half and the unit text stands 2 px higher.
void PaintRadialAxes(platform::Canvas& canvas, const AtomState& state, int y0, bool middle) {
    const int w = canvas.Width();
    const double s = state.PixelsPerUnit;
    canvas.SetPenColor(Black);
    canvas.MoveTo(0, y0);
    canvas.LineTo(w, y0);
    canvas.MoveTo(15, y0);
    canvas.LineTo(15, 0);

    const int index = state.CoordSizeIndex;
    const int step = RadialTickStep(index);
    const int count = TickCountBeyondZero(index, step);
    for (int k = 0; k <= count; ++k) {
        const int value = k * step;
        const int xv = 15 + TruncToScreen(value * s);
        canvas.MoveTo(xv, y0);
        canvas.LineTo(xv, y0 + 3);
        canvas.TextOut(xv - 3, y0 + 3, QString::number(value));
    }

    canvas.MoveTo(w, y0);
    canvas.LineTo(w - 4, y0 - 4);
    canvas.MoveTo(w, y0);
    canvas.LineTo(w - 4, y0 + 4);

    canvas.SetFontColor(Red);
    canvas.TextOut(w - 35, middle ? y0 - 16 : y0 - 14,
                   QStringLiteral("r [") + QString::fromStdString(state.LengthUnitName) +
                       QStringLiteral("]"));
    canvas.SetFontColor(Black);
}

} // namespace

void ClearWhite(platform::Canvas& canvas) {
    canvas.SetPenColor(White);
    canvas.SetBrushColor(White);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

ExpectationMarker PaintRadial(platform::Canvas& canvas, AtomState& state, RadialMode mode) {
    ExpectationMarker marker;
    ClearWhite(canvas);
    const int w = canvas.Width();
    const int h = canvas.Height();
    const double s = RadialPlotScale(state.CoordScale, w);
    state.PixelsPerUnit = s;
    if (!(s > 0.0) || h <= 0) return marker;

    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontSize(8);
    canvas.SetFontBold(true);
    canvas.SetFontColor(Black);
    canvas.SetPenColor(Red);

    const auto [n, l, m] = DrawableQuantumNumbers(state);
    const double step = RadialSearchStep(state.CoordSize());
    state.RadialSampleStep = step;
    const auto value = [n, l, mode](double r) {
        const double radial = RadialFunction(n, l, r);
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
    const double fMax = SearchMaximum(0.0, RadialPlotSearchEnd(n), step,
                                      [&value](double r) { return std::fabs(value(r)); });

    if (mode == RadialMode::RTimesRSquared) {
        const double expectation = RadialExpectationValue(n, l);
        marker.visible = true;
        marker.top = 0;
        marker.height = h - 15;
        marker.width = 2;
        marker.left = ExpectationMarkerLeft(s, expectation);
        marker.hint = QString::fromStdString(ExpectationHint(expectation, state.LengthUnitName));
    }

    if (fMax > 0.0) {
        for (int x = 15; x <= w; ++x) {
            const double r = (x - 15) / s;
            int y;
            if (mode == RadialMode::R)
                y = h / 2 - TruncToScreen((h / 2 - 4) * value(r) / fMax);
            else
                y = (h - 18) - TruncToScreen((h - 20) * value(r) / fMax);
            if (x == 15) {
                canvas.SetPixel(15, y, Red);
                canvas.MoveTo(15, y);
            } else {
                canvas.LineTo(x, y);
            }
        }
    }

    if (mode == RadialMode::R)
        PaintRadialAxes(canvas, state, h / 2, true);
    else
        PaintRadialAxes(canvas, state, h - 18, false);
    return marker;
}
