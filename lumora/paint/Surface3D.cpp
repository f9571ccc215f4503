// Surface3D: the oblique 3-D surface of |psi|^2 with a floating horizon.
#include "lumora/paint/Surface3D.h"

#include "PixelWriter.h"
#include "VectorState.h"
#include "lumora/core/PictureRules.h"
#include "lumora/paint/ParallelBands.h"
#include "lumora/paint/PictureColors.h"
#include "lumora/paint/RadialPlot.h"

#include <QString>

#include <QPoint>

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
    // Clear of the axis where its line is drawn wider than planned.
    int psiX = hw + px(1);
    if (canvas.DevicePenWidth() > px(1))
        psiX = std::max(psiX, hw + canvas.DevicePenWidth() + 1 -
                                  canvas.TextInk(QStringLiteral("|y|")).left());
    canvas.TextOut(psiX, px(5), QStringLiteral("|y|"));
    // The square's 2 stands clear of the bars, also where the font is wider than planned.
    const int squareX = std::max(hw + px(15), psiX + canvas.TextInk(QStringLiteral("|y|")).right() + 2);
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
    const int rows = static_cast<int>(planeRows.size());
    ForEachBand(rows, ItemsPerBand(points), computeRows);

    // Point i of row r lies in horizon column firstX + i + hh - j/2 and on screen column hh / 2
    // further left; each row starts at the pen position of its MoveTo.
    const auto columnOf = [&](int row, int i) { return firstX + i + hh - planeRows[row] / 2; };
    const auto rowStart = [&](int row) {
        const int j = planeRows[row];
        return QPoint(hh - j / 2 - hh / 2, (hh + j) / 2 - px(1));
    };

    // Floating horizon: the smallest screen row reached so far in each column -10 .. last. The
    // rows go front to back; each column depends only on itself, so strips of columns take the
    // rows on threads of their own and mark the points that the horizon lets through.
    const int lastColumn = HorizonLastColumn(usedWidth, hh);
    std::vector<int> horizon(static_cast<std::size_t>(lastColumn) + 11, h);
    static thread_local std::vector<unsigned char> keptDrawn;
    std::vector<unsigned char>& drawn = keptDrawn;
    drawn.assign(entries, 0);
    constexpr int ColumnsPerStrip = 64;
    ForEachBand(lastColumn + 11, ColumnsPerStrip, [&](int begin, int end) {
        for (int row = 0; row < rows; ++row) {
            const int offset = columnOf(row, 0) + 10;
            const int from = std::max(0, begin - offset);
            const int to = std::min(points, end - offset);
            const std::size_t at = static_cast<std::size_t>(row) * points;
            const int* y = screenRows.data() + at;
            unsigned char* mark = drawn.data() + at;
            for (int i = from; i < to; ++i) {
                if (y[i] == NoPoint) continue;
                int& top = horizon[static_cast<std::size_t>(i + offset)];
                if (top > y[i]) {
                    top = y[i];
                    mark[i] = 1;
                }
            }
        }
    });

    // Every marked point is a line from the point before it in its row (or the row's start).
    // All lines have one colour in copy mode, so the picture is their union, whatever the order:
    // strips of screen columns draw the lines that end in them, the even strips together, then
    // the odd ones, so that no two threads ever touch one pixel; lines that reach further than
    // a strip's neighbour or leave the picture are drawn after them through the canvas.
    struct Segment {
        QPoint from, to;
    };
    const int strips = std::max(1, (w + ColumnsPerStrip - 1) / ColumnsPerStrip);
    std::vector<std::vector<Segment>> later(static_cast<std::size_t>(strips));
    const platform::SegmentWriter writer(canvas);
    // A line reaches its band's width beyond its ends: strips two apart never meet.
    const int reach = ColumnsPerStrip - 2 * px(1) - 2;
    const auto drawStrip = [&](int strip) {
        // The outer strips also take the lines that end beside the picture.
        const int left = strip == 0 ? INT_MIN / 2 : strip * ColumnsPerStrip;
        const int right = strip == strips - 1 ? INT_MAX / 2 : (strip + 1) * ColumnsPerStrip;
        for (int row = 0; row < rows; ++row) {
            const int screenOffset = columnOf(row, 0) - hh / 2;
            const int from = std::max(0, left - screenOffset);
            const int to = std::min(points, right - screenOffset);
            const std::size_t at = static_cast<std::size_t>(row) * points;
            const int* y = screenRows.data() + at;
            const unsigned char* mark = drawn.data() + at;
            for (int i = from; i < to; ++i) {
                if (!mark[i]) continue;
                int before = i - 1;
                while (before >= 0 && y[before] == NoPoint)
                    --before;
                const QPoint start =
                    before >= 0 ? QPoint(screenOffset + before, y[before]) : rowStart(row);
                const QPoint end(screenOffset + i, y[i]);
                if (end.x() - start.x() > reach || end.x() < start.x() ||
                    !writer.LineInside(start.x(), start.y(), end.x(), end.y()))
                    later[static_cast<std::size_t>(strip)].push_back({start, end});
            }
        }
    };
    for (int parity = 0; parity < 2; ++parity) {
        const int count = (strips - parity + 1) / 2;
        ForEachBand(count, 1, [&](int begin, int end) {
            for (int k = begin; k < end; ++k)
                drawStrip(2 * k + parity);
        });
    }
    platform::LineWriter pen(canvas);
    for (const std::vector<Segment>& segments : later)
        for (const Segment& segment : segments) {
            pen.MoveTo(segment.from.x(), segment.from.y());
            pen.LineTo(segment.to.x(), segment.to.y());
        }
    // The pen ends where the last row left it.
    if (rows > 0) {
        const int row = rows - 1;
        const int* y = screenRows.data() + static_cast<std::size_t>(row) * points;
        int i = points - 1;
        while (i >= 0 && y[i] == NoPoint)
            --i;
        const QPoint end = i >= 0 ? QPoint(columnOf(row, i) - hh / 2, y[i]) : rowStart(row);
        canvas.MoveTo(end.x(), end.y());
    }
}

double Paint3D(platform::Canvas& canvas, const AtomState& state) {
    AtomState drawn = state;
    Paint3DOn(canvas, drawn);
    return drawn.PixelsPerUnit;
}

} // namespace lumora
