// LogGraph: the hits per degree on a logarithmic count axis, with the Coulomb curve
// 1/sin^4(theta/2) and the reference measurements of Geiger and Marsden.
#include "kestavo/paint/LogGraph.h"

#include "kestavo/core/PlotScales.h"
#include "kestavo/paint/PaintTools.h"
#include "Fonts.h"
#include "Presentation.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace kestavo {

using namespace kestavo_paint;

namespace {

// A block of `side` x `side` black logical pixels (side odd) centred on the device pixel (x, y):
// at a ratio, the blocks of the logical pixels around the one that holds it.
void MarkBlock(Canvas& c, int x, int y, int side) {
    const int left = x - c.Px(side / 2), top = y - c.Px(side / 2);
    FillBlock(c, left, top, left + c.Px(side), top + c.Px(side), Black);
}

// The reference points and the legend's mark: 3 pixels, for a class a third of the capitals.
int MarkPixels() {
    if (!platform::Presentation::On()) return 3;
    const int side = static_cast<int>(std::lround(platform::Presentation::MinCapitalPixels() / 3));
    return std::max(3, side | 1);
}

// The graph's margins in the presentation mode, logical pixels left and right and device
// pixels below, and every how many degrees an angle has its number.
struct GrownMargins {
    int left = 50;
    int right = 10;
    int bottom = 30;
    int every = 30;
    int titleBottom = 0; // logical row below "Sum of Hits"
};

constexpr int kGap = 4;

GrownMargins MarginsFor(Canvas& c) {
    const double ratio = c.DevicePixelRatio();
    const auto logical = [ratio](int device) { return int(std::ceil(device / ratio)); };
    c.SetFontName(QStringLiteral("MS Sans Serif"));
    c.SetFontSize(8);
    const int decades = logical(c.TextInk(QStringLiteral("10^10")).width());
    const QRect angle = c.TextInk(QStringLiteral("180°"));
    c.SetFontName(QStringLiteral("Symbol"));
    const QRect thetaInk = c.TextInk(QStringLiteral("|J|"));
    const int theta = logical(thetaInk.width());
    c.SetFontName(QStringLiteral("Arial"));
    const int title = logical(c.TextInk(QStringLiteral("Sum of Hits")).height());
    c.SetFontName(QStringLiteral("MS Sans Serif"));
    GrownMargins m;
    m.titleBottom = kGap + title;
    m.left = decades + 2 * kGap + platform::Presentation::LineWidth();
    m.right = logical(angle.width()) / 2 + 3 * kGap + theta;
    m.bottom = std::max(angle.height(), thetaInk.height()) + c.Px(5 + 2 * kGap);
    const int ppd = std::max(1, (c.LogicalWidth() - m.left - m.right) / 180);
    m.every = 30;
    while (m.every < 180 && m.every * ppd < logical(angle.width()) + 2 * kGap)
        m.every = m.every == 30 ? 60 : m.every == 60 ? 90 : 180;
    return m;
}

// The axes with their numbers and names, clear of each other, for a class.
void PaintGrownAxes(Canvas& c, const GrownMargins& m, int ph, int ppd) {
    const auto px = [&c](double logical) { return c.Px(logical); };
    const int cw = c.Width();
    const int gap = px(kGap);
    const int axis = px(m.left);
    // Letters only: a label's cell would reach over the axes.
    c.SetBrushStyle(BrushStyle::Clear);
    for (int theta = 0; theta <= 180; theta += m.every) {
        const int at = px(theta * ppd + m.left);
        Line(c, at, ph, at, ph + px(5));
        const QString label = QString::number(theta) + QStringLiteral("°");
        const QRect ink = c.TextInk(label);
        const int inkLeft = std::max(gap, at - ink.width() / 2);
        c.TextOut(inkLeft - ink.left(), ph + px(5) + gap - ink.top(), label);
    }
    Line(c, axis, ph, cw, ph);
    Line(c, cw, ph, cw - px(5), ph + px(5));
    Line(c, cw, ph, cw - px(5), ph - px(5));
    Line(c, axis, ph + px(5), axis, 0);
    Line(c, axis, 0, axis + px(5), px(5));
    Line(c, axis, 0, axis - px(5), px(5));

    c.SetFontName(QStringLiteral("Symbol"));
    const QRect theta = c.TextInk(QStringLiteral("|J|"));
    c.TextOut(cw - gap - theta.width() - theta.left(), ph + px(5) + gap - theta.top(),
              QStringLiteral("|J|"));
    c.SetFontName(QStringLiteral("Arial"));
    const QRect title = c.TextInk(QStringLiteral("Sum of Hits"));
    c.TextOut(axis + px(5) + gap - title.left(), gap - title.top(), QStringLiteral("Sum of Hits"));
    c.SetBrushStyle(BrushStyle::Solid);
}

// How much larger than its usual 16 pixels the formula's text is for a class.
double FormulaScale() {
    if (!platform::Presentation::On()) return 1.0;
    return std::max(1.0, platform::Presentation::TextPixelSize(QStringLiteral("Arial"), false) / 16.0);
}

// Where the legend, its mark and the formula stand for a class, in logical pixels: the legend at
// the right below the title, the mark left of its first line, the formula above the angle axis
// from the column of 100 degrees (moved in where it would pass the right edge), below the legend.
struct GrownPlaces {
    QRect legend;
    QRect mark;
    QRect formula;
    QLine pointer;
};

GrownPlaces PlacesFor(const GrownMargins& m, int width, int baseline, int ppd, QSize formula) {
    GrownPlaces p;
    const QSize legend = GraphLegendSize();
    p.legend = QRect(width - kGap - legend.width(), m.titleBottom + 2 * kGap, legend.width(),
                     legend.height());
    const QFontMetrics metrics(GraphLegendFont());
    const int side = MarkPixels();
    const int middle = p.legend.top() + metrics.ascent() - metrics.xHeight() / 2;
    p.mark = QRect(p.legend.left() - kGap - side, middle - side / 2, side, side);
    const double s = FormulaScale();
    const auto scaled = [s](int usual) { return static_cast<int>(std::lround(usual * s)); };
    const int left = std::min(100 * ppd + m.left, width - kGap - formula.width());
    const int top = std::max(p.legend.bottom() + 1 + 2 * kGap, baseline - scaled(130));
    p.formula = QRect(QPoint(left, top), formula);
    p.pointer = QLine(left - scaled(2), top + scaled(30), left - scaled(32), top + scaled(60));
    return p;
}

// The device pixels of a rectangle of logical pixels.
QRect DeviceRect(const Canvas& c, const QRect& logical) {
    return QRect(QPoint(c.Px(logical.left()), c.Px(logical.top())),
                 QPoint(c.Px(logical.right() + 1) - 1, c.Px(logical.bottom() + 1) - 1));
}

// A grid line from `from` to `to` in row y that leaves out the places kept clear for the legend
// and the formula.
void GridLineAround(Canvas& c, int from, int to, int y, const std::vector<QRect>& clear) {
    std::vector<std::pair<int, int>> gaps;
    const int thick = c.DevicePenWidth();
    for (const QRect& r : clear)
        if (y + thick - 1 >= r.top() && y <= r.bottom()) gaps.emplace_back(r.left(), r.right() + 1);
    std::sort(gaps.begin(), gaps.end());
    int x = from;
    for (const auto& [start, end] : gaps) {
        if (start > x) Line(c, x, y, std::min(start, to), y);
        x = std::max(x, end);
    }
    if (x < to) Line(c, x, y, to, y);
}

} // namespace

