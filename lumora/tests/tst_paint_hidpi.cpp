// Tests of the five pictures at 2 and 1.5 device pixels per logical pixel: one point per device
// pixel, lines and text at the ratio, and the same features as at ratio 1 within a pixel.
#include "PictureTestSupport.h"
#include "lumora/core/Random.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/paint/Surface3D.h"
#include "RatioTestSupport.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using namespace lumora;

namespace {

using namespace picture_test;
using platform::Canvas;
using ratio_test::HasNear;

// The five pictures by name, each drawn on a canvas of the given logical size and ratio.
enum class Picture { Dots, Colored, Surface, Spherical, Radial };
constexpr int PanelHeight = 27;

Canvas Draw(Picture picture, const AtomState& state, QSize logical, double ratio) {
    AtomState drawn = state;
    Canvas canvas(logical.width(), logical.height(), ratio);
    switch (picture) {
    case Picture::Dots: {
        PseudoRandom random;
        PaintDotIntensity(canvas, drawn, random);
        break;
    }
    case Picture::Colored:
        canvas.SetSize(logical.width(), logical.height() - PanelHeight);
        PaintColored(canvas, drawn, logical.height() - PanelHeight);
        break;
    case Picture::Surface:
        Paint3D(canvas, drawn);
        break;
    case Picture::Spherical:
        PaintSpherical(canvas, drawn);
        break;
    case Picture::Radial:
        PaintRadial(canvas, drawn, RadialMode::RTimesRSquared);
        break;
    }
    return canvas;
}

// One picture of a state (coordinate size 3 for n = 1, else `coordSize`) at ratio 1 and at
// `ratio`.
struct PicturePair {
    Canvas coarse;
    Canvas fine;
};
PicturePair DrawAtBoth(Picture picture, int n, int l, int m, int coordSize, QSize logical,
                       double ratio) {
    const AtomState state = MakeState(n, l, m, n == 1 ? 3 : coordSize);
    return {Draw(picture, state, logical, 1.0), Draw(picture, state, logical, ratio)};
}

// The logical pixel whose device block holds device pixel `device`.
int LogicalOf(const Canvas& canvas, int device) {
    int logical = static_cast<int>(device / canvas.DevicePixelRatio());
    while (canvas.Px(logical + 1) <= device)
        ++logical;
    while (logical > 0 && canvas.Px(logical) > device)
        --logical;
    return logical;
}

// Every pixel of a colour `feature` takes, inside `area` (logical) and outside `texts`, has its
// colour in the other picture within `radius` logical pixels, both ways. Empty when they agree,
// else where they do not.
QString DisagreementNear(const Canvas& coarse, const Canvas& fine, int radius, const QRect& area,
                         const QList<QRect>& texts, const std::function<bool(QRgb)>& feature) {
    const auto miss = [&](int x, int y, QRgb color, bool atRatioOne) {
        const QString ratio = QString::number(fine.DevicePixelRatio());
        return QStringLiteral("(%1,%2): %3 at %4, not near it at %5")
            .arg(x)
            .arg(y)
            .arg(color, 0, 16)
            .arg(atRatioOne ? QStringLiteral("1") : ratio,
                 atRatioOne ? ratio : QStringLiteral("1"));
    };
    for (int y = 0; y < coarse.Height(); ++y)
        for (int x = 0; x < coarse.Width(); ++x) {
            if (!area.contains(x, y) ||
                std::any_of(texts.begin(), texts.end(),
                            [&](const QRect& text) { return text.contains(x, y); }))
                continue;
            const QRgb color = coarse.Pixel(x, y);
            if (feature(color) && !HasNear(fine, x, y, radius, color))
                return miss(x, y, color, true);
            for (int dy = fine.Px(y); dy < fine.Px(y + 1); ++dy)
                for (int dx = fine.Px(x); dx < fine.Px(x + 1); ++dx) {
                    const QRgb fineColor = fine.Pixel(dx, dy);
                    if (feature(fineColor) && !HasNear(coarse, x, y, radius, fineColor))
                        return miss(x, y, fineColor, false);
                }
        }
    return {};
}

int Count(const Canvas& canvas, QRgb color) {
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            count += canvas.Pixel(x, y) == color;
    return count;
}

// Rows of device column `x` in [from, to) that have `color`.
std::vector<int> RowsOf(const Canvas& canvas, int x, QRgb color, int from, int to) {
    std::vector<int> rows;
    for (int y = std::max(from, 0); y < std::min(to, canvas.Height()); ++y)
        if (canvas.Pixel(x, y) == color) rows.push_back(y);
    return rows;
}

std::vector<int> Run(int first, int count) {
    std::vector<int> run(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        run[static_cast<std::size_t>(i)] = first + i;
    return run;
}

// Bounding box of the pixels of `color`.
QRect InkOf(const Canvas& canvas, QRgb color, const QRect& within) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (canvas.Pixel(x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

Q_DECLARE_METATYPE(Picture)

class PaintHiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void dotPictureHasTheRatioSquaredTimesItsPoints_data();
    void dotPictureHasTheRatioSquaredTimesItsPoints();
    void axisLinesAreOneLogicalPixelWide_data();
    void axisLinesAreOneLogicalPixelWide();
    void labelsAreTheSameTextLarger();
    void linesAgreeWithRatioOneWithinAPixel_data();
    void linesAgreeWithRatioOneWithinAPixel();
    void bandBoundariesAgreeWithRatioOneWithinAPixel_data();
    void bandBoundariesAgreeWithRatioOneWithinAPixel();
    void surfaceOutlineAgreesWithRatioOneWithinAPixel_data();
    void surfaceOutlineAgreesWithRatioOneWithinAPixel();
    void surfaceRowsStandAsFarApartAsAtRatioOne_data();
    void surfaceRowsStandAsFarApartAsAtRatioOne();
};

void PaintHiDpiTest::dotPictureHasTheRatioSquaredTimesItsPoints_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addRow("2, n=1") << 2.0 << 1 << 0;
    QTest::addRow("2, n=3 l=1") << 2.0 << 3 << 1;
    QTest::addRow("1.5, n=2 l=1") << 1.5 << 2 << 1;
}

// A dot is set with probability min(1, v / T) at every device pixel, and v does not depend on
// the ratio at a given place, so the expected number of dots grows with the device pixels:
// ratio^2 times (within the pixels of odd sides). Thousands of dots keep the count within a few
// per cent of its expectation.
void PaintHiDpiTest::dotPictureHasTheRatioSquaredTimesItsPoints() {
    QFETCH(double, ratio);
    QFETCH(int, n);
    QFETCH(int, l);
    const QSize logical(481, 400);
    const auto [coarse, fine] = DrawAtBoth(Picture::Dots, n, l, 0, 12, logical, ratio);
    QCOMPARE(QSize(fine.Width(), fine.Height()),
             QSize(fine.Px(logical.width()), fine.Px(logical.height())));
    const double dots = Count(coarse, White), fineDots = Count(fine, White);
    QVERIFY2(dots > 3000, qPrintable(QString::number(dots)));
    const double expected = dots * fine.Width() * fine.Height() / (481.0 * 400.0);
    constexpr double toleranceShare = 0.05;
    QVERIFY2(std::abs(fineDots - expected) <= toleranceShare * expected,
             qPrintable(QStringLiteral("%1 dots, %2 expected").arg(fineDots).arg(expected)));
}

void PaintHiDpiTest::axisLinesAreOneLogicalPixelWide_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<double>("ratio");
    for (const double ratio : {2.0, 1.5}) {
        QTest::addRow("dots at %g", ratio) << Picture::Dots << ratio;
        QTest::addRow("colour map at %g", ratio) << Picture::Colored << ratio;
        QTest::addRow("radial at %g", ratio) << Picture::Radial << ratio;
    }
}

// The horizontal and the vertical axis are as thick as the pen of width 1 at the ratio, Px(1)
// device pixels (two at 2 and at 1.5), from the device row and column of their logical place.
void PaintHiDpiTest::axisLinesAreOneLogicalPixelWide() {
    QFETCH(Picture, picture);
    QFETCH(double, ratio);
    const AtomState state = MakeState(1, 0, 0, 3);
    const QSize logical(300, 227);
    const Canvas canvas = Draw(picture, state, logical, ratio);
    const bool radial = picture == Picture::Radial;
    const QRgb axis = radial ? Black : Yellow;
    const int h = picture == Picture::Colored ? logical.height() - PanelHeight : logical.height();
    // Rows (h - 18) and columns 22 (15 in the radial window), where the axes stand.
    const int axisRow = h - 18;
    const int axisColumn = radial ? 15 : 22;
    const auto px = [&](int v) { return canvas.Px(v); };
    const int thickness = canvas.DevicePenWidth();
    QCOMPARE(thickness, 2);
    // Columns between two ticks, and rows between two ticks of the vertical axis.
    for (const int x : {px(60), px(110), px(160), px(210)}) {
        const std::vector<int> rows = RowsOf(canvas, x, axis, px(axisRow - 4), px(axisRow + 3));
        QCOMPARE(rows, Run(px(axisRow), thickness));
    }
    for (const int y : {px(12), px(48), px(84)}) {
        std::vector<int> columns;
        for (int x = px(axisColumn - 3); x < px(axisColumn + 3); ++x)
            if (canvas.Pixel(x, y) == axis) columns.push_back(x);
        QCOMPARE(columns, Run(px(axisColumn), thickness));
    }
}

// The red unit label of the dot picture: the same text, its ink `ratio` times as large, where
// the documented place puts it.
void PaintHiDpiTest::labelsAreTheSameTextLarger() {
    const AtomState state = MakeState(1, 0, 0, 3);
    const QSize logical(300, 240);
    const Canvas coarse = Draw(Picture::Dots, state, logical, 1.0);
    const QRect label = InkOf(coarse, Red, QRect(250, 190, 50, 30));
    QVERIFY(label.height() >= 6);
    for (const double ratio : {2.0, 1.5}) {
        const Canvas fine = Draw(Picture::Dots, state, logical, ratio);
        const QRect ink =
            InkOf(fine, Red, QRect(fine.Px(250), fine.Px(190), fine.Px(50), fine.Px(30)));
        // One logical pixel of hinting and rounding on every side.
        const double toleranceDevicePx = ratio;
        QVERIFY2(std::abs(ink.left() - label.left() * ratio) <= toleranceDevicePx &&
                     std::abs(ink.top() - label.top() * ratio) <= toleranceDevicePx &&
                     std::abs(ink.width() - label.width() * ratio) <= 2 * toleranceDevicePx &&
                     std::abs(ink.height() - label.height() * ratio) <= 2 * toleranceDevicePx,
                 qPrintable(QStringLiteral("at %1: ink %2,%3 %4x%5, at 1: %6,%7 %8x%9")
                                .arg(ratio)
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(label.left())
                                .arg(label.top())
                                .arg(label.width())
                                .arg(label.height())));
    }
}

void PaintHiDpiTest::linesAgreeWithRatioOneWithinAPixel_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    for (const double ratio : {2.0, 1.5}) {
        QTest::addRow("dot picture's axes and ticks at %g", ratio)
            << Picture::Dots << ratio << 2 << 1 << 0;
        QTest::addRow("radial, n=3 l=0: curve, axes, ticks at %g", ratio)
            << Picture::Radial << ratio << 3 << 0 << 0;
        QTest::addRow("radial, n=2 l=1 at %g", ratio) << Picture::Radial << ratio << 2 << 1 << 0;
        QTest::addRow("spherical, l=1: lobes, axes, ray and arc at %g", ratio)
            << Picture::Spherical << ratio << 2 << 1 << 0;
        QTest::addRow("spherical, l=2 m=1 at %g", ratio)
            << Picture::Spherical << ratio << 3 << 2 << 1;
    }
}

