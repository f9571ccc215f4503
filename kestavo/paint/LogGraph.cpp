// LogGraph: the hits per degree on a logarithmic count axis, with the Coulomb curve
// 1/sin^4(theta/2) and the reference measurements of Geiger and Marsden.
#include "kestavo/paint/LogGraph.h"

#include "kestavo/core/PlotScales.h"
#include "kestavo/paint/PaintTools.h"
#include "platform/Fonts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace kestavo_paint;

namespace {

// 7.5 degrees in radians, half the angle at which the reference points meet the curve.
constexpr double HalfOfFifteenDegRad = 0.13089969389957471828;

double SinToTheFourth(double angleRad) {
    const double s = std::sin(angleRad);
    return s * s * s * s;
}

void Block3x3(Canvas& c, int left, int top, QRgb color) {
    for (int y = top; y < top + 3; ++y)
        for (int x = left; x < left + 3; ++x)
            c.SetPixel(x, y, color);
}

} // namespace

void PrepareGraphCanvas(Canvas& graph) {
    graph.SetFontName(QStringLiteral("MS Sans Serif"));
    graph.SetFontSize(8);
    graph.SetFontBold(false);
    graph.SetFontColor(Grey);
}

GraphLayout PaintLogGraph(Canvas& c, const HitCounts& table, std::int32_t& maxHitAngle,
                          int minPlotAngle) {
    const int cw = c.Width();
    const int ch = c.Height();
    GraphLayout layout;
    layout.LegendLeft = cw - GraphLegendWidth - 3;

    FillWith(c, White);

    const int ppd = PixelsPerDegree(cw);
    if (maxHitAngle < minPlotAngle) maxHitAngle = minPlotAngle;
    if (cw <= 0 || ch <= 0) return layout;
    const int ph = ch - 30;
    const auto x = [ppd](int thetaDeg) { return thetaDeg * ppd + 50; };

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
        Line(c, 4, y, cw, y);
        QString label = QStringLiteral("10^") + QString::number(k);
        if (k <= 4) label = QString::number(static_cast<int>(std::pow(10, k)));
        c.TextOut(0, y - 5, label);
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
    const double degToRad = std::numbers::pi / 180;
    const double amplitude = hasData
                                 ? pairCount * SinToTheFourth((minPlotAngle + 0.4) * degToRad / 2)
                                 : EmptyGraphCount * SinToTheFourth(minPlotAngle * degToRad / 2);
    const auto curveRow = [&](int theta) {
        return rowOf(amplitude / SinToTheFourth((theta + 0.4) * degToRad / 2));
    };
    c.SetPenColor(Red);
    for (int pass = 0; pass < 2; ++pass) {
        c.MoveTo(x(minPlotAngle) - pass, curveRow(minPlotAngle));
        for (int theta = minPlotAngle; theta <= 180; ++theta) {
            const int y = curveRow(theta);
            if (y < ch - 29) c.LineTo(x(theta) + 1 - pass, y);
        }
    }

    // The reference points, scaled onto the curve taken at exactly 15 degrees.
    const double scale = amplitude / SinToTheFourth(HalfOfFifteenDegRad) / GMCounts[0];
    for (std::size_t k = 0; k < GMCounts.size(); ++k) {
        const int y = rowOf(scale * GMCounts[k]);
        if (y < ch - 29) Block3x3(c, TruncPx(ppd * GMAngles[k]) + 51 - 1, y - 1, Black);
    }

    c.SetPenColor(Grey);
    for (int j = 0; j <= 6; ++j) {
        const int theta = 30 * j;
        Line(c, x(theta), ch - 30, x(theta), ch - 25);
        c.TextOut(x(theta) - 5, ch - 24, QString::number(theta) + QStringLiteral("°"));
    }
    Line(c, 50, ch - 30, cw, ch - 30);
    Line(c, cw, ch - 30, cw - 5, ch - 25);
    Line(c, cw, ch - 30, cw - 5, ch - 35);
    Line(c, 50, ch - 20, 50, 0);
    Line(c, 50, 0, 55, 5);
    Line(c, 50, 0, 45, 5);

    c.SetFontName(QStringLiteral("Symbol"));
    c.TextOut(cw - 20, ch - 50, QStringLiteral("|J|"));
    c.SetFontName(QStringLiteral("Arial"));
    c.TextOut(55, 0, QStringLiteral("Sum of Hits"));

    c.Draw(100 * ppd + 50, ch - 160, FormulaImage(), White);
    c.SetPenColor(Red);
    Line(c, 100 * ppd + 48, ch - 130, 100 * ppd + 18, ch - 100);

    Block3x3(c, layout.LegendLeft - 3, GraphLegendTop + 6, Black);
    c.SetFontColor(Grey);
    return layout;
}

const QImage& FormulaImage() {
    static const QImage image = [] {
        QImage picture(105, 60, QImage::Format_RGB32);
        picture.fill(White);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        const QColor red = QColor::fromRgb(Red);
        painter.setPen(QPen(red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);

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
        painter.drawText(QRect(32, 5, 70, 22), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("1"));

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
        return picture;
    }();
    return image;
}
