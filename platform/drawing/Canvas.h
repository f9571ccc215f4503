// Canvas: an off-screen drawing surface with the pixel rules of the classic Windows GDI.
#pragma once

#include <QFont>
#include <QImage>
#include <QLine>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QString>

#include "Presentation.h"

#include <algorithm>
#include <atomic>

namespace platform {

enum class PenStyle { Solid, Dot, Clear };
// Copy: dst = pen. Xor: dst ^= pen. NotXor: dst = ~(dst ^ pen). Mask: dst &= pen.
enum class PenMode { Copy, Xor, NotXor, Mask };
enum class BrushStyle { Solid, Clear };
enum class CopyMode { Copy, Xor };

// Device pixels of a coordinate or length of `logical` pixels on a screen of `ratio` device
// pixels per logical pixel: logical * ratio rounded, halves up. Exact at ratio 1.
int ToDevicePixels(double logical, double ratio);

// Where a drawing put its texts and its straight lines, in device pixels: the ink of every text
// (not its whole cell) and every horizontal or vertical line of 3 pixels or more (not the short
// steps of a curve) with its pen's width, so a check can
// find a label cut by the picture's edge, struck by a line or covering another label.
struct DrawingLog {
    struct Text {
        QString text;
        QRect ink;
    };
    QList<Text> texts;
    QList<QRect> lines;
};

// The labels of a drawing that are not readable in full on a picture of `size`: cut by its
// edge, crossed by a horizontal or vertical line, or touching another label. Each as a sentence
// naming the text; empty when every label is clear.
QStringList LabelFaults(const DrawingLog& log, const QSize& size);

// Drawing on a QImage (Format_RGB32) with persistent pen, brush, font and pen position.
// Everything is aliased. Pixel rules:
//  - LineTo paints from the pen position up to, but not including, its end point;
//  - Rectangle and Ellipse cover x1..x2-1, y1..y2-1: outline with the pen, inside with the brush;
//  - Arc runs counter-clockwise (as seen on the screen) from the ray through (x3,y3) to the ray
//    through (x4,y4) on the ellipse inscribed in the rectangle;
//  - TextOut fills the text cell with the brush colour unless the brush is clear;
//  - in Xor and NotXor mode every figure touches each pixel once, so drawing it twice restores it.
// Coordinates outside the image are clipped.
//
// Sharp on every screen: a canvas has a device pixel ratio (the screen's, 1 unless set) and a
// size in logical pixels; its image holds Px(size) device pixels and carries the ratio as its
// devicePixelRatio, so a painter shows it at the logical size, one image pixel per screen pixel.
// Every coordinate of the drawing methods is a device pixel (Px turns a logical one into it),
// while pen widths and font sizes stay in logical units and are drawn at the ratio: a pen of
// width 1 draws its line as Px(1) one-pixel lines side by side across the line's direction (the
// classic line, as thick as a logical pixel, with the steps finer), a dotted pen draws dots of
// Px(1) pixels, a wider pen and the outline of a figure are Px(width) pixels wide, and text is
// drawn at Px(its pixel size). Lines running right or down from Px(x, y) cover the blocks of the
// logical pixels the classic line covers; a polyline turning back left or up may leave out or
// cover twice a pixel at a corner (draw boxes with Rectangle). At ratio 1 everything is exactly
// as described above.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);
    Canvas(int width, int height, double devicePixelRatio);

    // Size in logical pixels. Resizing keeps the top-left part of the old picture; new pixels are
    // white.
    void SetSize(int width, int height);
    // Size of the image in device pixels: Px(LogicalWidth()) x Px(LogicalHeight()).
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    int LogicalWidth() const { return logicalWidth_; }
    int LogicalHeight() const { return logicalHeight_; }
    // The picture, sharing its pixels until either side writes: later drawing on the canvas
    // never shows in the copy.
    const QImage Image() const {
        lineCache_.stale.store(true, std::memory_order_relaxed);
        return image_;
    }

    // Writing access to the image for code that draws on the bitmap itself. While an edit is
    // open the image may be changed in any way (replaced, converted, shared); the canvas takes
    // it up afresh for its own drawing. Only for the thread that draws on the canvas.
    class ImageEdit {
    public:
        explicit ImageEdit(Canvas& canvas) : canvas_(canvas) {
            ++canvas_.lineCache_.edits;
            canvas_.lineCache_.stale.store(true, std::memory_order_relaxed);
        }
        ~ImageEdit() { --canvas_.lineCache_.edits; }
        ImageEdit(const ImageEdit&) = delete;
        ImageEdit& operator=(const ImageEdit&) = delete;
        QImage& Image() const { return canvas_.image_; }

