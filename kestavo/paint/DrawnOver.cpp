// DrawnOver: carrying what was drawn on a picture after its fresh drawing onto the same picture
// drawn afresh at another ratio (for a print).
#include "kestavo/paint/DrawnOver.h"

#include <algorithm>
#include <vector>

namespace kestavo {

void CopyDrawnOver(platform::Canvas& target, const platform::Canvas& shown,
                   const platform::Canvas& plain) {
    if (shown.Image().size() != plain.Image().size() ||
        shown.LogicalWidth() != target.LogicalWidth() ||
        shown.LogicalHeight() != target.LogicalHeight() || target.Width() <= 0 ||
        target.Height() <= 0 || shown.Width() <= 0 || shown.Height() <= 0)
        return;
    // The shown pixel under each target column and row: the same logical place, nearest pixel.
    const double scale = shown.DevicePixelRatio() / target.DevicePixelRatio();
    const auto source = [scale](int v, int limit) {
        return std::clamp(static_cast<int>(v * scale), 0, limit - 1);
    };
    std::vector<int> columns(static_cast<std::size_t>(target.Width()));
    for (int x = 0; x < target.Width(); ++x)
        columns[static_cast<std::size_t>(x)] = source(x, shown.Width());
    const platform::Canvas::ImageEdit edit(target);
    for (int y = 0; y < target.Height(); ++y) {
        const int sy = source(y, shown.Height());
        const auto* drawn = reinterpret_cast<const QRgb*>(shown.Image().constScanLine(sy));
        const auto* fresh = reinterpret_cast<const QRgb*>(plain.Image().constScanLine(sy));
        if (std::equal(drawn, drawn + shown.Width(), fresh)) continue;
        auto* row = reinterpret_cast<QRgb*>(edit.Image().scanLine(y));
        for (int x = 0; x < target.Width(); ++x) {
            const int sx = columns[static_cast<std::size_t>(x)];
            if (drawn[sx] != fresh[sx]) row[x] = drawn[sx];
        }
    }
}

} // namespace kestavo
