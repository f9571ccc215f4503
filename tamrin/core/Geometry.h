// Geometry: integer points, rectangles and line segments in pixels, shared by Tamrin's rules.
#pragma once

#include <cstdint>

namespace tamrin {

struct PointPx {
    int x = 0;
    int y = 0;
    friend bool operator==(const PointPx&, const PointPx&) = default;
};

// left, top, width, height in pixels; right and bottom lie just outside.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    friend bool operator==(const Box&, const Box&) = default;
};

// Colour as 0xffRRGGBB, the layout of QRgb.
using Rgb = std::uint32_t;

// A line drawn as the pen's line-to does: from `from` up to, not including, `to`.
struct Segment {
    PointPx from;
    PointPx to;
    Rgb color = 0xff000000u;
    int widthPx = 1;
    friend bool operator==(const Segment&, const Segment&) = default;
};

} // namespace tamrin
