// Tests of the canvas: GDI pixel rules, pen modes, text cells, copies and clipping.
#include "Canvas.h"
#include "PixelCounts.h"
#include "PixelWriter.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>

using platform::BrushStyle;
using platform::Canvas;
using platform::CopyMode;
using platform::PenMode;
using platform::PenStyle;

// Draws on small canvases and compares the resulting pixels with a rule, with a second canvas
// drawn another way, or with the same figure enlarged. A slot ending in _data supplies the rows
// that its namesake reads with QFETCH, which is why the two enums are made known to the meta-type
// system here. FillNoise and PaintedBox give the tests a repeatable background and the extent of
// what was painted, and ReferenceLine is a separate line drawer to check against. Figures and
// LogicalFigures are looked up by index from the rows, so a data slot and its test must see the
// same list in the same order. The tests share no canvas, so none depends on what another has
// drawn.
Q_DECLARE_METATYPE(PenMode)
Q_DECLARE_METATYPE(PenStyle)

namespace {

// The colours carry a full alpha byte because pixels read back from a canvas have it. A colour
// handed to a canvas may leave it out, but one compared with Pixel() may not.
constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kRed = 0xffff0000u;

// The same seed gives the same noise on canvases of equal size, so two of them can start alike and
// be compared at the end. On noise a stray write shows up, where on a plain background it could
// happen to match.
void FillNoise(Canvas& canvas, quint32 seed) {
    QRandomGenerator random(seed);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.SetPixel(x, y, random.generate());
}

// Bounding box of the pixels that differ from `background`.
QRect PaintedBox(const Canvas& canvas, QRgb background) {
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. A canvas
    // with nothing painted therefore returns a null rectangle.
    QRect box;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

using pixel_test::CountColor;

// A thin line written out from the rule itself: pixel i of the `steps` pixels along the major
// axis lies round(i * minor / major) off it, halves away from the start; the end point and the
// pixels outside the canvas are left out. Dots are `dotLength` pixels long; `phase` is the
// place in the dot pattern at the start. Only the pixels at major coordinates inside the canvas
// are visited, so far ends cost nothing.
void ReferenceLine(QImage& image, int x0, int y0, int x1, int y1, QRgb color, PenMode mode,
                   bool dotted, int phase, int dotLength = 1) {
    // Widened before subtracting: from INT_MIN to INT_MAX the difference does not fit an int.
    const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    // An exact diagonal counts as x-major, so the choice between the axes is settled for equal
    // lengths too.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long majorStart = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
    const int majorSize = xMajor ? image.width() : image.height();
    for (long long major = 0; major < majorSize; ++major) {
        // Turns a column or row of the image into the step number along the line. For a line from
        // 10 leftwards, column 7 is step (7 - 10) * -1 = 3.
        const long long i = (major - majorStart) * majorSign;
        // Drops what lies before the start and, with i equal to steps, the end point. A line of no
        // length has steps 0 and stops here for every i, so the division by 2 * steps below cannot
        // divide by zero.
        if (i < 0 || i >= steps) continue;
        // Even places in the pattern are drawn. With dots of 2 pixels and phase 0, steps 0 and 1
        // are drawn, 2 and 3 left out, 4 and 5 drawn again.
        if (dotted && ((phase + i) / dotLength) % 2 != 0) continue;
        // Adding steps before dividing by 2 * steps rounds to the nearest with halves up: 9 steps
        // with minor 4 give 8 + 9 over 18 = 0 at step 1 and 16 + 9 over 18 = 1 at step 2. Both
        // factors can come near 2 to the 32nd, so the doubled product needs more than 64 bits.
        const __int128 offset = (static_cast<__int128>(2) * i * minor + steps) / (2 * steps);
        // The sign is put on after rounding, so a half goes away from the start in both directions
        // and a line and its mirror image match.
        const long long minorAt = minorStart + minorSign * static_cast<long long>(offset);
        const long long x = xMajor ? major : minorAt;
        const long long y = xMajor ? minorAt : major;
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
        QRgb& pixel = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)))[x];
        // The modes combine the three colour bytes alone; each case then sets the alpha byte
        // again.
        const QRgb pen = color & 0xffffffu;
        switch (mode) {
        case PenMode::Copy:
            pixel = pen | kBlack;
            break;
        case PenMode::Xor:
            pixel = (pixel ^ pen) | kBlack;
            break;
        case PenMode::NotXor:
            // A bit becomes 1 where picture and pen agree. The inversion also flips the alpha
            // bits, hence the cut to 24 bits.
            pixel = (~(pixel ^ pen) & 0xffffffu) | kBlack;
            break;
        case PenMode::Mask:
            pixel = (pixel & pen) | kBlack;
            break;
        }
    }
}

using Figure = std::function<void(Canvas&)>;

// Figures of every kind, partly beyond the edges of a 60 x 50 canvas.
QList<QPair<QString, Figure>> Figures() {
    // The numbers are used as device pixels without regard to the ratio, so at a ratio above 1 the
    // same figures cover a smaller part of the picture. A figure may change the pen or brush of
    // the canvas it is given and does not put them back.
    return {
        {"polyline",
         [](Canvas& c) {
             c.MoveTo(3, 4);
             for (auto [x, y] : {std::pair{40, 9}, {70, 30}, {41, 45}, {7, 30}, {3, 4}})
                 c.LineTo(x, y);
         }},
        {"dotted polyline",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Dot);
             c.MoveTo(1, 1);
             c.LineTo(50, 17);
             c.LineTo(20, 45);
             c.LineTo(1, 1);
         }},
        {"wide line",
         [](Canvas& c) {
             c.SetPenWidth(3);
             // Starts 4 pixels left of the picture, so the wide pen is clipped at the left edge.
             c.MoveTo(-4, 7);
             c.LineTo(52, 40);
         }},
        {"rectangle", [](Canvas& c) { c.Rectangle(5, 6, 45, 33); }},
        {"rectangle clear brush",
         [](Canvas& c) {
             c.SetBrushStyle(BrushStyle::Clear);
             // Leaves the picture at the left and, on 50 rows, at the bottom; the clear brush
             // leaves just the parts of the outline that remain inside.
             c.Rectangle(-5, 10, 30, 80);
         }},
        {"rectangle wide pen",
         [](Canvas& c) {
             c.SetPenWidth(3);
             c.Rectangle(2, 3, 40, 12);
         }},
        {"rectangle dotted pen",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Dot);
             c.Rectangle(2, 3, 41, 18);
         }},
        {"rectangle clear pen",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Clear);
             c.Rectangle(12, 3, 24, 48);
         }},
        {"ellipse", [](Canvas& c) { c.Ellipse(4, 2, 57, 41); }},
        {"ellipse beyond edges", [](Canvas& c) { c.Ellipse(-20, -10, 90, 30); }},
        {"ellipse wide pen",
         [](Canvas& c) {
             c.SetPenWidth(4);
             c.Ellipse(1, 1, 50, 48);
         }},
        {"ellipse dotted pen",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Dot);
             // Without a filling the gaps between the dots keep the background.
             c.SetBrushStyle(BrushStyle::Clear);
             c.Ellipse(3, 3, 42, 30);
         }},
        {"thin ellipse", [](Canvas& c) { c.Ellipse(10, 0, 12, 50); }},
        {"arc", [](Canvas& c) { c.Arc(0, 0, 60, 40, 0, 40, 60, 0); }},
        {"full arc", [](Canvas& c) { c.Arc(5, 5, 35, 45, 50, 25, 50, 25); }},
    };
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot with a _data partner
// runs once for each row of it; the others run once.
class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void labelFaultsFindCutStruckAndCoveredLabels_data();
    void labelFaultsFindCutStruckAndCoveredLabels();
    void newAndResizedCanvasIsWhite();
    void lineLeavesOutItsEndPoint_data();
    void lineLeavesOutItsEndPoint();
    void linesNeverReachAnImageHandedOut();
    void linesFollowTheRoundingRule_data();
    void linesFollowTheRoundingRule();
    void lineWriterDrawsAsLineTo();
    void pixelWriterFillsAndSetsAsTheCanvas();
    void polylinePaintsEachJointOnce();
    void dottedPenContinuesAlongPolyline();
    void figuresTouchEachPixelOnce_data();
    void figuresTouchEachPixelOnce();
    void boundingBoxes_data();
    void boundingBoxes();
    void brushFillsInsideUnlessClear();
    void arcRunsCounterClockwise();
    void maskModeAndsThePen();
    void textCellIsOpaqueUnlessBrushIsClear();
    void symbolTextShowsGreek();
    void copyRectPlainScaledAndXor();
    void drawSkipsTransparentColor();
    void clipsEverythingAtTheEdges();
    void ratioSizesTheImageInDevicePixels_data();
    void ratioSizesTheImageInDevicePixels();
    void figuresAtWholeRatiosAreTheClassicOnesInBlocks_data();
    void figuresAtWholeRatiosAreTheClassicOnesInBlocks();
    void textAtRatioIsTheSameTextLarger_data();
    void textAtRatioIsTheSameTextLarger();
    void drawnPicturesKeepTheirLogicalSize();
};