QFont GraphLegendFont() {
    constexpr int usual = 12;
    const int pixels =
        platform::Presentation::On()
            ? std::max(usual, platform::Presentation::TextPixelSize(QStringLiteral("Arial"), true))
            : usual;
    return platform::MakePixelFont(QStringLiteral("Arial"), pixels, true);
}

QSize GraphLegendSize() {
    if (!platform::Presentation::On()) return {GraphLegendWidth, GraphLegendHeight};
    const QFont font = GraphLegendFont();
    const double grown = font.pixelSize() / 12.0;
    const int width = static_cast<int>(std::ceil(GraphLegendWidth * grown));
    const QRect lines = QFontMetrics(font).boundingRect(
        QRect(0, 0, width, 100000), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
        GraphLegendText);
    // As wide as its widest line, so the mark stands beside the text; the lines break as in the
    // usual box.
    return {std::min(width, lines.width() + 2), lines.height() + 1};
}

int GraphWindowWidth(double ratio) {
    constexpr int usual = 260;
    if (!platform::Presentation::On()) return usual;
    Canvas probe(1, 1, ratio);
    probe.SetPenWidth(1);
    const GrownMargins m = MarginsFor(probe);
    probe.SetFontName(QStringLiteral("Arial"));
    const int title = int(std::ceil(probe.TextInk(QStringLiteral("Sum of Hits")).width() / ratio));
    // Room for a degree a pixel, the title beside the arrow, the legend with its mark, and the
    // formula with its pointer right of the count axis; the frame is about 10.
    const double s = FormulaScale();
    const int formula = static_cast<int>(std::ceil(ShownFormulaImage(ratio).deviceIndependentSize().width()));
    return std::max({usual, m.left + 180 + m.right + 10, m.left + 5 + 2 * kGap + title + 10,
                     m.left + 2 * kGap + MarkPixels() + kGap + GraphLegendSize().width() + kGap + 10,
                     m.left + static_cast<int>(std::lround(34 * s)) + formula + kGap + 10});
}

