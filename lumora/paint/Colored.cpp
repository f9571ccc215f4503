// Colored: the colour map of |psi|^2 in ten steps of the maximum.
#include "lumora/paint/Colored.h"

#include "lumora/core/PictureRules.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/paint/ParallelBands.h"
#include "lumora/paint/PictureColors.h"
#include "PixelWriter.h"
#include "VectorState.h"

#include <cstdint>
#include <vector>

namespace lumora {

const std::array<QRgb, 14>& ColorScaleTable() {
    static const std::array<QRgb, 14> table{
        qRgb(0, 0, 0),       qRgb(0, 0, 128),    qRgb(0, 0, 255), qRgb(0, 128, 128),
        qRgb(0, 128, 0),     qRgb(128, 128, 0),  qRgb(0, 255, 0), qRgb(255, 255, 0),
        qRgb(255, 0, 0),     qRgb(128, 0, 0),    qRgb(128, 0, 0), qRgb(128, 0, 0),
        qRgb(255, 255, 255), qRgb(255, 255, 255)};
    return table;
}

// The drawing on a copy of the state, which it gives its scale.
static void PaintColoredOn(platform::Canvas& canvas, AtomState& state, int pictureHeight) {
    platform::CleanVectorState();
    BlackPenAndBrush(canvas);
    // One point per device pixel, as the dot picture.
    const int w = canvas.Width();
    const int h = canvas.Px(pictureHeight);
    const int hh = h / 2;
    const int hw = w / 2;
    const double logicalScale =
        PlaneScale(state.CoordScale, canvas.LogicalWidth() / 2, pictureHeight / 2);
    state.PixelsPerUnit = logicalScale;
    const double s = logicalScale * canvas.DevicePixelRatio();
    if (!(s > 0.0) || w <= 0 || h <= 0) {
        FillInBands(canvas, picture_colors::Black);
        return;
    }

    const auto [n, l, m] = DrawableQuantumNumbers(state);
    const double maxR = RadialSquaredMaximum(n, l, ColoredRadialRange(l));
    const double maxA = AngularSquaredMaximum(l, m);
    const double maximum = maxR * maxA * 1.001;

    // Indices in the order x = hw+1..0, y = hh+1..0; mirrored pixels overlap near the axes, so
    // they are set afterwards in that order and the last one wins as it would.
    const int columns = hw + 2;
    const int rows = hh + 2;
    // Kept from drawing to drawing: mapping fresh memory costs more than filling it. (The bands
    // see this thread's buffer through the reference.)
    static thread_local std::vector<std::uint8_t> kept;
    std::vector<std::uint8_t>& colorIndex = kept;
    if (colorIndex.size() < static_cast<std::size_t>(columns) * rows)
        colorIndex.resize(static_cast<std::size_t>(columns) * rows);
    // Each band also clears its share of the canvas's rows, before any colour is set.
    const int canvasHeight = canvas.Height();
    const platform::PixelWriter background(canvas);
    const auto rowOf = [&](int column) {
        return static_cast<int>(static_cast<long long>(column) * canvasHeight / columns);
    };
    ForEachBand(columns, ItemsPerBand(rows), [&](int begin, int end) {
        background.FillRows(rowOf(begin), rowOf(end), picture_colors::Black);
        for (int i = begin; i < end; ++i)
            PlaneColorIndices(n, l, m, PlaneRun{1 - i, 1, 0, -1, rows}, s, maxR, maximum,
                              colorIndex.data() + static_cast<std::size_t>(i) * rows);
    });

    // The bitmap ends at row h; rows below belong to the panel.
    platform::PixelWriter pixels(canvas);
    pixels.LimitRows(h);
    const auto& table = ColorScaleTable();
    const std::uint8_t* index = colorIndex.data();
    for (int x = hw + 1; x >= 0; --x) {
        for (int y = hh + 1; y >= 0; --y, ++index) {
            if (*index == 0) continue;
            const QRgb color = table[*index];
            pixels.Set(x, y, color);
            pixels.Set(w - x, y, color);
            pixels.Set(w - x, h - y, color);
            pixels.Set(x, h - y, color);
        }
    }
    PaintAxisFrame(canvas, state, pictureHeight);
}

double PaintColored(platform::Canvas& canvas, const AtomState& state, int pictureHeight) {
    AtomState drawn = state;
    PaintColoredOn(canvas, drawn, pictureHeight);
    return drawn.PixelsPerUnit;
}

} // namespace lumora