// Growing keeps the old picture at the top left and fills the new area white: of 30 * 12 = 360
// pixels 358 are white beside the two red ones. Shrinking to 10 x 5 cuts at the right and below,
// and (3, 4) survives in the last row.
void TestCanvas::newAndResizedCanvasIsWhite() {
    Canvas canvas(20, 10);
    QCOMPARE(canvas.Image().format(), QImage::Format_RGB32);
    QCOMPARE(CountColor(canvas, kWhite), 200);
    canvas.SetPixel(3, 4, kRed);
    canvas.SetPixel(19, 9, kRed);
    canvas.SetSize(30, 12);
    QCOMPARE(canvas.Pixel(3, 4), kRed);
    QCOMPARE(canvas.Pixel(19, 9), kRed);
    QCOMPARE(CountColor(canvas, kWhite), 30 * 12 - 2);
    canvas.SetSize(10, 5);
    QCOMPARE(canvas.Pixel(3, 4), kRed);
    // A negative side counts as an empty canvas, with no failure.
    canvas.SetSize(-3, 4);
    QCOMPARE(canvas.Width(), 0);
}

// The offsets are taken from (10, 10) and stay within 9, so on a canvas of 21 x 21 no line is
// clipped and the pixel counts are exact. The rows cover both major axes, both signs and the equal
// diagonal.
void TestCanvas::lineLeavesOutItsEndPoint_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("east") << 9 << 0;
    QTest::newRow("west") << -9 << 0;
    QTest::newRow("south") << 0 << 9;
    QTest::newRow("north") << 0 << -9;
    QTest::newRow("south-east") << 7 << 7;
    QTest::newRow("north-west") << -7 << -7;
    QTest::newRow("north-east shallow") << 9 << -4;
    QTest::newRow("south-west steep") << -3 << 8;
    QTest::newRow("one step") << 1 << 0;
    QTest::newRow("no length") << 0 << 0;
}

void TestCanvas::lineLeavesOutItsEndPoint() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    Canvas canvas(21, 21);
    canvas.MoveTo(10, 10);
    canvas.LineTo(10 + dx, 10 + dy);
    QCOMPARE(canvas.PenX(), 10 + dx);
    QCOMPARE(canvas.PenY(), 10 + dy);
    QCOMPARE(canvas.Pixel(10 + dx, 10 + dy), kWhite);
    // For the shallow row, 9 and -4, there are 9 steps: 9 black pixels in the columns 10 to 18,
    // while the end (19, 6) stays white and becomes the pen position.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    QCOMPARE(CountColor(canvas, kBlack), steps);
    // A line of no length paints nothing, not even its start, so there is no start pixel or box to
    // look at.
    if (steps > 0) {
        // One pixel per step along the major axis, from the start up to the end's neighbour.
        QCOMPARE(canvas.Pixel(10, 10), kBlack);
        const QRect box = PaintedBox(canvas, kWhite);
        QCOMPARE(std::abs(dx) >= std::abs(dy) ? box.width() : box.height(), steps);
        // Puts the diagonals to the test: for 7, 7 the box spans 10 to 16 both ways and the end at
        // 17 lies outside it.
        QVERIFY(!box.contains(10 + dx, 10 + dy) || std::abs(dx) != std::abs(dy));
    }
}

// Lines drawn one after another reuse the bitmap; a copy of the image taken between them, a
// resize, a new ratio or any other drawing in between must never be written through it.
void TestCanvas::linesNeverReachAnImageHandedOut() {
    // The held images share their pixels with the canvas until one side writes. The test
    // alternates between taking a copy and drawing, and looks at a pixel of the new line in both:
    // white in the copy, black in the canvas.
    Canvas canvas(40, 30);
    canvas.MoveTo(0, 1);
    canvas.LineTo(30, 1);
    const QImage held = canvas.Image();
    // Runs down column 30 from the pen position (30, 1), so (30, 5) tells the held picture from
    // the current one.
    canvas.LineTo(30, 20);
    QCOMPARE(held.pixel(30, 5), 0xffffffffu);
    QCOMPARE(canvas.Pixel(30, 5), 0xff000000u);

    canvas.SetPixel(0, 29, 0xff0000);
    const QImage second = canvas.Image();
    // Here a pixel is set between the copy and the next line, so the canvas may already have
    // parted from the copy when the line comes. The line must find the bitmap the canvas has by
    // then.
    canvas.SetPixel(1, 29, 0xff0000);
    canvas.LineTo(0, 20);
    QCOMPARE(second.pixel(10, 20), 0xffffffffu);
    QCOMPARE(canvas.Pixel(10, 20), 0xff000000u);

    // The picture now has 80 x 60 pixels. The line has 79 steps and its last pixel is at x 78, y
    // 78 * 59 / 79 rounded to 58, a place the earlier 40 x 30 bitmap did not have.
    canvas.SetDevicePixelRatio(2);
    canvas.MoveTo(0, 0);
    canvas.LineTo(79, 59);
    QCOMPARE(canvas.Pixel(78, 58), 0xff000000u);
    // At ratio 2 this makes 20 x 10 device pixels, so (18, 9) is on the last row and the last
    // pixel before the line's end at 19.
    canvas.SetSize(10, 5);
    canvas.MoveTo(0, 9);
    canvas.LineTo(19, 9);
    QCOMPARE(canvas.Pixel(18, 9), 0xff000000u);
    QCOMPARE(held.pixel(18, 9), 0xffffffffu);

    // A copy of the canvas shares its pixels until one of the two writes.
    canvas.SetDevicePixelRatio(1);
    // The ratio change left a white picture, so the lines below are the only marks on it.
    canvas.MoveTo(0, 0);
    canvas.LineTo(9, 0);
    Canvas copied = canvas;
    // Both directions are looked at: first the original draws column 9 and the copy must stay
    // white there, then the copy draws row 3 and the original must stay white.
    canvas.LineTo(9, 4);
    QCOMPARE(copied.Pixel(9, 2), 0xffffffffu);
    copied.MoveTo(0, 3);
    copied.LineTo(9, 3);
    QCOMPARE(canvas.Pixel(4, 3), 0xffffffffu);
    Canvas assigned(3, 3);
    assigned = copied;
    // Goes up column 9 from (9, 3) and passes (9, 1), after the assignment; the assigned canvas
    // must not get it.
    copied.LineTo(9, 0);
    QCOMPARE(assigned.Pixel(9, 1), 0xffffffffu);

    // An open edit may replace the image between two lines: they land in the new one.
    {
        const Canvas::ImageEdit edit(canvas);
        canvas.MoveTo(0, 1);
        canvas.LineTo(9, 1);
        QImage replacement(10, 5, QImage::Format_ARGB32);
        replacement.fill(0xff00ff00u);
        edit.Image() = replacement;
        // Continues from (9, 1) in the replacement. The local variable shares those pixels and has
        // to stay green, and (4, 1) is green in the canvas because the line drawn before went into
        // the image that was dropped.
        canvas.LineTo(9, 4);
        QCOMPARE(replacement.pixel(9, 2), 0xff00ff00u);
        QCOMPARE(canvas.Pixel(9, 2), 0xff000000u);
        QCOMPARE(canvas.Pixel(4, 1), 0xff00ff00u);
        // Replaced a second time within the same edit, since following the first change does not
        // prove that a later one is noticed. The column drawn at x 9 is gone with the old image.
        edit.Image() = QImage(10, 5, QImage::Format_RGB32);
        edit.Image().fill(0xffffffffu);
        canvas.LineTo(0, 4);
        QCOMPARE(canvas.Pixel(4, 4), 0xff000000u);
        QCOMPARE(canvas.Pixel(9, 2), 0xffffffffu);
    }
    // The edit has ended; a line drawn now must still reach the canvas's current bitmap, and the
    // format is the usual one.
    canvas.LineTo(0, 0);
    QCOMPARE(canvas.Pixel(0, 2), 0xff000000u);
    QCOMPARE(canvas.Image().format(), QImage::Format_RGB32);
}