void PrepareGraphCanvas(Canvas& graph) {
    graph.SetFontName(QStringLiteral("MS Sans Serif"));
    graph.SetFontSize(8);
    graph.SetFontBold(false);
    graph.SetFontColor(Grey);
}

GraphLayout PaintLogGraph(Canvas& c, const HitCounts& table, std::int32_t maxHitAngle,
                          int minPlotAngle) {
    // CW and CH are the picture's device pixels and the degree's columns the documented ones
    // times the ratio; the fixed offsets of the layout are logical and scaled, so the graph has
    // its look at every ratio, only finer.
    const auto px = [&c](double logical) { return c.Px(logical); };
    const double ratio = c.DevicePixelRatio();
    const int cw = c.Width();
    const int ch = c.Height();
    GraphLayout layout;
    layout.LegendLeft = c.LogicalWidth() - GraphLegendWidth - 3;

    FillWith(c, White);

    // For a class the margins grow with the labels: the decade numbers left of the count axis,
    // the angle numbers below the angle axis, "|θ|" right of the last one.
    const bool large = platform::Presentation::On();
    const int gap = px(4);
    const GrownMargins grown = large ? MarginsFor(c) : GrownMargins{};
    const int left = grown.left;
    const int ppd = large ? std::max(1, (c.LogicalWidth() - left - grown.right) / 180)
                          : PixelsPerDegree(c.LogicalWidth());
    if (maxHitAngle < minPlotAngle) maxHitAngle = minPlotAngle;
    layout.MaxHitAngle = maxHitAngle;
    if (cw <= 0 || ch <= 0) return layout;
    const int ph = large ? ch - grown.bottom : ch - px(30); // the baseline, the row of the angle axis
    layout.Legend = QRect(layout.LegendLeft, GraphLegendTop, GraphLegendWidth, GraphLegendHeight);
    layout.Formula = QRect(100 * ppd + left, c.LogicalHeight() - 160, FormulaWidth, FormulaHeight);
    // For a class the legend and the formula keep their places clear of the grid.
    const QImage formula = ShownFormulaImage(ratio);
    GrownPlaces places;
    std::vector<QRect> clear;
    if (large) {
        const QSizeF size = formula.deviceIndependentSize();
        places = PlacesFor(grown, c.LogicalWidth(), static_cast<int>(ph / ratio), ppd,
                           QSize(static_cast<int>(std::ceil(size.width())),
                                 static_cast<int>(std::ceil(size.height()))));
        layout.LegendLeft = places.legend.left();
        layout.Legend = places.legend;
        layout.Formula = places.formula;
        clear.push_back(DeviceRect(c, places.legend.united(places.mark).adjusted(-kGap, -kGap, kGap, kGap)));
        clear.push_back(DeviceRect(c, places.formula));
    }
    // The column of angle theta, and the one `offset` logical pixels beside it.
    const auto x = [&](int thetaDeg, int offset = 0) {
        return px(thetaDeg * ppd + left + offset);
    };

    const bool hasData = table[maxHitAngle] >= 2;
    const double pairCount =
        hasData ? static_cast<double>(table.PairSum(maxHitAngle)) : EmptyGraphCount;
    const int n = LogDecades(pairCount);
    const int shift = LogShift(ph, n);
    const double decadeLog = n * std::log(10.0);
    const auto rowOf = [&](double value) {
        return ph - RoundPx(ph * std::log(value) / decadeLog) - shift;
    };

    // Decade grid.
    c.SetFontSize(8);
    c.SetFontColor(Grey);
    c.SetPenStyle(PenStyle::Dot);
    c.SetPenColor(Silver);
    for (int k = 0; k <= n; ++k) {
        const int y = RoundPx(ph - ph * static_cast<double>(k) / n) - shift;
        QString label = QStringLiteral("10^") + QString::number(k);
        if (k <= 4) label = QString::number(static_cast<int>(std::pow(10, k)));
        if (large) {
            // Right of the axis only, the numbers left of it, each centred on its line.
            GridLineAround(c, px(left) + c.DevicePenWidth(), cw, y, clear);
            const QRect ink = c.TextInk(label);
            // The top line's number would stand above the picture: the arrow marks it.
            const int top = y - ink.height() / 2;
            if (top < gap) continue;
            c.SetBrushStyle(BrushStyle::Clear);
            c.TextOut(px(left) - gap - c.DevicePenWidth() - ink.width() - ink.left(), top - ink.top(),
                      label);
            c.SetBrushStyle(BrushStyle::Solid);
            continue;
        }
        Line(c, px(4), y, cw, y);
        c.TextOut(0, y - px(5), label);
    }

    c.SetPenStyle(PenStyle::Solid);
    if (hasData) {
        c.SetPenColor(Blue);
        for (int theta = minPlotAngle; theta <= 180; ++theta) {
            const std::int64_t s = table.PairSum(theta);
            if (s <= 0) continue;
            Line(c, x(theta), ph, x(theta),
                 TruncPx(ph - ph * std::log(static_cast<double>(s)) / decadeLog) - shift);
        }
    }

    // The theory curve through the pair count at the first angle, two pixels wide; points at or
    // below the axis are left out.
    const double amplitude = CoulombCurveAmplitude(hasData, pairCount, minPlotAngle);
    const auto curveRow = [&](int theta) { return rowOf(CoulombCurveValue(amplitude, theta)); };
    c.SetPenColor(Red);
    for (int pass = 0; pass < 2; ++pass) {
        c.MoveTo(x(minPlotAngle, -pass), curveRow(minPlotAngle));
        for (int theta = minPlotAngle; theta <= 180; ++theta) {
            const int y = curveRow(theta);
            if (y <= ph) c.LineTo(x(theta, 1 - pass), y);
        }
    }

    // The reference points, scaled onto the curve taken at exactly 15 degrees.
    const double scale = ReferenceScale(amplitude);
    for (std::size_t k = 0; k < GMCounts.size(); ++k) {
        const int y = rowOf(scale * GMCounts[k]);
        if (y <= ph) MarkBlock(c, TruncPx(ppd * ratio * GMAngles[k]) + px(left + 1), y, MarkPixels());
    }

    c.SetPenColor(Grey);
    if (large) {
        PaintGrownAxes(c, grown, ph, ppd);
    } else {
    for (int j = 0; j <= 6; ++j) {
        const int theta = 30 * j;
        Line(c, x(theta), ph, x(theta), ch - px(25));
        c.TextOut(x(theta, -5), ch - px(24), QString::number(theta) + QStringLiteral("°"));
    }
    Line(c, px(50), ph, cw, ph);
    Line(c, cw, ph, cw - px(5), ch - px(25));
    Line(c, cw, ph, cw - px(5), ch - px(35));
    Line(c, px(50), ch - px(20), px(50), 0);
    Line(c, px(50), 0, px(55), px(5));
    Line(c, px(50), 0, px(45), px(5));

    c.SetFontName(QStringLiteral("Symbol"));
    c.TextOut(cw - px(20), ch - px(50), QStringLiteral("|J|"));
    c.SetFontName(QStringLiteral("Arial"));
    c.TextOut(px(55), 0, QStringLiteral("Sum of Hits"));
    }

    if (large) {
        c.Draw(px(places.formula.left()), px(places.formula.top()), formula, White);
        c.SetPenColor(Red);
        Line(c, px(places.pointer.x1()), px(places.pointer.y1()), px(places.pointer.x2()),
             px(places.pointer.y2()));
        const QRect mark = DeviceRect(c, places.mark);
        FillBlock(c, mark.left(), mark.top(), mark.right() + 1, mark.bottom() + 1, Black);
        c.SetFontColor(Grey);
        return layout;
    }
    c.Draw(px(100 * ppd + left), ch - px(160), formula, White);
    c.SetPenColor(Red);
    Line(c, px(100 * ppd + left - 2), ch - px(130), px(100 * ppd + left - 32), ch - px(100));

    // The legend's block, left of Label1 at rows 6 to 8 below its top.
    FillBlock(c, px(layout.LegendLeft - 3), px(GraphLegendTop + 6), px(layout.LegendLeft),
              px(GraphLegendTop + 9), Black);
    c.SetFontColor(Grey);
    return layout;
}

