// DotIntensity: the dot cloud of |psi|^2 and the axis frame that the colour map shares.
#include "lumora/paint/DotIntensity.h"

#include "lumora/core/PictureRules.h"
#include "lumora/paint/ParallelBands.h"
#include "lumora/paint/PictureColors.h"
#include "PixelWriter.h"
#include "Presentation.h"
#include "VectorState.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumora {

using namespace picture_colors;

void BlackPenAndBrush(platform::Canvas& canvas) {
    canvas.SetPenColor(Black);
    canvas.SetBrushColor(Black);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
}

void ClearBlack(platform::Canvas& canvas) {
    BlackPenAndBrush(canvas);
    FillInBands(canvas, Black);
}

// The drawing on a copy of the state, which it gives its scale.
static void PaintDotIntensityOn(platform::Canvas& canvas, AtomState& state, PseudoRandom& random) {
    platform::CleanVectorState();
    BlackPenAndBrush(canvas);
    // One point per device pixel: w, h and the scale s in device pixels, the documented scale of
    // the logical picture times the ratio.
    const int w = canvas.Width();
    const int h = canvas.Height();
    const int hh = h / 2;
    const int hw = w / 2;
    const double logicalScale =
        PlaneScale(state.CoordScale, canvas.LogicalWidth() / 2, canvas.LogicalHeight() / 2);
    state.PixelsPerUnit = logicalScale;
    const double s = logicalScale * canvas.DevicePixelRatio();
    if (!(s > 0.0) || w <= 0 || h <= 0) {
        FillInBands(canvas, Black);
        return;
    }

    const auto [n, l, m] = DrawableQuantumNumbers(state);
    const double maxR = RadialSquaredMaximum(n, l, DotRadialRange(n, state.CoordSize()));
    const double maxA = AngularSquaredMaximum(l, m);
    const double threshold = maxR * maxA * 2.001;

    // The densities are pure, so they are computed in bands of columns. The draws must follow
    // the one order x = hw..0, y = hh..0 that fixes the pattern: four per pixel where v != 0.
    // Counting those pixels per column tells each band how many draws come before it, and the
    // generator jumps there, so every band draws exactly the numbers the one order gives it.
    const int columns = hw + 1;
    const int rows = hh + 1;
    const int columnsPerBand = ItemsPerBand(rows);
    // Kept from drawing to drawing: mapping fresh memory costs more than the densities.
    static thread_local std::vector<double> storage;
    QuarterDensities density(n, l, m, columns, rows, s, storage);
    // Each band of the first pass also clears its share of the rows, so the black background
    // is there before the first dot and costs no pass of its own.
    const platform::PixelWriter pixels(canvas);
    const auto rowOf = [&](int column) {
        return static_cast<int>(static_cast<long long>(column) * h / columns);
    };
    ForEachBand(columns, columnsPerBand, [&](int begin, int end) {
        pixels.FillRows(rowOf(begin), rowOf(end), Black);
        density.ComputeColumns(begin, end);
    });
    std::vector<std::uint64_t> drawsBefore(static_cast<std::size_t>(columns) + 1, 0);
    ForEachBand(columns, columnsPerBand, [&](int begin, int end) {
        density.ShareColumns(begin, end);
        for (int i = begin; i < end; ++i) {
            const std::size_t first = static_cast<std::size_t>(i) * rows;
            std::uint64_t drawing = 0;
            for (int k = 0; k < rows; ++k)
                drawing += density.Density(first + k) != 0.0;
            drawsBefore[static_cast<std::size_t>(i) + 1] = 4 * drawing;
        }
    });
    for (int i = 0; i < columns; ++i)
        drawsBefore[i + 1] += drawsBefore[i];

    // Column x writes only the columns x and w - x, so bands never share a pixel.
    // A pixel's four states come from its first one at once (x -> A x + C, k draws ahead), so
    // the generator's chain is one step per pixel instead of four.
    struct Jump {
        std::uint32_t a, c;
    };
    constexpr auto jump = [](int draws) {
        Jump j{1u, 0u};
        for (int k = 0; k < draws; ++k)
            j = {j.a * PseudoRandom::Multiplier,
                 j.c * PseudoRandom::Multiplier + PseudoRandom::Increment};
        return j;
    };
    constexpr Jump j1 = jump(1), j2 = jump(2), j3 = jump(3), j4 = jump(4);
    ForEachBand(columns, columnsPerBand, [&](int begin, int end) {
        // The band's columns walk down together, row by row, each with its own generator
        // state: the same draws per column as one column after the other, but the pixels are
        // written along rows (cache lines) instead of down columns.
        std::vector<std::uint32_t> states(static_cast<std::size_t>(end - begin));
        for (int i = begin; i < end; ++i) {
            PseudoRandom column = random;
            column.Skip(drawsBefore[i]);
            states[static_cast<std::size_t>(i - begin)] = column.State();
        }
        // Local copies: a pixel store may alias anything reached through a reference, which
        // would reload the writer and the sizes after every dot.
        const platform::PixelWriter out = pixels;
        const QuarterDensities values = density;
        const int width = w, height = h, half = hw, last = hh;
        const std::size_t stride = static_cast<std::size_t>(rows);
        const double t = threshold;
        const auto dot = [t](std::uint32_t drawn, double v) { return DrawsDot(drawn, t, v); };
        std::uint32_t* const state = states.data();
        const int count = end - begin;
        for (int y = last; y >= 0; --y) {
            const std::size_t k = static_cast<std::size_t>(last - y);
            const bool mirrored = 2 * y != height;
            for (int c = 0; c < count; ++c) {
                const double v = values.Density(static_cast<std::size_t>(begin + c) * stride + k);
                if (v == 0.0) continue;
                const int x = half - begin - c;
                const std::uint32_t s0 = state[c];
                const std::uint32_t s4 = j4.a * s0 + j4.c;
                state[c] = s4;
                const bool d1 = dot(j1.a * s0 + j1.c, v), d2 = dot(j2.a * s0 + j2.c, v);
                const bool d3 = dot(j3.a * s0 + j3.c, v), d4 = dot(s4, v);
                if (mirrored && 2 * x != width) {
                    // Four distinct pixels, still black: written either way, since a jump
                    // on a random draw is mispredicted half the time where dots are dense.
                    out.Set(x, y, d1 ? White : Black);
                    out.Set(width - x, y, d2 ? White : Black);
                    out.Set(width - x, height - y, d3 ? White : Black);
                    out.Set(x, height - y, d4 ? White : Black);
                } else { // the middle row or column: two draws fall on one pixel
                    if (d1) out.Set(x, y, White);
                    if (d2) out.Set(width - x, y, White);
                    if (d3) out.Set(width - x, height - y, White);
                    if (d4) out.Set(x, height - y, White);
                }
            }
        }
    });
    random.Skip(drawsBefore[columns]);
    PaintAxisFrame(canvas, state, canvas.LogicalHeight());
}