void TestCanvas::linesFollowTheRoundingRule_data() {
    QTest::addColumn<PenMode>("mode");
    QTest::addColumn<PenStyle>("style");
    QTest::addColumn<double>("ratio");
    QTest::addRow("copy") << PenMode::Copy << PenStyle::Solid << 1.0;
    QTest::addRow("xor") << PenMode::Xor << PenStyle::Solid << 1.0;
    QTest::addRow("not-xor") << PenMode::NotXor << PenStyle::Solid << 1.0;
    QTest::addRow("mask") << PenMode::Mask << PenStyle::Solid << 1.0;
    QTest::addRow("dotted copy") << PenMode::Copy << PenStyle::Dot << 1.0;
    QTest::addRow("dotted xor") << PenMode::Xor << PenStyle::Dot << 1.0;
    // From here on the ratio makes the pen a band of thin lines, 2 of them at ratio 2 and 3 at
    // ratio 3, except in the last row, where 1.25 still gives one.
    QTest::addRow("copy at 2") << PenMode::Copy << PenStyle::Solid << 2.0;
    QTest::addRow("xor at 2") << PenMode::Xor << PenStyle::Solid << 2.0;
    QTest::addRow("dotted copy at 3") << PenMode::Copy << PenStyle::Dot << 3.0;
    QTest::addRow("dotted xor at 1.5") << PenMode::Xor << PenStyle::Dot << 1.5;
    QTest::addRow("copy at 1.25, one thin line") << PenMode::Copy << PenStyle::Solid << 1.25;
}

// Every segment between points of a grid reaching past all four edges of a small canvas with odd
// sides (inside, crossing an edge, wholly outside), and segments from far away, each drawn on
// noise and compared with the rule. At a ratio the pen of width 1 is Px(1) thin lines of the rule
// with dots Px(1) long, side by side across the major direction: below a flat line, right of a
// steep one, left of a steep one running down-right or up-left.
void TestCanvas::linesFollowTheRoundingRule() {
    QFETCH(PenMode, mode);
    QFETCH(PenStyle, style);
    QFETCH(double, ratio);
    const QRgb color = 0x5a3cf1;
    Canvas canvas(23, 17, ratio);
    const int band = std::max(1, canvas.Px(1));
    QCOMPARE(canvas.DevicePenWidth(), band);
    // The grid widens with the ratio, so the number of pairs stays bounded while the picture
    // grows. At ratio 1 the step is 3: 11 columns by 9 rows and the 4 far points make 103 points
    // and 103 * 103 = 10609 segments.
    const int step = 3 * static_cast<int>(std::ceil(ratio));
    QList<QPoint> points;
    for (int y = -5; y <= canvas.Height() + 4; y += step)
        for (int x = -4; x <= canvas.Width() + 4; x += step)
            points.append({x, y});
    // The far points make differences beyond the int range and lines that cross the small picture
    // in a few pixels, if at all.
    for (const QPoint far : {QPoint(-1000000000, 7), QPoint(11, 2000000000),
                             QPoint(INT_MAX, INT_MIN), QPoint(-70000, 40000)})
        points.append(far);
    canvas.SetPenColor(color);
    canvas.SetPenMode(mode);
    canvas.SetPenStyle(style);
    int segments = 0;
    for (const QPoint& from : points) {
        for (const QPoint& to : points) {
            // The segment's number is the seed, so the background changes from one segment to the
            // next and nothing is left of the line before.
            FillNoise(canvas, segments);
            // A deep copy: the reference is drawn into its own pixels while the canvas goes on
            // with its own.
            QImage expected = canvas.Image().copy();
            canvas.MoveTo(from.x(), from.y());
            canvas.LineTo(to.x(), to.y());
            const long long dx = static_cast<long long>(to.x()) - from.x();
            const long long dy = static_cast<long long>(to.y()) - from.y();
            const bool xMajor = std::llabs(dx) >= std::llabs(dy);
            // A steep line running down-right or up-left has its band left of it.
            const bool leftOfIt = !xMajor && dx != 0 && (dx < 0) == (dy < 0);
            for (int k = 0; k < band; ++k) {
                // With a band of 3 the lines lie at -2, -1 and 0 when the band is to the left,
                // else at 0, 1 and 2. The segment's own line is among them in both cases.
                const int across = leftOfIt ? k - (band - 1) : k;
                const int ox = xMajor ? 0 : across;
                const int oy = xMajor ? across : 0;
                // Lines beside one at the ends of the int range stay there.
                const auto beside = [](int v, int o) {
                    // The comparison is made before the addition, which would overflow: INT_MAX
                    // with an offset of 1 stays INT_MAX.
                    return o > 0 && v > INT_MAX - o   ? INT_MAX
                           : o < 0 && v < INT_MIN - o ? INT_MIN
                                                      : v + o;
                };
                // The lines of a band start at phase 0 together, as MoveTo begins the pattern
                // afresh, so the dots form blocks as long as the band is wide.
                ReferenceLine(expected, beside(from.x(), ox), beside(from.y(), oy),
                              beside(to.x(), ox), beside(to.y(), oy), color, mode,
                              style == PenStyle::Dot, 0, band);
            }
            if (canvas.Image() != expected)
                QFAIL(qPrintable(QStringLiteral("(%1,%2) to (%3,%4)")
                                     .arg(from.x())
                                     .arg(from.y())
                                     .arg(to.x())
                                     .arg(to.y())));
            ++segments;
        }
    }
    // Guards against an empty grid, with which the loops would pass without drawing.
    QCOMPARE(segments, points.size() * points.size());
}

