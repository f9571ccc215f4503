// Surface3D: the oblique 3-D surface of |psi|^2 with a floating horizon.
#include "lumora/paint/Surface3D.h"

#include "lumora/core/PictureRules.h"
#include "lumora/paint/ParallelBands.h"
#include "lumora/paint/PictureColors.h"
#include "lumora/paint/RadialPlot.h"
#include "PixelWriter.h"
#include "VectorState.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <vector>

namespace lumora {

using namespace picture_colors;

namespace {

// Axes |psi|^2, xy, z and r with the arc of theta, drawn underneath the surface, in device
// pixels with the documented offsets through Px.
void PaintSurfaceAxes(platform::Canvas& canvas) {
    const auto px = [&canvas](int logical) { return canvas.Px(logical); };
    const int w = canvas.Width();
    const int h = canvas.Height();
    const int hw = w / 2;
    const int hh = h / 2;
    const int h4 = h / 4;

    canvas.SetPenColor(Silver);
    canvas.MoveTo(hw, hh);
    canvas.LineTo(hw, 0);
    canvas.LineTo(hw - px(5), px(5));
    canvas.MoveTo(hw, 0);
    canvas.LineTo(hw + px(5), px(5));

    canvas.SetFontSize(8);
    canvas.SetFontBold(false);
    canvas.SetFontName(QStringLiteral("Symbol"));
    canvas.SetFontColor(Black);
    canvas.TextOut(hw + px(1), px(5), QStringLiteral("|y|"));
    // The square's 2 stands clear of the bars, also where the font is wider than planned.
    const int squareX = std::max(hw + px(15), hw + px(1) + canvas.TextInk(QStringLiteral("|y|")).right() + 2);
    canvas.SetFontColor(Blue);
    canvas.TextOut(hw + px(14), (3 * h) / 4 + px(10), QStringLiteral("J"));
    canvas.SetFontName(QStringLiteral("Arial"));
    // The letters at the right and bottom edges stay whole, also in a larger font.
    const auto inside = [&canvas, w, h](int x, int y, const QString& text) {
        const QRect ink = canvas.TextInk(text);
        canvas.TextOut(std::min(x, w - 1 - ink.right()), std::min(y, h - 1 - ink.bottom()), text);
    };
    inside(w - px(20), h - px(20), QStringLiteral("r"));
    canvas.SetFontColor(Black);
    canvas.TextOut(squareX, 0, QStringLiteral("2"));

    canvas.MoveTo(hw, hh);
    canvas.LineTo(hw - h4 - px(10), hh + h4 + px(10));
    canvas.MoveTo(hw, hh);
    canvas.LineTo(w, hh);
    inside(w - px(14), hh + px(1), QStringLiteral("xy"));
    canvas.TextOut(w / 4 - px(10), hh + h4 + px(10), QStringLiteral("z"));

    canvas.SetPenColor(Blue);
    canvas.MoveTo(hw, hh);
    canvas.LineTo(w - px(20), h - px(20));
    canvas.Arc(0, h4 - px(10), w, hh + h4 + px(10), hw - h4 - px(10), hh + h4 + px(10), w - px(20),
               h - px(20));
}

} // namespace

// The drawing on a copy of the state, which it gives its scale.
static void Paint3DOn(platform::Canvas& canvas, AtomState& state) {
    platform::CleanVectorState();
    ClearWhite(canvas);
    // Device pixels: one point per device column, the documented scale times the ratio, and the
    // documented distances (row spacing, margins, the width cap) through Px, so that the rows
    // stand as far apart and are as thick as at ratio 1 on the logical picture.
    const auto px = [&canvas](int logical) { return canvas.Px(logical); };
    const int w = canvas.Width();
    const int h = canvas.Height();
    const int hw = w / 2;
    const int hh = h / 2;
    const double logicalScale =
        PlaneScale(state.CoordScale, canvas.LogicalWidth() / 2, canvas.LogicalHeight() / 2);
    state.PixelsPerUnit = logicalScale;
    const double s = logicalScale * canvas.DevicePixelRatio();
    if (!(s > 0.0)) return;

    PaintSurfaceAxes(canvas);
    canvas.SetPenColor(Black);
    // The mesh keeps its fine lines in every mode: thick ones would fill the surface in.
    canvas.SetPenGrows(false);
    const struct GrowAgain {
        platform::Canvas& canvas;
        ~GrowAgain() { canvas.SetPenGrows(true); }
    } growAgain{canvas};

    const auto [n, l, m] = DrawableQuantumNumbers(state);
    const double maxR = RadialSquaredMaximum(n, l, SurfaceRadialRange(l, state.CoordSize()));
    const double maxA = AngularSquaredMaximum(l, m);
    const double maximum = maxR * maxA * 1.001;
    if (!(maximum > 0.0)) return;
    const double heightScale = h / maximum / 3;
    const int usedWidth = w >= px(1400) ? px(1400) : w;

    // The rows that are drawn depend only on their base lines; each is a plane row j. A row is
    // drawn once its base line has moved up by at least 2 logical pixels.
    std::vector<int> planeRows;
    int last = (hh + h) / 2 + px(3);
    const int rowGap = px(2) - 1;
    for (int j = h; j >= 0; --j) {
        const int base = (hh + j) / 2;
        if (base + rowGap >= last) continue;
        last = base;
        planeRows.push_back(j);
    }

    const int firstX = px(5);
    const int lastX = usedWidth - px(5);
    const int points = lastX >= firstX ? lastX - firstX + 1 : 0;
    // The screen row of every point, Trunc(base - v S), or NoPoint where v = 0 (the pen stays
    // where it is). Kept from drawing to drawing: mapping fresh memory costs more than the
    // values. (The bands see this thread's buffer through the reference.)
    constexpr int NoPoint = INT_MIN;
    static thread_local std::vector<int> kept;
    std::vector<int>& screenRows = kept;
    const std::size_t entries = planeRows.size() * static_cast<std::size_t>(points);
    if (screenRows.size() < entries) screenRows.resize(entries);
    const auto computeRows = [&](int begin, int end) {
        std::vector<double> density(static_cast<std::size_t>(points));
        for (int row = begin; row < end; ++row) {
            const int j = planeRows[row];
            const int base = (hh + j) / 2;
            PlaneDensities(n, l, m, PlaneRun{firstX - hw, j - hh, 1, 0, points}, s, density.data());
            int* y = screenRows.data() + static_cast<std::size_t>(row) * points;
            for (int i = 0; i < points; ++i)
                y[i] = density[i] == 0.0 ? NoPoint : TruncToScreen(base - density[i] * heightScale);
        }
    };

    // Floating horizon: the smallest screen row reached so far in each column -10 .. last. The
    // rows are drawn front to back on this thread while the pool computes the rows behind them.
    const int lastColumn = HorizonLastColumn(usedWidth, hh);
    std::vector<int> horizon(static_cast<std::size_t>(lastColumn) + 11, h);
    platform::LineWriter pen(canvas);
    const auto drawRows = [&](int begin, int end) {
        for (int row = begin; row < end; ++row) {
            const int j = planeRows[row];
            const int* y = screenRows.data() + static_cast<std::size_t>(row) * points;
            pen.MoveTo(hh - j / 2 - hh / 2, (hh + j) / 2 - px(1));
            for (int x = firstX; x < firstX + points; ++x, ++y) {
                if (*y == NoPoint) continue;
                const int column = x + hh - j / 2;
                const int screenX = column - hh / 2;
                if (column < -10 || column > lastColumn) {
                    pen.MoveTo(screenX, *y);
                    continue;
                }
                int& top = horizon[static_cast<std::size_t>(column + 10)];
                if (top > *y) {
                    pen.LineTo(screenX, *y);
                    top = *y;
                } else {
                    pen.MoveTo(screenX, *y);
                }
            }
        }
    };
    ForEachBandInOrder(static_cast<int>(planeRows.size()), ItemsPerBand(points), computeRows,
                       drawRows);
}

double Paint3D(platform::Canvas& canvas, const AtomState& state) {
    AtomState drawn = state;
    Paint3DOn(canvas, drawn);
    return drawn.PixelsPerUnit;
}

} // namespace lumora
