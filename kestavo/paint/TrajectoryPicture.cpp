// TrajectoryPicture: the trajectory view: its coordinate system, the dashed circle, the single
// run tick by tick with the particle image, and the automatic family of 21 trajectories.
#include "kestavo/paint/TrajectoryPicture.h"

#include "kestavo/core/TrajectoryRules.h"
#include "kestavo/paint/PaintTools.h"
#include "VectorState.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace kestavo {

using namespace kestavo_paint;

namespace {

// Draws the scattering picture on a canvas and advances particle runs on it, with all state
// between calls held in the caller's TrajectoryView. DrawCoordinateSystem comes first, because it
// sets the scale and origin by which every position becomes a pixel. A single run then goes
// through BeginSingleRun and repeated RunStep calls until one returns true, while
// DrawAutomaticFamily draws its runs in one call. Particle image, angle text and circle are erased
// by drawing them again, so the stored rectangle, text and radius must match what is on the
// canvas. The canvas's pen also carries state from one call to the next.
constexpr int AngleTextX = 32;
constexpr int AngleTextY = 2;
// Ticks whose pixel lies further outside the picture than this draw nothing there, not even a
// part of their label.
constexpr int TickMarginPx = 200;

QPoint ParticlePixel(const TrajectoryView& v) {
    return {PositionToPixel(v.Trajectory.PosX, v.PixelsPerFm, v.OriginXPx),
            PositionToPixel(v.Trajectory.PosY, v.PixelsPerFm, v.OriginYPx)};
}

// Strictly inside: a point on the border is not drawn.
bool Inside(const Canvas& view, QPoint p) {
    return 0 < p.x() && p.x() < view.Width() && 0 < p.y() && p.y() < view.Height();
}

// The source rectangle skips the black top row and left column of the 7 x 7 image. Erasing needs
// exactly the rectangle used for drawing, with the pixels below unchanged in between.
void XorSprite(Canvas& view, const QRect& where) {
    view.CopyRect(where, ParticleImage(), QRect(1, 1, 6, 6), CopyMode::Xor);
}

// Where the angle text stands: at (32, 2), just right of the vertical axis, which stands in
// further for a class.
QPoint AngleTextAt(const Canvas& view) {
    return {view.TextPx(AngleTextX), view.TextPx(AngleTextY)};
}

// Whitens the letters of `text` drawn at `at` in the view's font, as drawing it again in white
// does; in the presentation mode white on the white view would be drawn in black instead.
void WhitenLetters(Canvas& view, QPoint at, const QString& text) {
    const QFontMetrics metrics(view.Font());
    const QSize cell(metrics.horizontalAdvance(text), metrics.height());
    if (cell.isEmpty()) return;
    QImage letters(cell, QImage::Format_RGB32);
    letters.fill(White);
    QPainter painter(&letters);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(view.Font());
    painter.setPen(QColor::fromRgb(Black));
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (letters.pixel(x, y) != White) view.SetPixel(at.x() + x, at.y() + y, White);
}

// Texts at (32, 2) are erased by drawing them again in white.
void AngleText(Canvas& view, const QString& text, QRgb color) {
    if (color == White && platform::Presentation::On()) {
        WhitenLetters(view, AngleTextAt(view), text);
        return;
    }
    view.SetFontColor(color);
    view.TextOut(AngleTextAt(view).x(), AngleTextAt(view).y(), text);
}

// The old text must be whitened before LastAngleText is overwritten, since the stored string is
// the only record of which glyphs to erase.
void ReplaceAngleText(Canvas& view, TrajectoryView& v, const QString& text) {
    AngleText(view, v.LastAngleText, White);
    v.LastAngleText = text;
    AngleText(view, v.LastAngleText, Black);
}

// Leaves the pen mode alone: trajectory lines use the mode last set, which is Mask after
// DrawCoordinateSystem and Copy after ChangeCircle.
void SetLinePen(Canvas& view, TrajectoryPen pen) {
    view.SetPenStyle(PenStyle::Solid);
    view.SetPenColor(pen.Color);
    view.SetPenWidth(pen.Width);
}

// Copies `area` of `from` to the same place of `to`: whole rows, no scaling.
void CopySameRect(const QImage& from, Canvas& to, const QRect& area) {
    const Canvas::ImageEdit edit(to);
    QImage& image = edit.Image();
    if (from.format() != QImage::Format_RGB32 || image.format() != QImage::Format_RGB32) {
        to.CopyRect(area, from, area);
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left(),
                    reinterpret_cast<const QRgb*>(from.constScanLine(y)) + area.left(), rowBytes);
}

// A number of an axis where it would stand: its tick, its place and its letters there, and
// whether it left its usual place to stay whole (below its tick, right of the vertical axis,
// moved in from an edge).
struct TickLabel {
    long long Tick = 0;
    QString Text;
    QPoint At;
    QRect Ink;
    bool Moved = false;
};

// The free pixels between two labels' letters in the direction that parts them.
int FreeBetween(const QRect& a, const QRect& b) {
    const int across = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int down = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return std::max(across, down);
}

// The labels of `wanted` (in the order of their ticks) that keep `gapPx` free pixels from the
// one kept before them. Where `usualFirst`, a moved label gives way to a usual one it would
// crowd (so the numbers keep their even steps); else the later one goes.
std::vector<TickLabel> KeepApart(const std::vector<TickLabel>& wanted, int gapPx, bool usualFirst) {
    std::vector<TickLabel> kept;
    for (const TickLabel& label : wanted) {
        if (kept.empty() || FreeBetween(kept.back().Ink, label.Ink) >= gapPx) {
            kept.push_back(label);
        } else if (usualFirst && kept.back().Moved && !label.Moved) {
            kept.back() = label;
        }
    }
    return kept;
}

// Every how many labelled ticks, `spacingPx` apart, a number stands so that from one number's
// tick to the next there are `neededPx`: 1, 2, 4 ...; 1 where the ticks are less than a pixel
// apart.
long long SpanFor(double spacingPx, int neededPx) {
    long long span = 1;
    if (!(spacingPx >= 1)) return span;
    while (span * spacingPx < neededPx && span < (1LL << 40))
        span *= 2;
    return span;
}

// Two numbers closer than this read as one from the back of the room: half a capital in the
// presentation mode; else a pixel between the vertical numbers and two beside each other.
int ClearGapPx(const Canvas& view, int usualPx) {
    if (!platform::Presentation::On()) return usualPx;
    return std::max(usualPx, static_cast<int>(std::ceil(platform::Presentation::MinCapitalPixels() *
                                                        view.DevicePixelRatio() / 2)));
}

// A number of the vertical axis, ending before the shorter ticks (a number too long for that
// margin: right of the axis), above its tick and far enough from it that the source shape
// standing at the tick leaves it free, and below where above is cut by the view's top; none for
// a tick outside the view or in the rows of the horizontal axis.
std::optional<TickLabel> VerticalTickLabel(const Canvas& view, long long tick, int tickY,
                                           int axisY, const QString& text) {
    const QRect ink = view.TextInk(text);
    TickLabel label{tick, text, {}, {}, false};
    int x = view.TextPx(25) - 2 - ink.right();
    if (x + ink.left() < 0) {
        x = view.TextPx(30) + view.DevicePenWidth() + 1 - ink.left();
        label.Moved = true;
    }
    const int gap = view.Px(SourceShapeHeight / 2 + 2);
    int y = tickY - gap - ink.bottom();
    if (y + ink.top() < 0) {
        y = tickY + gap - ink.top();
        label.Moved = true;
    }
    if (tickY < 0 || y + ink.bottom() >= axisY) return std::nullopt;
    label.At = {x, y};
    label.Ink = ink.translated(x, y);
    return label;
}

// A number of the horizontal axis below its tick, moved in where it would be cut by the view's
// right edge or meet the vertical axis; none for a tick outside the view or left of that axis.
std::optional<TickLabel> HorizontalTickLabel(const Canvas& view, long long tick, int tickX,
                                             int axisX, const QString& text) {
    if (tickX <= axisX || tickX >= view.Width()) return std::nullopt;
    const QRect ink = view.TextInk(text);
    const int usual = tickX - view.TextPx(5);
    const int x = std::clamp(usual, axisX + view.DevicePenWidth() + 1 - ink.left(),
                             view.Width() - 1 - ink.right());
    const QPoint at(x, view.Height() - view.TextPx(15));
    return TickLabel{tick, text, at, ink.translated(at), x != usual};
}

} // namespace