    private:
        Canvas& canvas_;
    };

    // A ratio that is not a positive finite number counts as 1. A new ratio keeps the logical
    // size and gives a white picture of the new device size, to be drawn again.
    void SetDevicePixelRatio(double ratio);
    double DevicePixelRatio() const { return ratio_; }
    // Device pixels of a logical coordinate or length at this canvas's ratio.
    int Px(double logical) const { return ToDevicePixels(logical, ratio_); }
    // Device pixels of a length that holds or places text (a label's margin or offset): Px,
    // grown with the text in the presentation mode.
    int TextPx(double logical) const { return Px(logical * Presentation::TextScale()); }
    // Off, a solid pen of this canvas keeps its width in the presentation mode too (the fine
    // mesh of a surface, which thick lines would fill in).
    void SetPenGrows(bool grows) {
        penGrows_ = grows;
        ApplyPenWidth();
    }

    // Pen. The width is in logical pixels (see above); DevicePenWidth() is what is drawn.
    void SetPenColor(QRgb color) { penColor_ = color | 0xff000000u; }
    QRgb PenColor() const { return penColor_; }
    // While the presentation mode is on, a solid pen draws at least Presentation::LineWidth()
    // wide; PenWidth() stays the width asked for.
    void SetPenWidth(int width) {
        requestedPenWidth_ = width < 1 ? 1 : width;
        ApplyPenWidth();
    }
    int PenWidth() const { return requestedPenWidth_; }
    int DevicePenWidth() const { return devicePenWidth_; }
    void SetPenStyle(PenStyle style) {
        penStyle_ = style;
        ApplyPenWidth();
    }
    PenStyle GetPenStyle() const { return penStyle_; }
    void SetPenMode(PenMode mode) {
        penMode_ = mode;
        FollowLineCase();
    }
    PenMode GetPenMode() const { return penMode_; }

    // Brush.
    void SetBrushColor(QRgb color) { brushColor_ = color | 0xff000000u; }
    QRgb BrushColor() const { return brushColor_; }
    void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
    BrushStyle GetBrushStyle() const { return brushStyle_; }

    // Font by its documented name ("Arial", "MS Sans Serif", "System", "Symbol"), size in points
    // at 96 dpi, bold, colour. "Symbol" shows the letters as Greek (see Fonts.h). The sizes are
    // logical; Font() has the device pixel size.
    void SetFontName(const QString& name);
    QString FontName() const { return fontName_; }
    void SetFontSize(int points);
    int FontSize() const { return fontPoints_; }
    // Size in pixels for the fonts given in pixels (13 px "Arial").
    void SetFontPixelSize(int pixels);
    void SetFontBold(bool bold);
    bool FontBold() const { return fontBold_; }
    void SetFontColor(QRgb color) { fontColor_ = color | 0xff000000u; }
    QRgb FontColor() const { return fontColor_; }
    const QFont& Font() const;

    // Pen position.
    // Moving the pen starts the dot pattern of a dotted pen afresh.
    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
        dotPhase_ = 0;
    }
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

    void LineTo(int x, int y) {
        // The common case in line, as LineWriter draws it: a solid pen of width 1 in copy mode
        // between two points inside, also as several thin lines side by side at the ratio.
        if (plainLines_ && penPresentation_ == Presentation::On() &&
            !lineCache_.stale.load(std::memory_order_relaxed)) {
            const int steps =
                WalkBand(lineCache_.raster, devicePenWidth_, penColor_, penX_, penY_, x, y);
            if (steps >= 0) {
                AdvanceDots(steps);
                penX_ = x;
                penY_ = y;
                return;
            }
        }
        AnyLineTo(x, y);
    }
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Fills x1..x2-1, y1..y2-1 with the brush colour (no outline, always copy mode).
    void FillRect(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString& text);
    // Width and height of the text cell TextOut fills, in device pixels.
    QSize TextExtent(const QString& text) const;
    // The pixels the letters of `text` cover, relative to the top left of its cell.
    QRect TextInk(const QString& text) const;

    // Single pixels, always in copy mode; they rely on the image staying Format_RGB32. Outside the
    // image: ignored / returns 0.
    void SetPixel(int x, int y, QRgb color) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
            reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color | 0xff000000u;
    }
    QRgb Pixel(int x, int y) const {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
            return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
        return 0;
    }

    // Copies source rectangle to the destination rectangle of this canvas (scaled when the sizes
    // differ), plainly or XOR-combined with what is there.
    void CopyRect(const QRect& dest, const QImage& source, const QRect& sourceRect,
                  CopyMode mode = CopyMode::Copy);
    // Draws a picture with its top left at (x, y); pixels of the transparent colour are left out.
    // A picture made at another ratio than the canvas's (by its devicePixelRatio) is enlarged or
    // reduced to its logical size at this ratio, nearest pixel, so it keeps its size on screen.
    void Draw(int x, int y, const QImage& picture, QRgb transparent);
    void Draw(int x, int y, const QImage& picture);

    // From now on texts and straight lines are noted in `log` (nullptr: no more), which must
    // outlive the canvas's drawing.
    void SetLog(DrawingLog* log) {
        log_ = log;
        FollowLineCase();
    }