void PaintAxisFrame(platform::Canvas& canvas, const AtomState& state, int pictureHeight) {
    // Device pixels: the picture's size and scale, and the documented offsets through Px.
    const auto px = [&canvas](int logical) { return canvas.Px(logical); };
    // The margins and offsets that hold the labels, grown with them in the presentation mode.
    const auto tx = [&canvas](int logical) { return canvas.TextPx(logical); };
    const int w = canvas.Width();
    const int h = px(pictureHeight);
    const int hw = w / 2;
    const int hh = h / 2;
    const double s = state.PixelsPerUnit * canvas.DevicePixelRatio();
    const int index = state.CoordSizeIndex;

    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontBold(false);
    canvas.SetPenColor(Yellow);
    canvas.SetFontColor(Yellow);
    canvas.SetFontSize(8);
    canvas.MoveTo(0, h - tx(18));
    canvas.LineTo(w, h - tx(18));
    canvas.MoveTo(tx(22), h);
    canvas.LineTo(tx(22), 0);

    const int step = AxisTickStep(index);
    const int count = TickCountBeyondZero(index, step);
    const int labelX = AxisVerticalLabelX(index);
    const int axisY = h - tx(18);
    const int axisX = tx(22);
    // The first column right of the vertical axis's band, the ticks' far ends.
    const int rightOfAxis = axisX + canvas.DevicePenWidth();
    const int tickLeft = tx(17);
    const int tickBottom = h - tx(13);
    const QString unit =
        QStringLiteral("r [") + QString::fromStdString(state.LengthUnitName) + QStringLiteral("]");
    canvas.SetFontSize(7);
    const QRect unitInk = canvas.TextInk(unit);
    // Right of the vertical axis, not on it.
    const QPoint unitAtTop(std::max(tx(20), rightOfAxis + 1 - unitInk.left()), 0);

    // A label stays beside its tick, but inside the picture and off the axes and their ticks:
    // one whose tick lies outside the picture or in the other axis's label strip (the corner
    // below and left of the axes) is left out, one at the picture's edge or at the crossing axis
    // is moved in until its letters are clear; a number too long for the left margin moves left
    // to end before its tick, and where the margin is too narrow for it, it stands beside its
    // tick inside the frame, below the unit.
    canvas.SetFontSize(AxisTickFontPoints(index));
    // Where the ticks crowd (large text), a label that would touch the one before is left out;
    // in the presentation mode also one whose text cell would cover the one before, or stand
    // closer to it than a narrow space.
    const bool large = platform::Presentation::On();
    const int apart = std::max(1, tx(3));
    int lastRight = INT_MIN / 2, lastTop = INT_MAX / 2;
    for (int k = -count; k <= count; ++k) {
        const int value = k * step;
        const QString text = QString::number(value);
        const QRect ink = canvas.TextInk(text);
        const int xv = hw + TruncToScreen(value * s);
        canvas.MoveTo(xv, axisY);
        canvas.LineTo(xv, tickBottom);
        if (xv > axisX && xv < w) {
            const int x = std::clamp(xv - tx(3), rightOfAxis - ink.left(), w - 1 - ink.right());
            if (x + ink.left() > lastRight + 1 && (!large || x > lastRight + apart)) {
                canvas.TextOut(x, std::max(h - tx(15), tickBottom - ink.top()), text);
                lastRight = x + ink.right();
            }
        }
        const int yv = hh - TruncToScreen(value * s);
        canvas.MoveTo(axisX, yv);
        canvas.LineTo(tickLeft, yv);
        if (yv < axisY && yv >= 0) {
            const int x = std::min(tx(labelX), tickLeft - 1 - ink.right());
            const bool fits = x + ink.left() >= 0;
            const int top = fits ? -ink.top() : unitAtTop.y() + unitInk.bottom() + 2 - ink.top();
            // In the mode the lowest number keeps a narrow space above the wide axis, not
            // only its one pixel row.
            const int lowest = axisY - 1 - (large ? apart : 0) - ink.bottom();
            const int y = std::clamp(yv - tx(8), top, lowest);
            if (y + ink.bottom() < lastTop - 1 &&
                (!large || y + canvas.TextExtent(text).height() < lastTop - 1)) {
                canvas.TextOut(fits ? x : rightOfAxis + 1 - ink.left(), y, text);
                lastTop = y + ink.top();
            }
        }
    }

    canvas.SetFontSize(7);
    canvas.SetFontColor(Red);
    canvas.TextOut(w - tx(30), h - tx(32), unit);
    canvas.TextOut(unitAtTop.x(), unitAtTop.y(), unit);
}

double PaintDotIntensity(platform::Canvas& canvas, const AtomState& state, PseudoRandom& random) {
    AtomState drawn = state;
    PaintDotIntensityOn(canvas, drawn, random);
    return drawn.PixelsPerUnit;
}

} // namespace lumora