// The writer draws what the canvas draws, moves the canvas's pen, and carries the dot pattern on
// into the canvas's own lines; wide pens go through the canvas.
void TestCanvas::lineWriterDrawsAsLineTo() {
    // Generic, because a Canvas and a LineWriter share no base class but both have MoveTo and
    // LineTo.
    const auto polyline = [](auto& pen) {
        pen.MoveTo(2, 3);
        for (int i = 0; i < 40; ++i) {
            // Breaks the polyline at i = 4, 13, 22 and 31, so the dot pattern is restarted several
            // times in between.
            if (i % 9 == 4) pen.MoveTo(i, 30 - i % 7);
            pen.LineTo(i + (i % 3), 20 + (i * 7) % 13 - i / 4);
        }
        // The last two segments leave the picture and come back across it, which brings in
        // clipping.
        pen.LineTo(-10, 60);
        pen.LineTo(45, -3);
    };
    for (const auto& [width, ratio] : {std::pair{1, 1.0}, {3, 1.0}, {1, 2.0}, {1, 3.0}, {2, 1.5}}) {
        for (const PenStyle style : {PenStyle::Solid, PenStyle::Dot, PenStyle::Clear}) {
            Canvas direct(41, 37, ratio), written(41, 37, ratio);
            for (Canvas* c : {&direct, &written}) {
                FillNoise(*c, 3);
                // The writer's shortcut asks for copy mode, so Xor sends its segments through the
                // canvas's general line routine. Xor also shows a pixel painted twice, which copy
                // mode would hide.
                c->SetPenMode(PenMode::Xor);
                c->SetPenColor(0x00ff80);
                c->SetPenWidth(width);
                c->SetPenStyle(style);
            }
            polyline(direct);
            {
                // The writer ends with this block, before the canvas draws on its own again below.
                platform::LineWriter pen(written);
                polyline(pen);
            }
            QCOMPARE(written.PenX(), direct.PenX());
            QCOMPARE(written.PenY(), direct.PenY());
            // One more line from both canvases, without a writer. It starts where the pen was left
            // and goes on with the dot pattern, so a pen position or pattern the writer failed to
            // hand back would shift it.
            direct.LineTo(3, 3);
            written.LineTo(3, 3);
            QVERIFY2(written.Image() == direct.Image(),
                     qPrintable(QStringLiteral("width %1 style %2 ratio %3")
                                    .arg(width)
                                    .arg(int(style))
                                    .arg(ratio)));
        }
    }
}

// Rows filled and pixels set through the writer are those FillRect and SetPixel give, also on
// a bitmap someone put in another format, and nothing lands outside the picture.
void TestCanvas::pixelWriterFillsAndSetsAsTheCanvas() {
    Canvas direct(17, 11), written(17, 11);
    for (Canvas* c : {&direct, &written}) {
        FillNoise(*c, 9);
        // Puts a bitmap of another format into both canvases. The edit is a temporary that lasts
        // to the end of this statement, so it is closed before anything is drawn.
        Canvas::ImageEdit(*c).Image() = c->Image().convertToFormat(QImage::Format_ARGB32);
    }
    direct.SetBrushColor(kRed);
    direct.FillRect(0, 2, 17, 5);
    direct.FillRect(0, 9, 17, 11);
    direct.SetPixel(3, 7, 0x123456);
    {
        const platform::PixelWriter pixels(written);
        // The bottom row is left out, so 2 to 5 means rows 2, 3 and 4, the same as the FillRect
        // with 2 and 5.
        pixels.FillRows(2, 5, kRed);
        // Stops at the picture's end: of 9 to 39 just the rows 9 and 10 exist. The call after it
        // lies wholly above the picture and fills nothing.
        pixels.FillRows(9, 40, kRed);
        pixels.FillRows(-8, 0, kRed);
        pixels.Set(3, 7, 0x123456);
        // With rows of 17 pixels lying end to end, x = -1 in row 7 would be the last pixel of row
        // 6 and x = 17 in row 0 the first of row 1. The comparison of the whole images would show
        // either.
        pixels.Set(-1, 7, kRed);
        pixels.Set(17, 0, kRed);
    }
    QCOMPARE(written.Image().format(), QImage::Format_RGB32);
    QCOMPARE(written.Image(), direct.Image());
}

// A segment leaves its end point to the next one, and the last returns to the pixel the first
// began with. The four sides of 15 steps therefore make 60 pixels; white on white in Xor mode
// gives black.
void TestCanvas::polylinePaintsEachJointOnce() {
    Canvas canvas(30, 30);
    canvas.SetPenMode(PenMode::Xor);
    canvas.SetPenColor(0xffffff);
    canvas.MoveTo(5, 5);
    canvas.LineTo(20, 5);
    canvas.LineTo(20, 20);
    canvas.LineTo(5, 20);
    canvas.LineTo(5, 5);
    // A joint painted twice would be white again.
    for (auto [x, y] : {std::pair{5, 5}, {20, 5}, {20, 20}, {5, 20}})
        QCOMPARE(canvas.Pixel(x, y), kBlack);
    QCOMPARE(CountColor(canvas, kBlack), 4 * 15);
}

void TestCanvas::dottedPenContinuesAlongPolyline() {
    Canvas canvas(10, 10);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(0, 0);
    canvas.LineTo(3, 0);
    canvas.LineTo(3, 3);
    // The first line uses up the places 0 to 2 of the pattern, so the second starts at place 3, a
    // gap: (3, 0) stays white and (3, 1), at place 4, is drawn. Starting again at the corner would
    // swap these.
    const QList<QPair<QPoint, QRgb>> expected = {{{0, 0}, kBlack}, {{1, 0}, kWhite},
                                                 {{2, 0}, kBlack}, {{3, 0}, kWhite},
                                                 {{3, 1}, kBlack}, {{3, 2}, kWhite}};
    for (const auto& [point, color] : expected)
        QCOMPARE(canvas.Pixel(point.x(), point.y()), color);
    canvas.MoveTo(0, 5);
    canvas.LineTo(2, 5);
    QCOMPARE(canvas.Pixel(0, 5), kBlack); // a move starts the pattern afresh
}

void TestCanvas::figuresTouchEachPixelOnce_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<PenMode>("mode");
    QTest::addColumn<double>("ratio");
    const auto figures = Figures();
    // A row holds the index in Figures() and not the function. The 15 figures give 30 rows at
    // ratio 1, and the 13 that are no polylines give 26 more at 1.5 and 2.
    for (int i = 0; i < figures.size(); ++i) {
        QTest::addRow("%s xor", qPrintable(figures[i].first)) << i << PenMode::Xor << 1.0;
        QTest::addRow("%s not-xor", qPrintable(figures[i].first)) << i << PenMode::NotXor << 1.0;
        // A polyline in device pixels may cover a pixel at a joint twice when its pen is a band:
        // each of its segments still covers each pixel once (see the band tests).
        if (figures[i].first.contains(QLatin1String("polyline"))) continue;
        for (const double ratio : {1.5, 2.0})
            QTest::addRow("%s xor at %g", qPrintable(figures[i].first), ratio)
                << i << PenMode::Xor << ratio;
    }
}

// On black with pen and brush of one colour, XOR once equals copy exactly when no pixel is hit
// twice; drawing twice in either XOR mode restores a noisy background.
void TestCanvas::figuresTouchEachPixelOnce() {
    QFETCH(int, figure);
    QFETCH(PenMode, mode);
    QFETCH(double, ratio);
    const Figure draw = Figures()[figure].second;
    const QRgb color = 0x3a7c15;

    // Builds the canvas for one pass. The background is filled in its own colour before pen, brush
    // and mode are set for the figure; pen and brush then share one colour, so outline and inside
    // cannot be told apart in the comparison.
    auto prepared = [&](PenMode penMode, QRgb background) {
        Canvas canvas(60, 50, ratio);
        canvas.SetBrushColor(background);
        canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
        canvas.SetPenColor(color);
        canvas.SetBrushColor(color);
        canvas.SetPenMode(penMode);
        return canvas;
    };
    // On black the first Xor gives the pen's colour, as copying does, and a second hit on the same
    // pixel turns it black again. Equal images therefore mean that no pixel was hit an even number
    // of times.
    Canvas copied = prepared(PenMode::Copy, kBlack);
    draw(copied);
    Canvas xored = prepared(PenMode::Xor, kBlack);
    draw(xored);
    // Without this a figure that draws nothing would pass, as two black pictures are equal too.
    QVERIFY(CountColor(copied, color | kBlack) > 0);
    QCOMPARE(xored.Image(), copied.Image());

    // Both modes undo themselves: for Xor (p ^ c) ^ c is p, and for NotXor the two inversions
    // cancel as well. The check between the two passes makes sure the first one changed the
    // picture.
    Canvas noisy = prepared(mode, kBlack);
    FillNoise(noisy, 7 + figure);
    const QImage before = noisy.Image().copy();
    draw(noisy);
    QVERIFY(noisy.Image() != before);
    draw(noisy);
    QCOMPARE(noisy.Image(), before);
}

