// Canvas: an off-screen drawing surface with the pixel rules of the classic Windows GDI.
#include "Canvas.h"

#include "Fonts.h"
#include "PixelWriter.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr QRgb kOpaque = 0xff000000u;
constexpr QRgb kRgbMask = 0x00ffffffu;

inline QRgb Combine(QRgb dst, QRgb src, PenMode mode) {
    switch (mode) {
    case PenMode::Copy:
        return src | kOpaque;
    case PenMode::Xor:
        return (dst ^ (src & kRgbMask)) | kOpaque;
    case PenMode::NotXor:
        return (~(dst ^ src) & kRgbMask) | kOpaque;
    case PenMode::Mask:
        return (dst & src) | kOpaque;
    }
    return dst;
}

QPainter::CompositionMode CompositionFor(PenMode mode) {
    switch (mode) {
    case PenMode::Xor:
        return QPainter::RasterOp_SourceXorDestination;
    case PenMode::NotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Mask:
        return QPainter::RasterOp_SourceAndDestination;
    case PenMode::Copy:
        break;
    }
    return QPainter::CompositionMode_Source;
}

// Angle of (dx, dy) counter-clockwise as seen on the screen (y grows downwards), in [0, 2 pi).
double ScreenAngleRad(double dx, double dy) {
    const double angle = std::atan2(-dy, dx);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

QImage AsRgb(const QImage& picture) {
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// A thin line `offset` pixels beside another; coordinates at the ends of the int range stay there.
int Beside(int coordinate, int offset) {
    if (offset > 0 && coordinate > INT_MAX - offset) return INT_MAX;
    if (offset < 0 && coordinate < INT_MIN - offset) return INT_MIN;
    return coordinate + offset;
}

} // namespace

int ToDevicePixels(double logical, double ratio) {
    const double device = std::floor(logical * ratio + 0.5);
    if (!(device > INT_MIN)) return INT_MIN; // NaN too
    if (device >= INT_MAX) return INT_MAX;
    return static_cast<int>(device);
}

Canvas::Canvas(int width, int height) {
    SetSize(width, height);
}

Canvas::Canvas(int width, int height, double devicePixelRatio) {
    SetDevicePixelRatio(devicePixelRatio);
    SetSize(width, height);
}

void Canvas::SetSize(int width, int height) {
    logicalWidth_ = std::max(width, 0);
    logicalHeight_ = std::max(height, 0);
    const int deviceWidth = std::max(Px(logicalWidth_), 0);
    const int deviceHeight = std::max(Px(logicalHeight_), 0);
    if (deviceWidth == image_.width() && deviceHeight == image_.height() &&
        image_.format() == QImage::Format_RGB32 && image_.devicePixelRatio() == ratio_)
        return;
    QImage resized(deviceWidth, deviceHeight, QImage::Format_RGB32);
    resized.fill(0xffffffffu);
    if (!image_.isNull() && !resized.isNull()) {
        const QImage old = AsRgb(image_);
        const int rows = std::min(deviceHeight, old.height());
        const int columns = std::min(deviceWidth, old.width());
        for (int y = 0; y < rows; ++y)
            std::memcpy(resized.scanLine(y), old.constScanLine(y), columns * sizeof(QRgb));
    }
    resized.setDevicePixelRatio(ratio_);
    lineCache_.Invalidate();
    image_ = resized;
}

void Canvas::SetDevicePixelRatio(double ratio) {
    if (!(ratio > 0.0) || !std::isfinite(ratio)) ratio = 1.0;
    if (ratio == ratio_) return;
    ratio_ = ratio;
    devicePenWidth_ = std::max(1, Px(penWidth_));
    dotPhase_ = 0;
    fontStale_ = true;
    // The old pixels belong to another scale: the picture starts white.
    lineCache_.Invalidate();
    image_ = QImage();
    SetSize(logicalWidth_, logicalHeight_);
}

QImage Canvas::DevicePixels() {
    EnsureFormat();
    if (image_.isNull()) return {};
    return QImage(image_.bits(), image_.width(), image_.height(), image_.bytesPerLine(),
                  QImage::Format_RGB32);
}

void Canvas::EnsureFormat() {
    if (!image_.isNull() && image_.format() != QImage::Format_RGB32) {
        lineCache_.Invalidate();
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    }
}

void Canvas::SetFontName(const QString& name) {
    fontName_ = name;
    fontStale_ = true;
}

void Canvas::SetFontSize(int points) {
    fontPoints_ = points;
    fontPixels_ = PointsToPixels(points);
    fontStale_ = true;
}

void Canvas::SetFontPixelSize(int pixels) {
    fontPixels_ = pixels;
    fontPoints_ = static_cast<int>(std::lround(pixels * 72.0 / 96.0));
    fontStale_ = true;
}

void Canvas::SetFontBold(bool bold) {
    fontBold_ = bold;
    fontStale_ = true;
}

const QFont& Canvas::Font() const {
    if (fontStale_ || fontPresentation_ != Presentation::On()) {
        fontPresentation_ = Presentation::On();
        const int pixels =
            fontPresentation_
                ? std::max(fontPixels_, Presentation::TextPixelSize(fontName_, fontBold_))
                : fontPixels_;
        font_ = MakePixelFont(fontName_, std::max(1, Px(pixels)), fontBold_);
        // Two-colour glyphs: drawn again in the background colour, a text is gone.
        font_.setStyleStrategy(QFont::NoAntialias);
        fontStale_ = false;
    }
    return font_;
}

void Canvas::Span(int y, long long xFrom, long long xTo, QRgb color, PenMode mode) {
    if (y < 0 || y >= image_.height()) return;
    xFrom = std::max(xFrom, 0LL);
    xTo = std::min(xTo, static_cast<long long>(image_.width()) - 1);
    if (xFrom > xTo) return;
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    if (mode == PenMode::Copy) {
        std::fill(line + xFrom, line + xTo + 1, color | kOpaque);
        return;
    }
    for (long long x = xFrom; x <= xTo; ++x)
        line[x] = Combine(line[x], color, mode);
}

Canvas::Raster Canvas::FetchRaster() {
    EnsureFormat();
    if (image_.isNull()) return {};
    return {image_.bits(), image_.bytesPerLine(), image_.width(), image_.height()};
}

void Canvas::NoteLine(int x0, int y0, int x1, int y1) {
    // A curve is a chain of short steps; the frame, the axes and their ticks are longer.
    if (penStyle_ == PenStyle::Clear || (x0 != x1 && y0 != y1) ||
        std::abs(x1 - x0) + std::abs(y1 - y0) < 3)
        return;
    // The end point is left out, and a band of the pen's width runs right of or below the line.
    QRect covered = QRect(QPoint(x0, y0), QPoint(x1, y1)).normalized();
    if (x0 == x1)
        covered.setHeight(covered.height() - 1), covered.setWidth(devicePenWidth_);
    else
        covered.setWidth(covered.width() - 1), covered.setHeight(devicePenWidth_);
    if (y0 > y1) covered.translate(0, 1);
    if (x0 > x1) covered.translate(1, 0);
    log_->lines << covered;
}

void Canvas::AnyLineTo(int x, int y) {
    FollowPresentation();
    // Styled pens exist only one (logical) pixel wide; a wider pen always draws solid.
    if (penWidth_ > 1) {
        if (log_) NoteLine(penX_, penY_, x, y);
        EnsureFormat();
        if (penStyle_ != PenStyle::Clear && !image_.isNull()) WideLine(penX_, penY_, x, y);
        penX_ = x;
        penY_ = y;
        return;
    }
    const Raster& raster = LineRaster();
    if (plainLines_) {
        const int steps = WalkBand(raster, devicePenWidth_, penColor_, penX_, penY_, x, y);
        if (steps >= 0) {
            AdvanceDots(steps);
            penX_ = x;
            penY_ = y;
            return;
        }
    }
    LineToOn(raster, x, y);
}

const Canvas::Raster& Canvas::LineRaster() {
    if (lineCache_.stale.load(std::memory_order_relaxed)) {
        // Fetching detaches pixels shared with a copy. An open edit may change the image at any
        // time, so the raster stays stale until it is closed.
        lineCache_.raster = FetchRaster();
        lineCache_.stale.store(lineCache_.edits > 0, std::memory_order_relaxed);
    }
    return lineCache_.raster;
}

void Canvas::LineToOn(const Raster& raster, int x, int y) {
    FollowPresentation();
    if (penWidth_ > 1) {
        LineTo(x, y);
        return;
    }
    if (log_) NoteLine(penX_, penY_, x, y);
    if (penStyle_ != PenStyle::Clear && raster.bits) BandLine(raster, penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

void Canvas::BandLine(const Raster& raster, int x0, int y0, int x1, int y1) {
    const int band = devicePenWidth_;
    if (band == 1) {
        ThinLine(raster, x0, y0, x1, y1);
        return;
    }
    const Band lines =
        BandOf(static_cast<long long>(x1) - x0, static_cast<long long>(y1) - y0, band);
    const int phase = dotPhase_;
    for (int k = 0; k < band; ++k) {
        dotPhase_ = phase;
        const int ox = lines.xMajor ? 0 : lines.shiftX + k;
        const int oy = lines.xMajor ? k : 0;
        ThinLine(raster, Beside(x0, ox), Beside(y0, oy), Beside(x1, ox), Beside(y1, oy));
    }
}

// Bresenham from (x0, y0) towards (x1, y1), the end point left out. Pixel i along the major axis
// has the minor offset round(i * minor / major), halves away from the start, so only the part
// inside the image is walked, however far the end points lie outside it.
void Canvas::ThinLine(const Raster& raster, int x0, int y0, int x1, int y1) {
    if (raster.Holds(x0, y0) && raster.Holds(x1, y1) && penStyle_ == PenStyle::Solid) {
        const QRgb color = penColor_;
        int steps;
        if (penMode_ == PenMode::Copy)
            steps = WalkInside(raster, x0, y0, x1, y1, [color](QRgb) { return color | kOpaque; });
        else
            steps = WalkInside(raster, x0, y0, x1, y1, [color, mode = penMode_](QRgb dst) {
                return Combine(dst, color, mode);
            });
        AdvanceDots(steps);
        return;
    }
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    const long long adx = dx < 0 ? -dx : dx;
    const long long ady = dy < 0 ? -dy : dy;
    const long long steps = std::max(adx, ady);
    if (steps == 0) return;
    const bool xMajor = adx >= ady;
    const long long minorDelta = xMajor ? ady : adx;
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long majorStart = xMajor ? x0 : y0;
    const long long minorStart = xMajor ? y0 : x0;
    const long long majorLimit = (xMajor ? raster.width : raster.height) - 1LL;
    const long long minorLimit = (xMajor ? raster.height : raster.width) - 1LL;

    long long first = 0;
    long long last = steps - 1;
    if (majorSign > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, majorLimit - majorStart);
    } else {
        first = std::max(first, majorStart - majorLimit);
        last = std::min(last, majorStart);
    }
    const int phase = dotPhase_;
    AdvanceDots(steps);
    if (first > last) return;

    // 2 first minor + steps = quotient * 2 steps + remainder. A line that starts inside the image
    // needs no division; one that starts far outside may need 128 bits.
    const long long twoSteps = 2 * steps;
    long long quotient = 0;
    long long remainder = steps;
    if (first > 0) {
        if (first < (1LL << 30) && minorDelta < (1LL << 30)) {
            const long long start = 2 * first * minorDelta + steps;
            quotient = start / twoSteps;
            remainder = start % twoSteps;
        } else {
            const __int128 start = static_cast<__int128>(2) * first * minorDelta + steps;
            quotient = static_cast<long long>(start / twoSteps);
            remainder = static_cast<long long>(start % twoSteps);
        }
    }
    const long long twoMinor = 2 * minorDelta;
    const bool dotted = penStyle_ == PenStyle::Dot;
    const long long dotLength = DotLength();
    const QRgb color = penColor_;
    const PenMode mode = penMode_;
    // Byte offsets in the bitmap: a step along x moves one pixel, a step along y one row. The
    // offset is formed into a pointer only inside the image.
    const long long stride = raster.stride;
    const long long majorStep = xMajor ? 4LL * majorSign : stride * majorSign;
    const long long minorStep = xMajor ? stride * minorSign : 4LL * minorSign;
    const long long major = majorStart + majorSign * first;
    long long minor = minorStart + minorSign * quotient;
    long long offset = xMajor ? minor * stride + major * 4 : major * stride + minor * 4;

    for (long long i = first; i <= last; ++i) {
        // One dot on, one off, counted from the pen's last move.
        if (minor >= 0 && minor <= minorLimit &&
            !(dotted && (phase + i) % (2 * dotLength) >= dotLength)) {
            QRgb* target = reinterpret_cast<QRgb*>(raster.bits + offset);
            *target = Combine(*target, color, mode);
        }
        offset += majorStep;
        remainder += twoMinor;
        if (remainder >= twoSteps) {
            remainder -= twoSteps;
            minor += minorSign;
            offset += minorStep;
        }
    }
}

void Canvas::WideLine(int x0, int y0, int x1, int y1) {
    // Clip to the image grown by the pen width (Liang-Barsky), so QPainter never sees huge
    // coordinates; the visible part of the stroke stays the same.
    const double margin = devicePenWidth_ + 2.0;
    const double xMin = -margin, yMin = -margin;
    const double xMax = image_.width() + margin, yMax = image_.height() + margin;
    const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xMin, xMax - x0, y0 - yMin, yMax - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    QImage pixels = DevicePixels();
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(CompositionFor(penMode_));
    painter.setPen(QPen(QColor::fromRgb(penColor_), devicePenWidth_, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawLine(QPointF(x0 + t0 * dx, y0 + t0 * dy), QPointF(x0 + t1 * dx, y0 + t1 * dy));
}

// A wide outline lies inside the bounding rectangle (as an inside-frame pen), so the figure never
// grows beyond x1..x2-1, y1..y2-1 and every pixel belongs to either the outline or the inside.
void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    FollowPresentation();
    EnsureFormat();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const long long left = x1, top = y1, right = x2, bottom = y2;
    const long long width = right - left, height = bottom - top;
    if (width <= 0 || height <= 0 || image_.isNull()) return;
    const bool fill = brushStyle_ == BrushStyle::Solid;
    const int rowFrom = static_cast<int>(std::max(top, 0LL));
    const int rowTo = static_cast<int>(std::min(bottom - 1, image_.height() - 1LL));
    if (penStyle_ == PenStyle::Clear) {
        if (fill)
            for (int y = rowFrom; y <= rowTo; ++y)
                Span(y, left, right - 1, brushColor_, penMode_);
        return;
    }
    const bool dotted = penStyle_ == PenStyle::Dot && penWidth_ == 1;
    const long long band = devicePenWidth_;
    const long long dotLength = DotLength();
    const long long topBandEnd = std::min(top + band, bottom); // rows top..topBandEnd-1
    const long long bottomBandStart = std::max(bottom - band, topBandEnd);
    const long long leftBandEnd = std::min(left + band, right); // columns left..end-1
    const long long rightBandStart = std::max(right - band, leftBandEnd);

    // Index of an outline pixel along the border, clockwise from the top-left corner, counted
    // along the side whose band holds it; a band of b pixels makes each corner b long.
    auto dotOn = [&](long long x, long long y) {
        long long index;
        if (y < topBandEnd)
            index = x - left;
        else if (x >= rightBandStart)
            index = (width - band) + (y - top);
        else if (y >= bottomBandStart)
            index = (width - band) + (height - band) + (right - 1 - x);
        else
            index = 2 * (width - band) + (height - band) + (bottom - 1 - y);
        return index % (2 * dotLength) < dotLength;
    };
    auto outline = [&](int y, long long from, long long to) {
        if (!dotted) {
            Span(y, from, to, penColor_, penMode_);
            return;
        }
        from = std::max(from, 0LL);
        to = std::min(to, image_.width() - 1LL);
        for (long long x = from; x <= to; ++x)
            if (dotOn(x, y)) Span(y, x, x, penColor_, penMode_);
    };
    for (int y = rowFrom; y <= rowTo; ++y) {
        if (y < topBandEnd || y >= bottomBandStart) {
            outline(y, left, right - 1);
            continue;
        }
        outline(y, left, leftBandEnd - 1);
        if (rightBandStart < right) outline(y, rightBandStart, right - 1);
        if (fill) Span(y, leftBandEnd, rightBandStart - 1, brushColor_, penMode_);
    }
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    EnsureFormat();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int rowFrom = std::max(y1, 0);
    const int rowTo = std::min(y2 - 1, image_.height() - 1);
    for (int y = rowFrom; y <= rowTo; ++y)
        Span(y, x1, static_cast<long long>(x2) - 1, brushColor_, PenMode::Copy);
}

// The ellipse in the box x1..x2-1, y1..y2-1 is the set of pixels whose centre lies inside
// ((x - cx) / (w / 2))^2 + ((y - cy) / (h / 2))^2 <= 1, each row widened to at least its centre
// pixel(s) and the middle row(s) to the full width, so that the figure touches all four sides of
// the box. A pen of width t paints the
// pixels of that set that are not inner pixels of the ellipse shrunk by t - 1 on every side;
// an inner pixel is one whose four neighbours all belong to the set. Calls
// visit(y, left, right, innerLeft, innerRight) for every row inside the image; the inner interval
// is empty when innerLeft > innerRight.
template <typename Visit>
void Canvas::ForEachEllipseRow(long long x1, long long y1, long long x2, long long y2,
                               long long penWidth, Visit visit) const {
    struct Box {
        long long x1, y1, x2, y2;
        bool Empty() const { return x2 <= x1 || y2 <= y1; }
        // Pixel span of row y, or an empty span for rows outside the box.
        std::pair<long long, long long> Row(long long y) const {
            if (Empty() || y < y1 || y >= y2) return {1, 0};
            const double cx = (static_cast<double>(x1) + x2) / 2;
            const double cy = (static_cast<double>(y1) + y2) / 2;
            const double radiusX = (static_cast<double>(x2) - x1) / 2;
            const double radiusY = (static_cast<double>(y2) - y1) / 2;
            // The row(s) through the centre span the whole box, however flat the ellipse.
            const double dy = y + 0.5 - cy;
            const double v = std::abs(dy) <= 0.5 ? 0.0 : dy / radiusY;
            const double halfWidth = std::max(radiusX * std::sqrt(std::max(0.0, 1 - v * v)), 0.5);
            long long right = static_cast<long long>(std::floor(cx + halfWidth - 0.5 + 1e-9));
            right = std::min(right, x2 - 1);
            return {x1 + x2 - 1 - right, right};
        }
    };
    const Box outer{x1, y1, x2, y2};
    const long long shrink = penWidth - 1;
    const Box inner{x1 + shrink, y1 + shrink, x2 - shrink, y2 - shrink};
    const long long rowFrom = std::max(y1, 0LL);
    const long long rowTo = std::min(y2 - 1, image_.height() - 1LL);
    for (long long y = rowFrom; y <= rowTo; ++y) {
        const auto [left, right] = outer.Row(y);
        const auto [midLeft, midRight] = inner.Row(y);
        const auto [upLeft, upRight] = inner.Row(y - 1);
        const auto [downLeft, downRight] = inner.Row(y + 1);
        long long innerLeft = std::max({midLeft + 1, upLeft, downLeft, left});
        long long innerRight = std::min({midRight - 1, upRight, downRight, right});
        if (midLeft > midRight || upLeft > upRight || downLeft > downRight)
            innerLeft = 1, innerRight = 0;
        visit(static_cast<int>(y), left, right, innerLeft, innerRight);
    }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    FollowPresentation();
    EnsureFormat();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1 || image_.isNull()) return;
    const bool fill = brushStyle_ == BrushStyle::Solid;
    if (penStyle_ == PenStyle::Clear) {
        if (fill)
            ForEachEllipseRow(x1, y1, x2, y2, 1,
                              [&](int y, long long l, long long r, long long, long long) {
                                  Span(y, l, r, brushColor_, penMode_);
                              });
        return;
    }
    if (penStyle_ == PenStyle::Dot && penWidth_ == 1) {
        if (fill)
            ForEachEllipseRow(x1, y1, x2, y2, devicePenWidth_,
                              [&](int y, long long, long long, long long il, long long ir) {
                                  Span(y, il, ir, brushColor_, penMode_);
                              });
        const long long cx = (static_cast<long long>(x1) + x2) / 2;
        const long long cy = (static_cast<long long>(y1) + y2) / 2;
        Arc(x1, y1, x2, y2, static_cast<int>(cx + 1), static_cast<int>(cy),
            static_cast<int>(cx + 1), static_cast<int>(cy));
        return;
    }
    ForEachEllipseRow(x1, y1, x2, y2, devicePenWidth_,
                      [&](int y, long long l, long long r, long long il, long long ir) {
                          if (il > ir) {
                              Span(y, l, r, penColor_, penMode_);
                              return;
                          }
                          Span(y, l, il - 1, penColor_, penMode_);
                          Span(y, ir + 1, r, penColor_, penMode_);
                          if (fill) Span(y, il, ir, brushColor_, penMode_);
                      });
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    FollowPresentation();
    EnsureFormat();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1 || penStyle_ == PenStyle::Clear || image_.isNull()) return;
    const double cx = (static_cast<double>(x1) + x2) / 2;
    const double cy = (static_cast<double>(y1) + y2) / 2;
    const double twoPi = 2 * std::numbers::pi;
    const double startRad = ScreenAngleRad(x3 - cx, y3 - cy);
    double sweepRad = ScreenAngleRad(x4 - cx, y4 - cy) - startRad;
    if (sweepRad <= 0) sweepRad += twoPi; // equal rays give the whole ellipse

    struct Point {
        double offsetRad;
        int x, y;
    };
    std::vector<Point> points;
    const long long lastColumn = image_.width() - 1LL;
    auto collect = [&](int y, long long from, long long to) {
        from = std::max(from, 0LL);
        to = std::min(to, lastColumn);
        for (long long x = from; x <= to; ++x) {
            double offset = ScreenAngleRad(x + 0.5 - cx, y + 0.5 - cy) - startRad;
            if (offset < 0) offset += twoPi;
            if (offset <= sweepRad) points.push_back({offset, static_cast<int>(x), y});
        }
    };
    const bool dotted = penStyle_ == PenStyle::Dot && penWidth_ == 1;
    const std::size_t dotPixels = static_cast<std::size_t>(DotLength()) * DotLength();
    ForEachEllipseRow(x1, y1, x2, y2, devicePenWidth_,
                      [&](int y, long long l, long long r, long long il, long long ir) {
                          if (il > ir) {
                              collect(y, l, r);
                              return;
                          }
                          collect(y, l, il - 1);
                          collect(y, ir + 1, r);
                      });
    if (dotted)
        std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
            return a.offsetRad < b.offsetRad || (a.offsetRad == b.offsetRad && a.y < b.y);
        });
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A dotted arc paints every other dot in the order of the sweep; a dot of a ring Px(1)
        // pixels wide holds about Px(1)^2 of its pixels.
        if (dotted && (i / dotPixels) % 2 != 0) continue;
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(points[i].y));
        line[points[i].x] = Combine(line[points[i].x], penColor_, penMode_);
    }
}