// The picture at a ratio, seen at its logical size, has the lines of the picture at ratio 1:
// every pixel of a line (axes, ticks, curves, ray, arc) has its colour within one logical pixel
// in the other picture, both ways. Text is left out (its glyphs are hinted anew at every size),
// and so are the dots, which are random, and the places where lines cross, since a line drawn
// later covers a different part of one below it at each ratio: the radial curve where it meets
// its zero line, and the centre of the polar diagram.
void PaintHiDpiTest::linesAgreeWithRatioOneWithinAPixel() {
    QFETCH(Picture, picture);
    QFETCH(double, ratio);
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(int, m);
    const QSize logical = picture == Picture::Spherical ? QSize(221, 221)
                          : picture == Picture::Radial  ? QSize(409, 191)
                                                        : QSize(311, 297);
    const auto [coarse, fine] = DrawAtBoth(picture, n, l, m, 14, logical, ratio);
    const int w = coarse.Width(), h = coarse.Height();
    QRect area(0, 0, w, h);
    QList<QRect> texts;
    std::function<bool(QRgb)> line = [](QRgb color) { return color != White; };
    switch (picture) {
    case Picture::Dots:
        line = [](QRgb color) { return color == Yellow; };
        // Tick labels below the axis and left of the vertical one, and the two unit labels.
        area = QRect(17, 0, w - 17, h - 15);
        texts = {QRect(w - 31, h - 33, 31, 18), QRect(19, 0, 40, 15)};
        break;
    case Picture::Radial:
        area = QRect(0, 0, w, h - 21);
        texts = {QRect(w - 36, h - 33, 36, 18)};
        break;
    case Picture::Spherical:
        texts = {QRect(w / 2 + 7, h / 4 - 1, 14, 16), QRect(w / 2 + 4, 0, 14, 16),
                 QRect(w - 16, h / 2 + 4, 16, 16), QRect(w / 2 - 6, h / 2 - 6, 13, 13)};
        break;
    case Picture::Colored:
    case Picture::Surface:
        break;
    }
    // At 1.5 a logical pixel is one or two device pixels and a line two: the picture's centre,
    // its truncated positions and its thicker lines can each move a line by half a pixel.
    const int radius = ratio == 2.0 ? 1 : 2;
    const QString disagreement = DisagreementNear(coarse, fine, radius, area, texts, line);
    QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
}