private:
    friend class LineWriter;
    friend class SegmentWriter;
    friend class PixelWriter;

    // The bitmap as thin lines walk it; bits is null for an empty canvas.
    struct Raster {
        uchar* bits = nullptr;
        qsizetype stride = 0;
        int width = 0;
        int height = 0;
        bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    };

    // The pixels of a thin solid line whose two ends the raster holds, so that none needs a
    // clipping test, each set to combine(old pixel); returns the number of steps. Pixel i of the
    // steps along the major axis lies round(i * minor / major) off it, halves away from the start.
    template <typename Combine>
    static int WalkInside(const Raster& raster, int x0, int y0, int x1, int y1, Combine combine) {
        const int dx = x1 - x0;
        const int dy = y1 - y0;
        const int adx = dx < 0 ? -dx : dx;
        const int ady = dy < 0 ? -dy : dy;
        const bool xMajor = adx >= ady;
        const int steps = xMajor ? adx : ady;
        const int twoMinor = 2 * (xMajor ? ady : adx);
        const qsizetype stepX = dx < 0 ? -4 : 4;
        const qsizetype stepY = dy < 0 ? -raster.stride : raster.stride;
        const qsizetype majorStep = xMajor ? stepX : stepY;
        const qsizetype minorStep = xMajor ? stepY : stepX;
        // Every step lands on a pixel of the line or, after the last, on its end point.
        uchar* pixel = raster.bits + y0 * raster.stride + x0 * qsizetype(4);
        int remainder = steps;
        for (int i = 0; i < steps; ++i) {
            QRgb* target = reinterpret_cast<QRgb*>(pixel);
            *target = combine(*target);
            remainder += twoMinor;
            pixel += majorStep;
            if (remainder >= 2 * steps) {
                remainder -= 2 * steps;
                pixel += minorStep;
            }
        }
        return steps;
    }

    // The pixels of a solid segment of `band` thin lines side by side in copy mode, end point
    // left out, and the number of steps; -1 and nothing drawn unless the raster holds the ends
    // of every line.
    static int WalkBand(const Raster& raster, int band, QRgb color, int x0, int y0, int x, int y) {
        if (band == 1) {
            if (!raster.Holds(x0, y0) || !raster.Holds(x, y)) return -1;
            return WalkInside(raster, x0, y0, x, y, [color](QRgb) { return color; });
        }
        const int beside = band - 1;
        if (!(raster.Holds(x0, y0) && raster.Holds(x, y) && raster.Holds(x0 - beside, y0) &&
              raster.Holds(x0 + beside, y0) && raster.Holds(x0, y0 + beside) &&
              raster.Holds(x - beside, y) && raster.Holds(x + beside, y) &&
              raster.Holds(x, y + beside)))
            return -1;
        const Band lines = BandOf(x - x0, y - y0, band);
        int steps = 0;
        for (int k = 0; k < band; ++k) {
            const int ox = lines.xMajor ? 0 : lines.shiftX + k;
            const int oy = lines.xMajor ? k : 0;
            steps = WalkInside(raster, x0 + ox, y0 + oy, x + ox, y + oy,
                               [color](QRgb) { return color; });
        }
        return steps;
    }

    void NoteLine(int x0, int y0, int x1, int y1);
    // The colour most of `area` shows (device pixels, clipped to the image).
    QRgb CommonColor(const QRect& area) const;
    void ApplyPenWidth() {
        penPresentation_ = Presentation::On();
        penWidth_ = penPresentation_ && penGrows_ && penStyle_ == PenStyle::Solid
                        ? std::max(requestedPenWidth_, Presentation::LineWidth())
                        : requestedPenWidth_;
        devicePenWidth_ = std::max(1, Px(penWidth_));
        FollowLineCase();
    }
    void FollowLineCase() {
        plainLines_ =
            !log_ && penMode_ == PenMode::Copy && penStyle_ == PenStyle::Solid && penWidth_ == 1;
    }
    // The mode may have changed since the pen was set.
    void FollowPresentation() {
        if (penPresentation_ != Presentation::On()) ApplyPenWidth();
    }

    DrawingLog* log_ = nullptr;
    QImage image_;
    // The bitmap as LineTo last fetched it, so that joining many short segments costs no fetch
    // each. While it is not stale, image_ holds these very pixels and shares them with no other
    // image. Everything that may replace or share them marks it stale: handing the image out,
    // copying the canvas, an open edit, a new size, ratio or format.
    struct LineCache {
        Raster raster;
        mutable std::atomic<bool> stale{true};
        int edits = 0;
        LineCache() = default;
        // A copied canvas shares its pixels with the original until one of them writes.
        LineCache(const LineCache& other) { other.stale.store(true, std::memory_order_relaxed); }
        LineCache& operator=(const LineCache& other) {
            other.stale.store(true, std::memory_order_relaxed);
            stale.store(true, std::memory_order_relaxed);
            return *this;
        }
        void Invalidate() { stale.store(true, std::memory_order_relaxed); }
    };
    LineCache lineCache_;
    // LineTo may take the in-line case: no log, a solid pen of one pixel in copy mode.
    bool plainLines_ = true;
    double ratio_ = 1.0;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    QRgb penColor_ = 0xff000000u;
    int penWidth_ = 1;
    int requestedPenWidth_ = 1;
    bool penPresentation_ = false;
    bool penGrows_ = true;
    int devicePenWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    PenMode penMode_ = PenMode::Copy;
    QRgb brushColor_ = 0xffffffffu;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QString fontName_ = QStringLiteral("System");
    int fontPoints_ = 10;
    bool fontBold_ = false;
    QRgb fontColor_ = 0xff000000u;
    int fontPixels_ = 13;
    // Built on first use, so a canvas can exist before the application object.
    mutable QFont font_;
    mutable bool fontStale_ = true;
    mutable bool fontPresentation_ = false;
    int penX_ = 0;
    int penY_ = 0;
    // Place of the next pixel of a dotted pen in its period of two dots along the current
    // polyline, 0 .. 2 Px(1) - 1; the first half of the period is painted.
    int dotPhase_ = 0;

    int DotLength() const { return ratio_ == 1.0 ? 1 : std::max(1, Px(1)); }
    void AdvanceDots(long long steps) {
        // A mask for the one-pixel dots: a division per segment slows long chains of segments.
        const long long period = 2LL * DotLength();
        dotPhase_ =
            static_cast<int>(period == 2 ? (dotPhase_ + steps) & 1 : (dotPhase_ + steps) % period);
    }
    // The image's pixels as an image of ratio 1 (sharing them), for a QPainter that must work in
    // device pixels.
    QImage DevicePixels();
    void EnsureFormat();
    Raster FetchRaster();
    const Raster& LineRaster();
    // LineTo for every pen, and for segments the in-line case does not draw.
    void AnyLineTo(int x, int y);
    // LineTo on a raster fetched before, for pens one pixel wide.
    void LineToOn(const Raster& raster, int x, int y);
    // The pen of width 1 at a ratio: DevicePenWidth() = b thin lines side by side across the
    // major direction, so none shares a pixel with another and a figure drawn twice in XOR
    // mode restores every pixel. The lines beside a flat line lie below it, those beside a steep
    // one right of it, or left of it when it runs down-right or up-left: always on the side where
    // a flat line of the same direction has them, so that a curve keeps its band on one side
    // when its segments turn from flat to steep. Thin line k runs (shiftX + k, 0) or (0, k)
    // beside the pen's line.
    struct Band {
        int shiftX;
        bool xMajor;
    };
    static Band BandOf(long long dx, long long dy, int band) {
        const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
        const bool leftOfIt = !xMajor && dx != 0 && (dx < 0) == (dy < 0);
        return {leftOfIt ? 1 - band : 0, xMajor};
    }
    void BandLine(const Raster& raster, int x0, int y0, int x1, int y1);
    void ThinLine(const Raster& raster, int x0, int y0, int x1, int y1);
    void WideLine(int x0, int y0, int x1, int y1);
    void Span(int y, long long xFrom, long long xTo, QRgb color, PenMode mode);
    template <typename Visit>
    void ForEachEllipseRow(long long x1, long long y1, long long x2, long long y2,
                           long long penWidth, Visit visit) const;
};

} // namespace platform