void TestCanvas::boundingBoxes_data() {
    QTest::addColumn<bool>("ellipse");
    QTest::addColumn<PenStyle>("pen");
    QTest::addColumn<QRect>("box");
    // The first box is given by two corners, both of which belong to it: 28 x 17 pixels. The
    // others have position and size, down to a single pixel, where pen and inside fall together.
    // Seven boxes, two figures and three pens make 42 rows.
    const QList<QRect> boxes = {QRect(QPoint(3, 4), QPoint(30, 20)),
                                QRect(5, 5, 1, 1),
                                QRect(5, 5, 2, 2),
                                QRect(2, 1, 3, 7),
                                QRect(10, 0, 2, 39),
                                QRect(0, 10, 39, 2),
                                QRect(1, 2, 38, 37)};
    for (const QRect& box : boxes)
        for (bool ellipse : {false, true})
            for (PenStyle pen : {PenStyle::Solid, PenStyle::Clear, PenStyle::Dot})
                QTest::addRow("%s %s %dx%d", ellipse ? "ellipse" : "rectangle",
                              pen == PenStyle::Solid   ? "solid"
                              : pen == PenStyle::Clear ? "clear"
                                                       : "dot",
                              box.width(), box.height())
                    << ellipse << pen << box;
}

// Both figures cover x1..x2-1, y1..y2-1 exactly, whatever the pen.
void TestCanvas::boundingBoxes() {
    QFETCH(bool, ellipse);
    QFETCH(PenStyle, pen);
    QFETCH(QRect, box);
    Canvas canvas(40, 40);
    canvas.SetPenStyle(pen);
    canvas.SetBrushColor(kRed);
    // The corner the canvas expects lies one beyond the last pixel. QRect::right() would name the
    // last pixel itself, hence position plus size.
    const int x2 = box.x() + box.width(), y2 = box.y() + box.height();
    if (ellipse)
        canvas.Ellipse(box.x(), box.y(), x2, y2);
    else
        canvas.Rectangle(x2, y2, box.x(), box.y()); // corners in either order
    QCOMPARE(PaintedBox(canvas, kWhite), box);
}