void PaintHiDpiTest::bandBoundariesAgreeWithRatioOneWithinAPixel_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    for (const double ratio : {2.0, 1.5}) {
        QTest::addRow("n=1 at %g", ratio) << ratio << 1 << 0 << 0;
        QTest::addRow("n=3 l=1 at %g", ratio) << ratio << 3 << 1 << 0;
        QTest::addRow("n=3 l=2 m=1 at %g", ratio) << ratio << 3 << 2 << 1;
    }
}

// The colour map is a field cut into bands: at every logical pixel the band at ratio 1 lies
// within the bands the finer picture has within one logical pixel of it, and each device
// pixel's band within those of ratio 1 within one logical pixel, so every band boundary agrees
// within a pixel, thin bands included. The axis frame and its labels are left out.
void PaintHiDpiTest::bandBoundariesAgreeWithRatioOneWithinAPixel() {
    QFETCH(double, ratio);
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(int, m);
    const auto [coarse, fine] = DrawAtBoth(Picture::Colored, n, l, m, 14, {311, 297}, ratio);
    const auto& table = ColorScaleTable();
    const auto band = [&](QRgb color) {
        // The first index of a colour: 9..11 and 12..13 are one band each.
        return static_cast<int>(std::find(table.begin(), table.end(), color) - table.begin());
    };
    const int w = coarse.Width(), h = coarse.Height();
    // Right of the vertical axis and its ticks, between the unit label at the top and the
    // horizontal axis, left of the unit label at the bottom right.
    const QRect area(24, 15, w - 24 - 32, h - 19 - 15);
    // Lowest and highest band in the device pixels of the logical pixels around (x, y).
    const auto bandsNear = [&](const Canvas& canvas, int x, int y) {
        std::pair range{14, -1};
        for (int dy = canvas.Px(y - 1); dy < canvas.Px(y + 2); ++dy)
            for (int dx = canvas.Px(x - 1); dx < canvas.Px(x + 2); ++dx) {
                const int b = band(canvas.Pixel(dx, dy));
                range = {std::min(range.first, b), std::max(range.second, b)};
            }
        return range;
    };
    int counted = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int b = band(coarse.Pixel(x, y));
            QVERIFY2(b < 14, qPrintable(QStringLiteral("(%1,%2) no band colour").arg(x).arg(y)));
            counted += b > 0;
            const auto [fineLowest, fineHighest] = bandsNear(fine, x, y);
            const auto [lowest, highest] = bandsNear(coarse, x, y);
            bool agree = b >= fineLowest && b <= fineHighest;
            for (int dy = fine.Px(y); dy < fine.Px(y + 1); ++dy)
                for (int dx = fine.Px(x); dx < fine.Px(x + 1); ++dx) {
                    const int f = band(fine.Pixel(dx, dy));
                    agree = agree && f >= lowest && f <= highest;
                }
            if (!agree)
                QFAIL(qPrintable(QStringLiteral("(%1,%2): band %3 in %4..%5 at ratio 1, "
                                                "%6..%7 around it at %8")
                                     .arg(x)
                                     .arg(y)
                                     .arg(b)
                                     .arg(lowest)
                                     .arg(highest)
                                     .arg(fineLowest)
                                     .arg(fineHighest)
                                     .arg(ratio)));
        }
    QVERIFY(counted > 1000);
}