// Example: 1.0 device pixels per fm at ratio 2 gives 0.5 logical pixels per fm.
double LogicalPixelsPerFm(const TrajectoryView& v) {
    return v.Ratio == 1 ? v.PixelsPerFm : v.PixelsPerFm / v.Ratio;
}

int LogicalOriginYPx(const TrajectoryView& v) {
    return v.Ratio == 1 ? v.OriginYPx : RoundPx(v.OriginYPx / v.Ratio);
}

const QImage& ParticleImage() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QImage image = [] {
        // K black, T dark cyan, G green, top row first.
        static const char* const rows[7] = {"KKKKKKK", "KKTGGKK", "KTTGGGK", "KTTGTTK",
                                            "KGGGTTK", "KKGGTKK", "KKKKKKK"};
        QImage sprite(7, 7, QImage::Format_RGB32);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                sprite.setPixel(x, y, rows[y][x] == 'T' ? Teal : rows[y][x] == 'G' ? Green : Black);
        return sprite;
    }();
    return image;
}

void CopyViewToPicture(const Canvas& view, const PictureCopy& copy) {
    if (copy.Picture == nullptr) return;
    Canvas& picture = *copy.Picture;
    // Clipping to both canvases may leave an empty rectangle, in which case no pixels are copied
    // but the source area is still painted.
    const QRect area = copy.ClientRect & QRect(0, 0, view.Width(), view.Height()) &
                       QRect(0, 0, picture.Width(), picture.Height());
    if (&picture != &view && !area.isEmpty()) CopySameRect(view.Image(), picture, area);
    // The source shape lies over the view; the picture keeps the background in its place.
    const QRect& source = copy.SourceRect;
    // A default QRect is not valid, so a caller without a source shape gets no white patch. The
    // far corner passed is left + width + 1: left 10 and width 20 give 31.
    if (source.isValid()) {
        picture.SetBrushColor(White);
        picture.FillRect(source.left(), source.top(), source.left() + source.width() + 1,
                         source.top() + source.height() + 1);
    }
}