QSize Canvas::TextExtent(const QString& text) const {
    const QString shown = IsSymbolFont(fontName_) ? SymbolToUnicode(text) : text;
    const QFontMetrics metrics(Font());
    return QSize(metrics.horizontalAdvance(shown), metrics.height());
}

QRgb Canvas::CommonColor(const QRect& area) const {
    const QRect inside = area & image_.rect();
    if (inside.isEmpty()) return 0xffffffffu;
    // Sampled on a coarse grid: the background is what most of a text's cell shows.
    QHash<QRgb, int> counts;
    const int step = std::max(1, std::min(inside.width(), inside.height()) / 8);
    for (int y = inside.top(); y <= inside.bottom(); y += step)
        for (int x = inside.left(); x <= inside.right(); x += step) ++counts[Pixel(x, y)];
    QRgb common = 0xffffffffu;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), common = it.key();
    return common;
}

QRect Canvas::TextInk(const QString& text) const {
    const QString shown = IsSymbolFont(fontName_) ? SymbolToUnicode(text) : text;
    const QFontMetrics metrics(Font());
    return metrics.tightBoundingRect(shown).translated(0, metrics.ascent());
}

void Canvas::TextOut(int x, int y, const QString& text) {
    EnsureFormat();
    if (image_.isNull() || text.isEmpty()) return;
    const QString shown = IsSymbolFont(fontName_) ? SymbolToUnicode(text) : text;
    const QFontMetrics metrics(Font());
    const long long cellWidth = metrics.horizontalAdvance(shown);
    const long long cellHeight = metrics.height();
    if (x >= image_.width() || y >= image_.height() || x + cellWidth <= 0 || y + cellHeight <= 0)
        return;
    if (log_) {
        const QRect ink = metrics.tightBoundingRect(shown).translated(x, y + metrics.ascent());
        if (!ink.isEmpty()) log_->texts.push_back({shown, ink});
    }
    if (brushStyle_ == BrushStyle::Solid) {
        const long long rowTo = std::min(y + cellHeight - 1, image_.height() - 1LL);
        for (long long row = std::max(y, 0); row <= rowTo; ++row)
            Span(static_cast<int>(row), x, x + cellWidth - 1, brushColor_, PenMode::Copy);
    }
    QRgb color = fontColor_;
    if (Presentation::On())
        color = Presentation::Readable(
            color, brushStyle_ == BrushStyle::Solid
                       ? brushColor_
                       : CommonColor(QRect(x, y, cellWidth, cellHeight)));
    QImage pixels = DevicePixels();
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(Font());
    painter.setPen(QColor::fromRgb(color));
    painter.drawText(x, y + metrics.ascent(), shown);
}