void PaintHiDpiTest::surfaceOutlineAgreesWithRatioOneWithinAPixel_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    for (const double ratio : {2.0, 1.5}) {
        QTest::addRow("n=1 at %g", ratio) << ratio << 1 << 0;
        QTest::addRow("n=3 l=1 at %g", ratio) << ratio << 3 << 1;
    }
}

// The outline of the 3-D surface, its highest black pixel in every column (the peaks and the
// back row), stands where it stands at ratio 1, within a pixel across and a row spacing up.
void PaintHiDpiTest::surfaceOutlineAgreesWithRatioOneWithinAPixel() {
    QFETCH(double, ratio);
    QFETCH(int, n);
    QFETCH(int, l);
    const auto [coarse, fine] = DrawAtBoth(Picture::Surface, n, l, 0, 14, {311, 297}, ratio);
    // Highest black row of each logical column, in logical pixels (device rows / ratio).
    const auto outline = [](const Canvas& canvas) {
        std::vector<double> top(static_cast<std::size_t>(canvas.LogicalWidth()), -1);
        // Below the label of the vertical axis.
        for (int x = 0; x < canvas.Width(); ++x)
            for (int y = canvas.Px(24); y < canvas.Height(); ++y)
                if (canvas.Pixel(x, y) == Black) {
                    double& column = top[static_cast<std::size_t>(LogicalOf(canvas, x))];
                    const double row = y / canvas.DevicePixelRatio();
                    if (column < 0 || row < column) column = row;
                    break;
                }
        return top;
    };
    const std::vector<double> one = outline(coarse), other = outline(fine);
    int compared = 0;
    // The surface's columns, clear of the labels at the top right.
    for (int x = 12; x < 260; ++x) {
        if (one[x] < 0) continue;
        double nearest = 1e9;
        for (int nx = x - 1; nx <= x + 1; ++nx)
            if (other[nx] >= 0) nearest = std::min(nearest, std::abs(other[nx] - one[x]));
        // The outline is made of the rows, drawn 2 logical pixels apart: at another ratio a row
        // can pass anywhere within that spacing, and its outline has a device pixel of its own.
        const double toleranceLogicalPx = 2.0 + 1.0 / ratio;
        QVERIFY2(nearest <= toleranceLogicalPx,
                 qPrintable(QStringLiteral("column %1: row %2 at ratio 1, %3 apart at %4")
                                .arg(x)
                                .arg(one[x])
                                .arg(nearest)
                                .arg(ratio)));
        ++compared;
    }
    QVERIFY(compared > 200);
}