int DrawCoordinateSystem(Canvas& view, TrajectoryView& v, int impactParamFm, int circleRadiusFm,
                         int penWidth, PictureCopy copy) {
    const int w = view.Width();
    const int h = view.Height();
    const auto px = [&view](int logical) { return view.Px(logical); };
    v.OriginXPx = w / 2;
    v.Ratio = view.DevicePixelRatio();
    v.SpriteShown = false;
    v.LastAngleText.clear();

    FillWith(view, White);

    v.PixelsPerFm = h / v.ZoomRange;
    v.OriginYPx = RoundPx(v.ZoomRange / 2 * v.PixelsPerFm);
    const int sourceTop = SourceTopPx(LogicalOriginYPx(v), impactParamFm, LogicalPixelsPerFm(v));
    v.CircleRadiusFm = circleRadiusFm;
    if (w > 0 && h > 0) {
        const double ppf = v.PixelsPerFm;
        const int ox = v.OriginXPx;
        const int oy = v.OriginYPx;

        view.SetBrushColor(Purple);
        view.Ellipse(ox - px(3), oy - px(3), ox + px(3), oy + px(3));

        view.SetPenColor(Grey);
        view.SetFontName(QStringLiteral("Arial"));
        view.SetFontSize(8);
        view.SetFontBold(true);
        view.SetFontColor(GrayText);
        // Labels stand on the white view without a box of their own.
        view.SetBrushStyle(BrushStyle::Clear);
        // The axes stand in from the edges by margins that hold the labels (larger ones in the
        // presentation mode, TextPx).
        const auto tx = [&view](int logical) { return view.TextPx(logical); };
        const int axisX = tx(30), axisY = h - tx(30);
        Line(view, axisX, 0, axisX, h);
        Line(view, 0, axisY, w, axisY);

        const int tick = TickStepFm(v.ZoomRange);
        const int n = LabelStep(v.ZoomRange);
        const double tickPx = tick * ppf;
        const bool presenting = platform::Presentation::On();
        // The documented counts of ticks stop short of the edges at some zooms and sizes: the
        // ticks run on at their spacing to the edges of the view (a label reaches 5 pixels above
        // its tick and about 30 to the right of it), and no further, which also bounds the loops
        // of a flat view.
        const long long rows = RoundPx(6 * v.ZoomRange / 1600);
        // Taken only where the spacing is a pixel or more: a quotient made an integer must be
        // finite and within range.
        const bool rowsToEdges = tickPx >= 1;
        const long long top =
            rowsToEdges ? static_cast<long long>(std::ceil((-px(20) - oy) / tickPx)) : 0;
        const long long bottom =
            rowsToEdges ? static_cast<long long>(std::floor((h + px(5) - oy) / tickPx)) : 0;
        const long long firstRow = rowsToEdges ? std::min(-rows - 1, top) : -rows - 1;
        const long long lastRow = rowsToEdges ? std::max(rows + 1, bottom) : rows + 1;
        const auto rowY = [&](long long k) {
            return RoundPx(static_cast<double>(k) * tickPx) + oy;
        };
        // For a class the numbers stand a clear gap apart: where they would crowd, every
        // second (fourth ...) labelled tick keeps its number and its long tick.
        const int rowGap = ClearGapPx(view, 1);
        const long long rowSpan =
            presenting ? SpanFor(n * tickPx, view.Px(SourceShapeHeight / 2 + 2) +
                                                 view.TextInk(QStringLiteral("0")).height() +
                                                 rowGap + view.DevicePenWidth())
                       : 1;
        std::vector<TickLabel> rowLabels;
        for (long long k = firstRow; k <= lastRow; ++k) {
            const int y = rowY(k);
            if (y < -px(20) || y > h + px(5) || k % (n * rowSpan) != 0) continue;
            if (auto label = VerticalTickLabel(view, k, y, axisY, QString::number(-k * tick)))
                rowLabels.push_back(*label);
        }
        rowLabels = KeepApart(rowLabels, rowGap, presenting);
        auto nextRowLabel = rowLabels.cbegin();
        for (long long k = firstRow; k <= lastRow; ++k) {
            const int y = rowY(k);
            if (y < -px(20) || y > h + px(5)) continue;
            const bool labelled = k % (n * rowSpan) == 0;
            Line(view, axisX, y, labelled ? tx(20) : tx(25), y);
            if (nextRowLabel != rowLabels.cend() && nextRowLabel->Tick == k) {
                view.TextOut(nextRowLabel->At.x(), nextRowLabel->At.y(), nextRowLabel->Text);
                ++nextRowLabel;
            }
        }

        // Ticks closer than a pixel would only blacken the axis: the documented count then.
        const long long columns =
            platform::RoundHalfEven(w * (v.ZoomRange / 1600) / 2 / tick / ppf);
        const bool toEdges = tickPx >= 1;
        const long long first =
            toEdges ? static_cast<long long>(std::ceil((-px(TickMarginPx) - w / 2) / tickPx))
                    : -columns - 3;
        const long long last =
            toEdges ? static_cast<long long>(std::floor((w + px(TickMarginPx) - w / 2) / tickPx))
                    : columns + 3;
        const auto columnX = [&](long long k) { return w / 2 + RoundPx(tickPx * k); };
        const int columnGap = ClearGapPx(view, 2);
        long long columnSpan = 1;
        if (presenting && toEdges) {
            // The widest numbers are those at the ends of the axis that shows.
            const long long leftmost = static_cast<long long>(std::ceil((axisX - w / 2) / tickPx));
            const long long rightmost = static_cast<long long>(std::floor((w - w / 2) / tickPx));
            const int widest =
                std::max(view.TextInk(QString::number(leftmost * tick)).width(),
                         view.TextInk(QString::number(rightmost * tick)).width());
            columnSpan = SpanFor(n * tickPx, widest + columnGap + 2);
        }
        std::vector<TickLabel> columnLabels;
        for (long long k = first; k <= last; ++k) {
            if (k % (n * columnSpan) != 0) continue;
            if (auto label =
                    HorizontalTickLabel(view, k, columnX(k), axisX, QString::number(k * tick)))
                columnLabels.push_back(*label);
        }
        columnLabels = KeepApart(columnLabels, columnGap, presenting);
        auto nextColumnLabel = columnLabels.cbegin();
        for (long long k = first; k <= last; ++k) {
            const int x = columnX(k);
            const bool labelled = k % (n * columnSpan) == 0;
            Line(view, x, axisY, x, labelled ? h - tx(20) : h - tx(25));
            if (nextColumnLabel != columnLabels.cend() && nextColumnLabel->Tick == k) {
                view.TextOut(nextColumnLabel->At.x(), nextColumnLabel->At.y(),
                             nextColumnLabel->Text);
                ++nextColumnLabel;
            }
        }

        view.SetPenMode(PenMode::Mask);
        view.SetPenStyle(PenStyle::Dot);
        view.SetPenColor(Purple);
        const int r = RoundPx(ppf * v.CircleRadiusFm);
        view.Ellipse(w / 2 - r, oy - r, w / 2 + r, oy + r);
    }

    copy.SourceRect.moveTop(sourceTop);
    CopyViewToPicture(view, copy);
    view.SetPenWidth(penWidth);
    return sourceTop;
}