void Canvas::CopyRect(const QRect& dest, const QImage& source, const QRect& sourceRect,
                      CopyMode mode) {
    EnsureFormat();
    if (dest.width() <= 0 || dest.height() <= 0 || sourceRect.width() <= 0 ||
        sourceRect.height() <= 0 || image_.isNull() || source.isNull())
        return;
    // A shallow copy: when the source is this canvas, writing detaches and the copy keeps the
    // old pixels, so overlapping rectangles read what was there before.
    const QImage src = AsRgb(source);
    const long long destW = dest.width(), destH = dest.height();
    const long long srcW = sourceRect.width(), srcH = sourceRect.height();
    const int rowFrom = std::max(dest.top(), 0);
    const int rowTo = std::min(dest.bottom(), image_.height() - 1);
    const int colFrom = std::max(dest.left(), 0);
    const int colTo = std::min(dest.right(), image_.width() - 1);
    for (int y = rowFrom; y <= rowTo; ++y) {
        // Nearest source pixel to the centre of each destination pixel.
        const long long sy = sourceRect.top() + ((2LL * (y - dest.top()) + 1) * srcH) / (2 * destH);
        if (sy < 0 || sy >= src.height()) continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>(sy)));
        QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = colFrom; x <= colTo; ++x) {
            const long long sx =
                sourceRect.left() + ((2LL * (x - dest.left()) + 1) * srcW) / (2 * destW);
            if (sx < 0 || sx >= src.width()) continue;
            out[x] =
                mode == CopyMode::Xor ? (out[x] ^ (in[sx] & kRgbMask)) | kOpaque : in[sx] | kOpaque;
        }
    }
}