void TestCanvas::brushFillsInsideUnlessClear() {
    Canvas canvas(20, 20);
    canvas.SetPenColor(kRed);
    canvas.SetBrushColor(0x0000ff);
    // Covers 2 to 9 both ways. The pen takes the border of one pixel and the brush the rest, 3 to
    // 8, which is 6 * 6 pixels.
    canvas.Rectangle(2, 2, 10, 10);
    QCOMPARE(canvas.Pixel(2, 2), kRed);
    QCOMPARE(canvas.Pixel(9, 9), kRed);
    QCOMPARE(canvas.Pixel(5, 5), 0xff0000ffu);
    QCOMPARE(CountColor(canvas, 0xff0000ffu), 6 * 6);

    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(kBlack);
    // Goes around the first rectangle one pixel further out. With the clear brush the red border
    // and the blue inside within it have to stay as they were.
    canvas.Rectangle(1, 1, 11, 11);
    QCOMPARE(canvas.Pixel(5, 5), 0xff0000ffu);
    QCOMPARE(canvas.Pixel(2, 2), kRed);
    QCOMPARE(canvas.Pixel(10, 10), kBlack);

    // The same ellipse is drawn with the clear and then with the solid brush; its middle pixel
    // tells whether the inside was filled.
    canvas.Ellipse(12, 12, 20, 20);
    QCOMPARE(canvas.Pixel(16, 16), kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Ellipse(12, 12, 20, 20);
    QCOMPARE(canvas.Pixel(16, 16), 0xff0000ffu);
}

// From the ray to the right to the ray upwards is the upper-right quarter; the reverse rays
// give the other three quarters.
void TestCanvas::arcRunsCounterClockwise() {
    // The circle's middle is (20, 20). The two points passed after the box lie to the right of it
    // and above it, and the arc runs from the first ray to the second.
    const QRect upperRight(20, 0, 20, 20);
    Canvas quarter(41, 41);
    quarter.Arc(0, 0, 40, 40, 40, 20, 20, 0);
    QCOMPARE(PaintedBox(quarter, kWhite), upperRight);

    Canvas rest(41, 41);
    rest.Arc(0, 0, 40, 40, 20, 0, 40, 20);
    QCOMPARE(PaintedBox(rest, kWhite), QRect(0, 0, 40, 40));
    // Looks at the quarter the longer arc must leave out. It stops short of column 20 and row 19,
    // so pixels next to the two rays do not decide the result.
    for (int y = 0; y < 19; ++y)
        for (int x = 21; x < 40; ++x)
            QCOMPARE(rest.Pixel(x, y), kWhite);

    // The two arcs together must have as many black pixels as the whole outline. A gap where they
    // meet would lower the count.
    Canvas full(41, 41);
    full.Ellipse(0, 0, 40, 40);
    Canvas both(41, 41);
    both.Arc(0, 0, 40, 40, 40, 20, 20, 0);
    both.Arc(0, 0, 40, 40, 20, 0, 40, 20);
    QCOMPARE(PaintedBox(both, kWhite), PaintedBox(full, kWhite));
    QCOMPARE(CountColor(both, kBlack), CountColor(full, kBlack));
}

void TestCanvas::maskModeAndsThePen() {
    Canvas canvas(16, 16);
    FillNoise(canvas, 3);
    const QImage before = canvas.Image().copy();
    canvas.SetPenMode(PenMode::Mask);
    canvas.SetPenColor(0x00ff0f);
    // The border comes from the pen and the inside from the brush. With one colour for both, a
    // single formula holds for all 256 pixels.
    canvas.SetBrushColor(0x00ff0f);
    canvas.Rectangle(0, 0, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(canvas.Pixel(x, y), before.pixel(x, y) & 0xff00ff0fu);
}

void TestCanvas::textCellIsOpaqueUnlessBrushIsClear() {
    Canvas canvas(80, 30);
    canvas.SetFontName("Arial");
    canvas.SetFontSize(8);
    canvas.SetFontColor(0x0000ff);
    canvas.SetBrushColor(kRed);
    // The extent measured beforehand is the exact area the text will cover: the brush fills it to
    // the last pixel, and the painted box must equal it. Code that places text by its extent
    // relies on this.
    const QSize cell = canvas.TextExtent("Hi 12");
    QCOMPARE(cell.height(), QFontMetrics(canvas.Font()).height());
    QVERIFY(cell.width() > 10);
    canvas.TextOut(4, 6, "Hi 12");
    const QRect cellRect(QPoint(4, 6), cell);
    QCOMPARE(PaintedBox(canvas, kWhite), cellRect);
    int glyphPixels = 0;
    for (int y = cellRect.top(); y <= cellRect.bottom(); ++y)
        for (int x = cellRect.left(); x <= cellRect.right(); ++x) {
            const QRgb pixel = canvas.Pixel(x, y);
            QVERIFY2(pixel == kRed || pixel == 0xff0000ffu, "antialiased text");
            // Counts the glyph pixels for the comparison with the clear brush below.
            glyphPixels += pixel == 0xff0000ffu;
        }
    // A cell filled with red alone would pass the checks above; this one asks for letters in it.
    QVERIFY(glyphPixels > 20);

    Canvas clear(80, 30);
    clear.SetFontName("Arial");
    clear.SetFontSize(8);
    clear.SetBrushStyle(BrushStyle::Clear);
    clear.TextOut(4, 6, "Hi 12");
    // Black and white together make up the whole picture, so there is no third shade and no brush
    // colour. The glyphs themselves are the same with either brush, hence the equal count.
    QCOMPARE(CountColor(clear, kBlack) + CountColor(clear, kWhite), 80 * 30);
    QCOMPARE(CountColor(clear, kBlack), glyphPixels);
}

void TestCanvas::symbolTextShowsGreek() {
    // Returns the whole picture, so equality covers the shapes and the places of the letters.
    auto render = [](const QString& font, const QString& text) {
        Canvas canvas(60, 20);
        canvas.SetFontName(font);
        canvas.SetFontSize(8);
        canvas.TextOut(2, 2, text);
        return canvas.Image();
    };
    // The bars next to the letter must come out as in Arial; just the letter between them is
    // exchanged for a Greek one.
    QCOMPARE(render("Symbol", "|y|"), render("Arial", QString::fromUtf8("|ψ|")));
    QCOMPARE(render("Symbol", "J"), render("Arial", QString::fromUtf8("θ")));
    // Rules out that the letter stays a plain J whatever the font name.
    QVERIFY(render("Symbol", "J") != render("Arial", "J"));
}

void TestCanvas::copyRectPlainScaledAndXor() {
    Canvas source(8, 8);
    FillNoise(source, 11);
    Canvas canvas(20, 20);
    // Target and source have the same size, so the pixels are taken over one to one, shifted from
    // (1, 1) to (2, 3).
    canvas.CopyRect(QRect(2, 3, 4, 4), source.Image(), QRect(1, 1, 4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(canvas.Pixel(2 + x, 3 + y), source.Pixel(1 + x, 1 + y));
    QCOMPARE(PaintedBox(canvas, kWhite), QRect(2, 3, 4, 4));

    Canvas scaled(20, 20);
    // Twice the size: a source pixel becomes a block of 2 x 2 without mixed colours, so target 6
    // and 7 both show source 3.
    scaled.CopyRect(QRect(0, 0, 16, 16), source.Image(), QRect(0, 0, 8, 8));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(scaled.Pixel(x, y), source.Pixel(x / 2, y / 2));

    FillNoise(canvas, 12);
    const QImage before = canvas.Image().copy();
    // The target starts 3 columns left of the picture, so column 0 shows source column 3. Clipping
    // must move the source along by the same amount.
    canvas.CopyRect(QRect(-3, 5, 8, 8), source.Image(), source.Image().rect(), CopyMode::Xor);
    // The source's alpha is masked out; otherwise it would cancel the alpha of the expected value.
    QCOMPARE(canvas.Pixel(0, 5), before.pixel(0, 5) ^ (source.Pixel(3, 0) & 0xffffff));
    // The same copy once more in Xor mode brings the background back, also along the clipped edge.
    canvas.CopyRect(QRect(-3, 5, 8, 8), source.Image(), source.Image().rect(), CopyMode::Xor);
    QCOMPARE(canvas.Image(), before);

    // Copying a canvas onto itself reads the pixels as they were before.
    Canvas self(6, 1);
    for (int x = 0; x < 6; ++x)
        self.SetPixel(x, 0, 0x010101u * x);
    // The areas overlap by four pixels. Written from left to right while reading from the same
    // row, pixel 0 would be carried on to the end; the expected row is 0, 0, 1, 2, 3, 4 in steps
    // of grey.
    self.CopyRect(QRect(1, 0, 5, 1), self.Image(), QRect(0, 0, 5, 1));
    for (int x = 1; x < 6; ++x)
        QCOMPARE(self.Pixel(x, 0), kBlack | (0x010101u * (x - 1)));
}

void TestCanvas::drawSkipsTransparentColor() {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(0xff00ff00u);
    picture.setPixel(1, 0, kRed);
    picture.setPixel(2, 1, 0xff0000ffu);
    Canvas canvas(10, 10);
    // Green is left out, so red and blue remain; red lands at (9, 4), while blue would be at (10,
    // 5), outside. One of the 100 pixels is painted.
    canvas.Draw(8, 4, picture, 0x00ff00);
    QCOMPARE(canvas.Pixel(9, 4), kRed);
    QCOMPARE(CountColor(canvas, kWhite), 99);
    // Without a transparent colour the green is drawn too. Column 0 of the picture falls off at
    // the left, so the canvas starts with its column 1.
    canvas.Draw(-1, 0, picture);
    QCOMPARE(canvas.Pixel(0, 0), kRed);
    QCOMPARE(canvas.Pixel(0, 1), 0xff00ff00u);
    QCOMPARE(canvas.Pixel(1, 1), 0xff0000ffu);

    QImage mono(4, 1, QImage::Format_Mono);
    // An image with one bit per pixel holds indices into this table. The transparent colour has to
    // be compared with the table's colours and not with the bits 0 and 1.
    mono.setColorTable({kWhite, kBlack});
    mono.fill(0);
    mono.setPixel(2, 0, 1);
    Canvas fromMono(4, 1);
    fromMono.Draw(0, 0, mono, 0xffffff);
    QCOMPARE(CountColor(fromMono, kWhite), 4 - 1);
}

// Nothing is written outside the image, and far-away coordinates cost no more than the visible
// part of the figure.
void TestCanvas::clipsEverythingAtTheEdges() {
    Canvas canvas(30, 20);
    canvas.MoveTo(INT_MIN, 5);
    // The width of this line does not fit an int. All 30 columns of row 5 are painted, as the end
    // lies far beyond the right edge.
    canvas.LineTo(INT_MAX, 5);
    QCOMPARE(CountColor(canvas, kBlack), 30);
    // Both differences are 2000000000, so the line is a diagonal with y = x + 10. It enters at (0,
    // 10) and leaves the 20 rows after (9, 19), which gives 10 pixels and keeps clear of row 5.
    canvas.MoveTo(-1000000000, -999999990);
    canvas.LineTo(1000000000, 1000000010);
    for (int x = 0; x < 10; ++x)
        QCOMPARE(canvas.Pixel(x, x + 10), kBlack);
    QCOMPARE(CountColor(canvas, kBlack), 30 + 10);

    // These calls must return in good time whatever their coordinates; what they leave in the
    // picture is not compared.
    Canvas figures(30, 20);
    figures.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    figures.SetPenStyle(PenStyle::Dot);
    figures.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
    figures.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 5, 5);
    figures.SetPenStyle(PenStyle::Solid);
    figures.SetPenWidth(5);
    figures.MoveTo(-100000000, 3);
    figures.LineTo(100000000, 7);
    figures.TextOut(-20, -5, "clipped text");
    // Starts so close to the end of the int range that adding the size of the text to its position
    // would overflow.
    figures.TextOut(INT_MAX - 5, INT_MAX - 5, "far away");
    figures.CopyRect(QRect(25, 15, 100, 100), canvas.Image(), QRect(-50, -50, 200, 200));
    // From the left end of the range the picture lies far outside, and so it does from the right
    // end in the next call.
    figures.Draw(INT_MIN, 0, canvas.Image(), kWhite);
    figures.Draw(INT_MAX, INT_MAX, canvas.Image());
    figures.SetPixel(-1, 0, kRed);
    figures.SetPixel(30, 0, kRed);
    // Reading outside the picture gives 0, which a pixel of the canvas cannot be, as those have a
    // full alpha byte.
    QCOMPARE(figures.Pixel(-1, 0), 0u);
    QCOMPARE(figures.Width(), 30);

    // A canvas without a size has no image. Lines, figures and text must accept that and leave it
    // without one.
    Canvas empty;
    empty.LineTo(5, 5);
    empty.Ellipse(0, 0, 5, 5);
    empty.TextOut(0, 0, "x");
    QVERIFY(empty.Image().isNull());
}

void TestCanvas::ratioSizesTheImageInDevicePixels_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<QSize>("device");
    QTest::addColumn<double>("kept"); // the ratio the canvas takes
    QTest::addRow("1") << 1.0 << QSize(20, 10) << QSize(20, 10) << 1.0;
    QTest::addRow("2, odd sides") << 2.0 << QSize(21, 11) << QSize(42, 22) << 2.0;
    // Halves go up: 627 * 1.5 = 940.5, 597 * 1.5 = 895.5.
    QTest::addRow("1.5, start layout") << 1.5 << QSize(627, 597) << QSize(941, 896) << 1.5;
    // 5 * 1.25 = 6.25 goes down to 6 and 3 * 1.25 = 3.75 up to 4, so the two sides may round in
    // different directions.
    QTest::addRow("1.25") << 1.25 << QSize(5, 3) << QSize(6, 4) << 1.25;
    QTest::addRow("0 counts as 1") << 0.0 << QSize(7, 5) << QSize(7, 5) << 1.0;
    // NaN has a row of its own because it compares false with every number, so a check for values
    // up to zero does not catch it.
    QTest::addRow("NaN counts as 1") << std::nan("") << QSize(7, 5) << QSize(7, 5) << 1.0;
}

// The logical size stays what the window asked for; the image has the device pixels and says
// so in its ratio; a new ratio keeps the logical size and starts white.
void TestCanvas::ratioSizesTheImageInDevicePixels() {
    QFETCH(double, ratio);
    QFETCH(QSize, logical);
    QFETCH(QSize, device);
    QFETCH(double, kept);
    Canvas canvas(logical.width(), logical.height(), ratio);
    QCOMPARE(canvas.DevicePixelRatio(), kept);
    QCOMPARE(QSize(canvas.LogicalWidth(), canvas.LogicalHeight()), logical);
    QCOMPARE(QSize(canvas.Width(), canvas.Height()), device);
    QCOMPARE(canvas.Image().size(), device);
    QCOMPARE(canvas.Image().devicePixelRatio(), kept);
    QCOMPARE(CountColor(canvas, kWhite), device.width() * device.height());
    QCOMPARE(canvas.DevicePenWidth(), canvas.Px(1));

    // A mark that has to be gone after the change of ratio, which starts a white picture.
    canvas.SetPixel(0, 0, kRed);
    canvas.SetPenWidth(3);
    // The pen keeps its logical width of 3 and is drawn 3 * 3 = 9 device pixels wide. The pen set
    // before the change must follow the new ratio without being set again.
    canvas.SetDevicePixelRatio(3.0);
    QCOMPARE(QSize(canvas.LogicalWidth(), canvas.LogicalHeight()), logical);
    QCOMPARE(QSize(canvas.Width(), canvas.Height()), logical * 3);
    QCOMPARE(canvas.Pixel(0, 0), kWhite);
    QCOMPARE(canvas.PenWidth(), 3);
    QCOMPARE(canvas.DevicePenWidth(), 9);
}

namespace {

// A figure in logical coordinates, each turned into device pixels by the canvas.
using LogicalFigure = std::function<void(Canvas&)>;

QList<QPair<QString, LogicalFigure>> LogicalFigures() {
    // Runs right and down, the directions in which the band of the pen fills whole blocks. At
    // ratio 2 a line from 2 to 8 covers 4 to 15, the blocks of 2 to 7. Run from 8 to 2 it would
    // cover 16 down to 5, where the blocks of 8 to 3 are 6 to 17.
    const auto stairs = [](Canvas& c) {
        c.MoveTo(c.Px(2), c.Px(1));
        for (auto [x, y] : {std::pair{8, 1}, {8, 5}, {15, 5}, {15, 12}, {19, 12}})
            c.LineTo(c.Px(x), c.Px(y));
    };
    return {
        {"polyline running right and down", stairs},
        {"dotted polyline",
         [stairs](Canvas& c) {
             c.SetPenStyle(PenStyle::Dot);
             stairs(c);
         }},
        {"axes with ticks, lines ending off the picture",
         [](Canvas& c) {
             c.MoveTo(0, c.Px(11));
             c.LineTo(c.Px(20), c.Px(11));
             // Ends at row 16 of a picture with 15 rows, so the line is clipped at the bottom at
             // ratio 1 and above it.
             c.MoveTo(c.Px(4), 0);
             c.LineTo(c.Px(4), c.Px(16));
             for (int x = 6; x < 20; x += 3) {
                 // The ticks at 6, 9, 12, 15 and 18 begin on the axis itself. In Xor mode their
                 // first pixel is hit a second time there, and that has to happen to whole blocks
                 // at the larger ratio.
                 c.MoveTo(c.Px(x), c.Px(11));
                 c.LineTo(c.Px(x), c.Px(14));
             }
         }},
        {"rectangle", [](Canvas& c) { c.Rectangle(c.Px(2), c.Px(1), c.Px(15), c.Px(9)); }},
        {"rectangle, pen 2 wide",
         [](Canvas& c) {
             c.SetPenWidth(2);
             c.Rectangle(c.Px(1), c.Px(3), c.Px(19), c.Px(13));
         }},
        {"rectangle, dotted",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Dot);
             c.Rectangle(c.Px(2), c.Px(1), c.Px(16), c.Px(12));
         }},
        {"filled box", [](Canvas& c) { c.FillRect(c.Px(5), c.Px(4), c.Px(9), c.Px(13)); }},
    };
}

// `image` with each pixel a ratio x ratio block.
QImage Enlarged(const QImage& image, int ratio) {
    // The fast transformation repeats pixels and mixes no colours. The result is marked as plain
    // device pixels; the test puts the ratio on it where it compares.
    QImage out = image.scaled(image.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    out.setDevicePixelRatio(1);
    return out;
}

} // namespace

void TestCanvas::figuresAtWholeRatiosAreTheClassicOnesInBlocks_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<PenMode>("mode");
    const auto figures = LogicalFigures();
    // Seven figures at two ratios in two modes make 28 rows.
    for (int i = 0; i < figures.size(); ++i)
        for (const int ratio : {2, 3}) {
            QTest::addRow("%s at %d", qPrintable(figures[i].first), ratio)
                << i << ratio << PenMode::Copy;
            QTest::addRow("%s at %d, xor", qPrintable(figures[i].first), ratio)
                << i << ratio << PenMode::Xor;
        }
}