namespace {

// A white picture of `width` x `height` logical pixels carrying `ratio`.
QImage WhitePicture(int width, int height, double ratio) {
    QImage picture(platform::ToDevicePixels(width, ratio), platform::ToDevicePixels(height, ratio),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(White);
    return picture;
}

// The formula's aliased red pen of `stroke` logical pixels, no brush; returns the red.
QColor UseFormulaPen(QPainter& painter, int stroke) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QColor red = QColor::fromRgb(Red);
    painter.setPen(QPen(red, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    return red;
}

// The formula picture drawn at `ratio`: a painter on an image that carries the ratio works in
// the picture's logical 105 x 60 pixels, so strokes and letters come out finer, not larger.
QImage DrawFormula(double ratio) {
    QImage picture = WhitePicture(FormulaWidth, FormulaHeight, ratio);
    QPainter painter(&picture);
    const QColor red = UseFormulaPen(painter, 2);

    // The proportionality sign: from the upper right down through the crossing, round the
    // closed loop on the left, and out to the lower right.
    QPainterPath sign;
    sign.moveTo(24, 24);
    sign.cubicTo(16, 24, 12, 36, 7, 36);
    sign.cubicTo(2, 36, 2, 24, 7, 24);
    sign.cubicTo(12, 24, 16, 36, 24, 36);
    painter.drawPath(sign);

    // The fraction bar and its numerator.
    painter.setPen(QPen(red, 1));
    painter.fillRect(32, 29, 70, 2, red);
    QFont font = platform::MakePixelFont(QStringLiteral("Arial"), 16);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.drawText(QRect(32, 5, 70, 22), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("1"));

    // The denominator: "sin", a raised 4, "(θ/2)".
    const QFontMetrics metrics(font);
    QFont small = platform::MakePixelFont(QStringLiteral("Arial"), 11);
    small.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics smallMetrics(small);
    const QString sinText = QStringLiteral("sin");
    const QString argument = QStringLiteral("(θ/2)");
    const int total = metrics.horizontalAdvance(sinText) + smallMetrics.horizontalAdvance("4") +
                      metrics.horizontalAdvance(argument);
    int left = 32 + (70 - total) / 2;
    const int baseline = 33 + metrics.ascent();
    painter.drawText(left, baseline, sinText);
    left += metrics.horizontalAdvance(sinText);
    painter.setFont(small);
    painter.drawText(left, baseline - metrics.ascent() / 2, QStringLiteral("4"));
    left += smallMetrics.horizontalAdvance(QStringLiteral("4"));
    painter.setFont(font);
    painter.drawText(left, baseline, argument);
    painter.end();
    return picture;
}

// The formula for a class: every letter, the raised 4 too, at the pictures' text size `pixels`,
// the strokes in proportion and at least 3 pixels wide; the 4 stays clear of the fraction bar.
QImage DrawLargeFormula(double ratio, int pixels) {
    const double s = pixels / 16.0;
    const auto scaled = [s](double usual) { return static_cast<int>(std::lround(usual * s)); };
    QFont font = platform::MakePixelFont(QStringLiteral("Arial"), pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QString sinText = QStringLiteral("sin");
    const QString four = QStringLiteral("4");
    const QString argument = QStringLiteral("(θ/2)");
    const int gap = std::max(2, scaled(2));
    const int stroke = std::max(platform::Presentation::LineWidth(), scaled(2));
    const int total = metrics.horizontalAdvance(sinText) + metrics.horizontalAdvance(four) +
                      metrics.horizontalAdvance(argument);
    const int barLeft = scaled(32);
    const int barWidth = std::max(scaled(70), total + 2 * gap);
    const int numeratorTop = gap;
    const int barTop = numeratorTop + metrics.ascent() + gap;
    const int fourBaseline = barTop + stroke + gap + metrics.capHeight();
    const int baseline = fourBaseline + static_cast<int>(std::lround(metrics.capHeight() * 0.45));
    const int width = barLeft + barWidth + scaled(3);
    const int height = baseline + metrics.descent() + gap;

    QImage picture = WhitePicture(width, height, ratio);
    QPainter painter(&picture);
    const QColor red = UseFormulaPen(painter, stroke);
    // The proportionality sign of the usual picture, centred on the bar.
    const double middle = barTop + stroke / 2.0;
    const auto at = [&](double x, double y) { return QPointF(x * s, middle + (y - 30) * s); };
    QPainterPath sign;
    sign.moveTo(at(24, 24));
    sign.cubicTo(at(16, 24), at(12, 36), at(7, 36));
    sign.cubicTo(at(2, 36), at(2, 24), at(7, 24));
    sign.cubicTo(at(12, 24), at(16, 36), at(24, 36));
    painter.drawPath(sign);

    painter.fillRect(barLeft, barTop, barWidth, stroke, red);
    painter.setPen(QPen(red, 1));
    painter.setFont(font);
    painter.drawText(QRect(barLeft, numeratorTop, barWidth, metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("1"));
    int left = barLeft + (barWidth - total) / 2;
    painter.drawText(left, baseline, sinText);
    left += metrics.horizontalAdvance(sinText);
    painter.drawText(left, fourBaseline, four);
    left += metrics.horizontalAdvance(four);
    painter.drawText(left, baseline, argument);
    painter.end();
    return picture;
}

} // namespace

QImage ShownFormulaImage(double ratio) {
    if (!platform::Presentation::On()) return FormulaImage(ratio);
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1.0;
    const int pixels = std::max(16, platform::Presentation::TextPixelSize(QStringLiteral("Arial"), false));
    // Drawn on the one user-interface thread; the last ratio and size asked are kept.
    static QImage last;
    static int lastPixels = 0;
    if (last.isNull() || last.devicePixelRatio() != ratio || lastPixels != pixels) {
        last = DrawLargeFormula(ratio, pixels);
        lastPixels = pixels;
    }
    return last;
}

const QImage& FormulaImage() {
    static const QImage image = DrawFormula(1.0);
    return image;
}

QImage FormulaImage(double ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio) || ratio == 1.0) return FormulaImage();
    // The pictures are drawn on the one user-interface thread; the last ratio asked is kept.
    static QImage last;
    if (last.isNull() || last.devicePixelRatio() != ratio) last = DrawFormula(ratio);
    return last;
}

} // namespace kestavo