namespace {

// Copies `picture` with its top left at (x, y), leaving out the pixels of colour `key` if given.
void CopyPicture(QImage& image, long long left, long long top, const QImage& picture,
                 const QRgb* key) {
    const QImage src = AsRgb(picture);
    const long long rowFrom = std::max(0LL, -top);
    const long long rowTo = std::min<long long>(src.height() - 1, image.height() - 1LL - top);
    const long long colFrom = std::max(0LL, -left);
    const long long colTo = std::min<long long>(src.width() - 1, image.width() - 1LL - left);
    for (long long row = rowFrom; row <= rowTo; ++row) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>(row)));
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(top + row)));
        for (long long col = colFrom; col <= colTo; ++col)
            if (key == nullptr || (in[col] & kRgbMask) != *key) out[left + col] = in[col] | kOpaque;
    }
}

// The picture at `ratio`: as it is when it was made for that ratio, else its logical size in
// pixels of `ratio`, nearest pixel, so no colour appears that it does not hold.
QImage AtRatio(const QImage& picture, double ratio) {
    const double own = picture.devicePixelRatio();
    if (own == ratio) return picture;
    const QSize device(std::max(1, ToDevicePixels(picture.width() / own, ratio)),
                       std::max(1, ToDevicePixels(picture.height() / own, ratio)));
    if (device == picture.size()) return picture;
    return picture.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

void Canvas::Draw(int x, int y, const QImage& picture, QRgb transparent) {
    EnsureFormat();
    if (image_.isNull() || picture.isNull()) return;
    const QRgb key = transparent & kRgbMask;
    CopyPicture(image_, x, y, AtRatio(picture, ratio_), &key);
}

void Canvas::Draw(int x, int y, const QImage& picture) {
    EnsureFormat();
    if (image_.isNull() || picture.isNull()) return;
    const QImage shown = AtRatio(picture, ratio_);
    if (shown.hasAlphaChannel()) {
        if (x < image_.width() && y < image_.height() && x > -shown.width() &&
            y > -shown.height()) {
            QImage pixels = DevicePixels();
            QPainter painter(&pixels);
            // A target of the picture's own pixel size: one pixel for one, whatever its ratio.
            painter.drawImage(QRect(QPoint(x, y), shown.size()), shown);
        }
        return;
    }
    CopyPicture(image_, x, y, shown, nullptr);
}

} // namespace platform

namespace platform {

QStringList LabelFaults(const DrawingLog& log, const QSize& size) {
    QStringList faults;
    // Two labels need a free pixel between them to be read apart; a tick may end at a label.
    const QRect inside(QPoint(0, 0), size);
    const auto grown = [](const QRect& ink) { return ink.adjusted(-1, -1, 1, 1); };
    for (qsizetype i = 0; i < log.texts.size(); ++i) {
        const DrawingLog::Text& label = log.texts[i];
        const QString name = QStringLiteral("\"%1\"").arg(label.text);
        if (!inside.contains(label.ink)) faults << name + QStringLiteral(" is cut by the edge");
        for (const QRect& line : log.lines) {
            if (label.ink.intersects(line)) {
                faults << name + QStringLiteral(" is crossed by a line");
                break;
            }
        }
        for (qsizetype j = i + 1; j < log.texts.size(); ++j) {
            if (grown(label.ink).intersects(log.texts[j].ink))
                faults << name + QStringLiteral(" touches \"%1\"").arg(log.texts[j].text);
        }
    }
    return faults;
}

} // namespace platform