// Needs the current scale and origin; a pixel kept from an earlier zoom would start the next line
// in the wrong place.
void PlaceParticle(TrajectoryView& v) {
    const QPoint at = ParticlePixel(v);
    v.LastXPx = at.x();
    v.LastYPx = at.y();
}

void BeginSingleRun(TrajectoryView& v, int impactParamFm, double energyMeV, int chargeZ) {
    v.Trajectory = StartSingleRun(impactParamFm, energyMeV, chargeZ, v.ZoomRange);
    PlaceParticle(v);
    // Fixed for the run: redrawing the coordinate system at another zoom does not change it.
    v.StepsPerTick = StepsPerTickFor(v.ZoomRange);
    v.TrajectoryRunning = true;
}

bool RunStep(Canvas& view, TrajectoryView& v, TrajectoryPen pen, const PictureCopy& copy) {
    platform::CleanVectorState();
    view.MoveTo(v.LastXPx, v.LastYPx);
    SetLinePen(view, pen);
    RemoveSprite(view, v);
    for (int k = 0; k < v.StepsPerTick; ++k)
        StepTrajectory(v.Trajectory);
    const QPoint now = ParticlePixel(v);
    v.LastXPx = now.x();
    v.LastYPx = now.y();
    if (Inside(view, now)) {
        view.LineTo(now.x(), now.y());
        v.SpriteRect = QRect(now.x() - view.Px(2), now.y() - view.Px(2), view.Px(6), view.Px(6));
        XorSprite(view, v.SpriteRect);
        v.SpriteShown = true;
    }
    ReplaceAngleText(view, v,
                     QStringLiteral("scattering angle: ") +
                         QString::fromStdString(PositionAngleText(v.Trajectory)) +
                         QStringLiteral("° "));
    if (!TrajectoryFinished(v.Trajectory, v.ZoomRange)) return false;

    v.TrajectoryRunning = false;
    ReplaceAngleText(view, v,
                     QStringLiteral("scattering angle from formla: ") +
                         QString::fromStdString(FormulaAngleText(v.Trajectory)) +
                         QStringLiteral("° "));
    CopyViewToPicture(view, copy);
    return true;
}