void PaintHiDpiTest::surfaceRowsStandAsFarApartAsAtRatioOne_data() {
    QTest::addColumn<double>("ratio");
    QTest::addRow("2") << 2.0;
    QTest::addRow("1.5") << 1.5;
    QTest::addRow("1") << 1.0;
}

// Far from the peak the surface is flat: its rows are lines as thick as the pen of width 1,
// Px(1) device pixels, and as far apart as at ratio 1, two logical pixels, Px(2) device pixels:
// a share of Px(1) / Px(2) of a column there is black (a half at ratios 1 and 2), in runs of
// Px(1) pixels.
void PaintHiDpiTest::surfaceRowsStandAsFarApartAsAtRatioOne() {
    QFETCH(double, ratio);
    const AtomState state = MakeState(1, 0, 0, 12);
    const Canvas canvas = Draw(Picture::Surface, state, QSize(400, 400), ratio);
    // Left of the z axis, between the base lines of the front and the back rows.
    const int x = canvas.Px(40);
    const int from = canvas.Px(180), to = canvas.Px(280);
    const std::vector<int> rows = RowsOf(canvas, x, Black, from, to);
    QVERIFY(!rows.empty());
    const double blackShare = static_cast<double>(rows.size()) / (to - from);
    const double expectedShare = static_cast<double>(canvas.Px(1)) / canvas.Px(2);
    constexpr double toleranceShare = 0.05;
    QVERIFY2(std::abs(blackShare - expectedShare) < toleranceShare,
             qPrintable(QString::number(blackShare)));
    // Runs that the ends of the scan do not cut.
    std::vector<int> runs;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i] != rows[i - 1] + 1) runs.push_back(0);
        ++runs.back();
    }
    QVERIFY(runs.size() > 20);
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        QCOMPARE(runs[i], canvas.Px(1));
}

QTEST_MAIN(PaintHiDpiTest)
#include "tst_paint_hidpi.moc"