// A figure of logical coordinates at ratio k covers exactly the k x k blocks of the pixels it
// covers at ratio 1, each once, also on noise in XOR mode.
void TestCanvas::figuresAtWholeRatiosAreTheClassicOnesInBlocks() {
    QFETCH(int, figure);
    QFETCH(int, ratio);
    QFETCH(PenMode, mode);
    const LogicalFigure draw = LogicalFigures()[figure].second;
    // The picture at ratio 1 is the model. The fine canvas first gets the same noise in blocks,
    // since in Xor mode the result depends on what lay underneath.
    Canvas classic(21, 15);
    FillNoise(classic, 5 + figure);
    Canvas fine(21, 15, ratio);
    const QImage background = Enlarged(classic.Image(), ratio);
    fine.CopyRect(fine.Image().rect(), background, background.rect());
    for (Canvas* c : {&classic, &fine}) {
        c->SetPenColor(0x3a7c15);
        c->SetBrushColor(0x8010f0);
        c->SetPenMode(mode);
        draw(*c);
    }
    // Enlarged after drawing: the model with its figure, blown up, has to equal the figure drawn
    // straight at the larger ratio.
    QImage expected = Enlarged(classic.Image(), ratio);
    expected.setDevicePixelRatio(ratio);
    QCOMPARE(fine.Image(), expected);
}

void TestCanvas::textAtRatioIsTheSameTextLarger_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pixelSize"); // of 8 pt (11 px) at the ratio
    QTest::addRow("2") << 2.0 << 22;
    QTest::addRow("1.5") << 1.5 << 17; // 16.5, halves up
}