QRegion RunStepArea(const Canvas& view, const TrajectoryView& before, const TrajectoryView& after,
                    int penWidth) {
    QRegion area = LineArea({before.LastXPx, before.LastYPx}, {after.LastXPx, after.LastYPx},
                            std::max(1, view.Px(penWidth)));
    for (const TrajectoryView* v : {&before, &after}) {
        if (v->SpriteShown) area += v->SpriteRect;
        if (!v->LastAngleText.isEmpty())
            area += QRect(AngleTextAt(view),
                          view.TextExtent(v->LastAngleText));
    }
    return area & QRect(0, 0, view.Width(), view.Height());
}

void RemoveSprite(Canvas& view, TrajectoryView& v) {
    // Makes a repeated call harmless: a second XOR would bring the image back.
    if (!v.SpriteShown) return;
    XorSprite(view, v.SpriteRect);
    v.SpriteShown = false;
}

void DrawAutomaticFamily(Canvas& view, TrajectoryView& v, double energyMeV, int chargeZ,
                         TrajectoryPen pen,
                         const std::function<void(int impactParamFm)>& beforeTrajectory,
                         const PictureCopy& copy) {
    platform::CleanVectorState();
    AngleText(view, v.LastAngleText, White);
    v.LastAngleText.clear();
    for (int i = -10; i <= 10; ++i) {
        const int b = FamilyImpactParamFm(v.ZoomRange, i);
        if (beforeTrajectory) beforeTrajectory(b);
        v.Trajectory = StartAutomaticRun(b, energyMeV, chargeZ, v.ZoomRange);
        int steps = 0;
        QPoint at = ParticlePixel(v);
        do {
            if (Inside(view, at)) view.MoveTo(at.x(), at.y());
            SetLinePen(view, pen);
            StepTrajectory(v.Trajectory);
            at = ParticlePixel(v);
            if (Inside(view, at)) view.LineTo(at.x(), at.y());
        } while (!TrajectoryFinished(v.Trajectory, v.ZoomRange) && ++steps < MaxFamilySteps);
    }
    CopyViewToPicture(view, copy);
}

void ChangeCircle(Canvas& view, TrajectoryView& v, int circleRadiusFm) {
    const int cx = view.Width() / 2;
    const int oy = v.OriginYPx;
    // Uses the old radius, so it must come before CircleRadiusFm is replaced, and the scale must
    // still be the one the circle was drawn with.
    int r = RoundPx(v.PixelsPerFm * v.CircleRadiusFm);
    view.SetBrushStyle(BrushStyle::Clear);
    // The pen colour serves as the record of who drew last: yellow means this method did, and the
    // same XOR circle removes itself.
    if (view.PenColor() != Yellow) {
        // The circle was drawn by the coordinate system, or lines were drawn since.
        view.SetPenMode(PenMode::Copy);
        view.SetPenColor(White);
    } else {
        view.SetPenMode(PenMode::Xor);
    }
    view.Ellipse(cx - r, oy - r, cx + r, oy + r);

    v.CircleRadiusFm = circleRadiusFm;
    r = RoundPx(v.PixelsPerFm * v.CircleRadiusFm);
    view.SetPenMode(PenMode::Xor);
    view.SetPenStyle(PenStyle::Dot);
    view.SetPenColor(Yellow);
    view.SetPenWidth(1);
    view.Ellipse(cx - r, oy - r, cx + r, oy + r);
    // The yellow colour stays for the next call to recognise, while the mode returns to Copy so
    // that later lines are not drawn in XOR.
    view.SetPenMode(PenMode::Copy);
}

} // namespace kestavo