// Same font, same text, `ratio` times the size: the cell and the ink agree with the text at
// ratio 1 enlarged, within a device pixel per logical pixel of rounding and hinting, and the
// glyphs stay two-coloured so that drawing them again in the background colour erases them.
void TestCanvas::textAtRatioIsTheSameTextLarger() {
    QFETCH(double, ratio);
    QFETCH(int, pixelSize);
    const QString text = QStringLiteral("r [a0] 120");
    // Draws the text at one ratio and returns the box of the red ink together with the number of
    // pixels that are neither ink nor background. The brush is white like the canvas, so the cell
    // does not count as painted.
    const auto inkBox = [&](double r) {
        Canvas canvas(90, 30, r);
        canvas.SetFontName("Arial");
        canvas.SetFontSize(8);
        canvas.SetBrushColor(kWhite);
        canvas.SetFontColor(kRed);
        canvas.TextOut(canvas.Px(4), canvas.Px(6), text);
        int others = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                others += canvas.Pixel(x, y) != kWhite && canvas.Pixel(x, y) != kRed;
        return std::pair{PaintedBox(canvas, kWhite), others};
    };
    Canvas one(90, 30), fine(90, 30, ratio);
    for (Canvas* c : {&one, &fine}) {
        c->SetFontName("Arial");
        c->SetFontSize(8);
    }
    QCOMPARE(fine.Font().pixelSize(), pixelSize);
    const QSize cell = one.TextExtent(text), fineCell = fine.TextExtent(text);
    // Rounding of the pixel size and hinting: within one pixel per logical pixel of text.
    const double toleranceDevicePx = ratio + 1;
    // The height is one rounded quantity, so a fixed tolerance will do: 3 device pixels at ratio
    // 2.
    QVERIFY2(std::abs(fineCell.height() - cell.height() * ratio) <= toleranceDevicePx,
             qPrintable(QStringLiteral("%1 vs %2").arg(fineCell.height()).arg(cell.height())));
    // The width adds up the advances of ten characters, each rounded at its own size. The
    // deviation grows with the length of the text and is therefore allowed as a share of it, 8
    // percent.
    QVERIFY2(std::abs(fineCell.width() - cell.width() * ratio) <= cell.width() * 0.08,
             qPrintable(QStringLiteral("%1 vs %2").arg(fineCell.width()).arg(cell.width())));

    const auto [box, others] = inkBox(1.0);
    const auto [fineBox, fineOthers] = inkBox(ratio);
    // No mixed shades at either ratio, so the glyphs have hard edges.
    QCOMPARE(others, 0);
    QCOMPARE(fineOthers, 0);
    QVERIFY(std::abs(fineBox.left() - box.left() * ratio) <= toleranceDevicePx);
    QVERIFY(std::abs(fineBox.top() - box.top() * ratio) <= toleranceDevicePx);
    // A height is the distance between two edges that may each be off, hence twice the tolerance.
    QVERIFY(std::abs(fineBox.height() - box.height() * ratio) <= 2 * toleranceDevicePx);
    QVERIFY(std::abs(fineBox.width() - box.width() * ratio) <= box.width() * 0.08 * ratio);
}

// A picture made at ratio 1 keeps its logical size on a canvas of ratio 2 (each pixel a 2 x 2
// block, the transparent colour still left out); one made at the canvas's ratio is copied pixel
// for pixel.
void TestCanvas::drawnPicturesKeepTheirLogicalSize() {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(0xff00ff00u);
    picture.setPixel(1, 0, kRed);
    Canvas canvas(10, 10, 2.0);
    // The position is in device pixels, while the picture grows: its red pixel at column 1 becomes
    // the block from 2 + 1 * 2 = 4, 2 x 2 in size, which gives 4 red pixels.
    canvas.Draw(2, 4, picture, 0x00ff00);
    QCOMPARE(CountColor(canvas, kRed), 4);
    QCOMPARE(PaintedBox(canvas, kWhite), QRect(4, 4, 2, 2));

    QImage sharp(6, 4, QImage::Format_RGB32);
    sharp.fill(kBlack);
    sharp.setPixel(5, 3, kRed);
    // The ratio on the image says that its 6 x 4 pixels stand for 3 x 2 logical ones. It equals
    // the canvas's ratio, so nothing is scaled and (5, 3) arrives at (6, 4) as a single pixel.
    sharp.setDevicePixelRatio(2.0);
    Canvas exact(10, 10, 2.0);
    exact.Draw(1, 1, sharp);
    QCOMPARE(PaintedBox(exact, kWhite), QRect(1, 1, 6, 4));
    QCOMPARE(exact.Pixel(6, 4), kRed);
    QCOMPARE(CountColor(exact, kRed), 1);

    QImage glass(2, 1, QImage::Format_ARGB32);
    // Transparency by alpha, with no transparent colour passed: the right pixel must leave the
    // white canvas as it is, and the red one becomes a block of 2 x 2.
    glass.fill(Qt::transparent);
    glass.setPixel(0, 0, kRed);
    Canvas blended(10, 10, 2.0);
    blended.Draw(2, 2, glass);
    QCOMPARE(PaintedBox(blended, kWhite), QRect(2, 2, 2, 2));
}

// A drawing of a label "800" and a line, both placed by the row; on a 100 x 60 canvas.
void TestCanvas::labelFaultsFindCutStruckAndCoveredLabels_data() {
    QTest::addColumn<QPoint>("label");
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QString>("fault");
    // Lies near the lower right corner, away from the labels, for the rows that are not about
    // lines.
    const QLine far(90, 50, 99, 50);
    // Stands for no second label; the test recognises it by the negative x.
    const QPoint none(-1, -1);
    QTest::addRow("clear") << QPoint(20, 20) << far << QPoint(20, 40) << QString();
    QTest::addRow("cut at the top") << QPoint(20, -6) << far << none << "is cut by the edge";
    QTest::addRow("at the right edge") << QPoint(82, 20) << far << none << "is cut by the edge";
    QTest::addRow("struck by a tick") << QPoint(20, 20) << QLine(15, 26, 30, 26) << none
                                      << "is crossed by a line";
    QTest::addRow("on a frame line") << QPoint(20, 20) << QLine(24, 0, 24, 60) << none
                                     << "is crossed by a line";
    // Passes through the label as the two rows before do, but at a slant, and is expected to raise
    // no fault: curves of a plot may run behind a label, level and upright lines may not.
    QTest::addRow("slanted curve is no frame") << QPoint(20, 20) << QLine(0, 0, 60, 60) << none
                                               << QString();
    QTest::addRow("over another label") << QPoint(20, 20) << far << QPoint(30, 24)
                                        << "touches \"800\"";
}

void TestCanvas::labelFaultsFindCutStruckAndCoveredLabels() {
    QFETCH(QPoint, label);
    QFETCH(QLine, line);
    QFETCH(QPoint, second);
    QFETCH(QString, fault);
    Canvas canvas(100, 60);
    platform::DrawingLog log;
    // Set before the first drawing call, as the faults are worked out from the log and not from
    // the pixels.
    canvas.SetLog(&log);
    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontSize(8);
    canvas.TextOut(label.x(), label.y(), QStringLiteral("800"));
    if (second.x() >= 0) canvas.TextOut(second.x(), second.y(), QStringLiteral("800"));
    canvas.MoveTo(line.x1(), line.y1());
    canvas.LineTo(line.x2(), line.y2());
    // The image size is needed to tell a label cut by the edge, which the recorded drawing alone
    // does not show.
    const QStringList faults = platform::LabelFaults(log, canvas.Image().size());
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    } else {
        // One fault and no more, so an overlap of two labels must not be reported twice. The
        // comparison takes the end of the message and leaves open how it names the label.
        QVERIFY2(faults.size() == 1 && faults[0].endsWith(fault),
                 qPrintable(faults.join(QStringLiteral("; "))));
    }
    // The ink is what counts, not the cell: a line just above the digits leaves them clear.
    QVERIFY(log.texts[0].ink.height() < canvas.TextExtent(QStringLiteral("800")).height());
}

// Creates the application object before the slots run, which the fonts of the text tests need. The
// include after it brings in the meta-object code of TestCanvas, necessary because the class is
// declared in a source file and not in a header.
QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
