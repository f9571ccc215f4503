// Tests of the term-scheme and spectrum bitmaps and of the views the scroll bars cut out.
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/OrbitPhysics.h"
#include "tamrin/core/StateEntry.h"
#include "tamrin/paint/TermAndLinePictures.h"

#include "Presentation.h"

#include <QScopeGuard>
#include <QtTest>

using namespace tamrin;

namespace {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Silver = 0xffc0c0c0u;
// The views at the layout of a 1920 x 1050 client.
constexpr int W2 = 976, H2 = 837, W3 = 950, H3 = 50;

bool HasColorIn(const platform::Canvas& c, QRgb color, int x1, int y1, int x2, int y2) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (c.Pixel(x, y) == color) return true;
    return false;
}

// The faults of a picture framed in the mode's wide pen, its outer edge at `frame` (device
// pixels, reaching past the picture where a view shows a part of it): a text that comes within
// a pixel of the frame's band, and a gap in the band where the picture shows it (a text's cell
// or a row's dots laid over it).
QStringList FrameFaults(const platform::Canvas& canvas, const platform::DrawingLog& log, QRect frame) {
    QStringList faults;
    const int band = canvas.Px(platform::Presentation::MinLineWidth);
    const QRect picture = canvas.Image().rect();
    const QList<QRect> sides{{frame.left(), frame.top(), frame.width(), band},
                             {frame.left(), frame.bottom() + 1 - band, frame.width(), band},
                             {frame.left(), frame.top(), band, frame.height()},
                             {frame.right() + 1 - band, frame.top(), band, frame.height()}};
    for (const auto& text : log.texts)
        for (const QRect& side : sides)
            if (text.ink.intersects(side.adjusted(-1, -1, 1, 1))) {
                faults << QStringLiteral("\"%1\" touches the frame").arg(text.text);
                break;
            }
    for (const QRect& side : sides) {
        const QRect shown = side & picture;
        bool broken = false;
        for (int y = shown.top(); y <= shown.bottom() && !broken; ++y)
            for (int x = shown.left(); x <= shown.right() && !broken; ++x)
                if (canvas.Pixel(x, y) != Black) {
                    faults << QStringLiteral("the frame is broken at (%1, %2)").arg(x).arg(y);
                    broken = true;
                }
    }
    return faults;
}

} // namespace

class TermAndLinePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void termSchemeOfTheLymanSeries();
    void termSchemeFromSeriesThree();
    void termViewKeepsTheAxisStrip();
    void spectrumLinesLabelsAndScale();
    void coarseScaleLabelsEverySecondTick();
    void narrowSpectrumLeavesTheRestWhite();
    void transitionShowsItsLineInTheMiddle();
    void largeLabelsAreClear_data();
    void largeLabelsAreClear();
    void largeLabelsKeepTheFlightOnItsRows();
    void largeLambdaStandsClear_data();
    void largeLambdaStandsClear();
};

void TermAndLinePicturesTest::termSchemeOfTheLymanSeries() {
    platform::Canvas term;
    PaintTermScheme(term, W2, H2, 1);
    QCOMPARE(term.Width(), W2 + 450);
    QCOMPARE(term.Height(), H2);
    // Ionisation limit, black, from x = 30 to the right end.
    QCOMPARE(term.Pixel(500, 15), Black);
    QCOMPARE(term.Pixel(W2 + 449, 15), Black);
    QCOMPARE(term.Pixel(29, 15), White);
    // Level 2 at Round(812 / 4) + 15 = 218, dotted silver from x = 30.
    QCOMPARE(term.Pixel(60, 218), Silver);
    QCOMPARE(term.Pixel(61, 218), White);
    // Lyman lines: x = 90 + 7 (j - 2) from level j down to level 1 (row 827); the seventh
    // starts at the limit.
    QCOMPARE(term.Pixel(90, 500), LevelColor(1));
    QCOMPARE(term.Pixel(90, 200), White); // above level 2
    QCOMPARE(term.Pixel(97, 110), LevelColor(1));
    QCOMPARE(term.Pixel(132, 20), LevelColor(1));
    QCOMPARE(term.Pixel(90, 828), White);
    // Balmer from level 3 (row 105) down to level 2; names in their colours on top.
    QCOMPARE(term.Pixel(180, 150), LevelColor(2));
    QVERIFY(HasColorIn(term, LevelColor(2), 180, 2, 240, 14));
    QVERIFY(HasColorIn(term, LevelColor(6), 540, 2, 640, 14)); // "... weitere Serien..."
    // Energy axis with its arrow head.
    QCOMPARE(term.Pixel(40, 400), Black);
    QCOMPARE(term.Pixel(38, 2), Black);
    QCOMPARE(term.Pixel(42, 2), Black);
    QVERIFY(HasColorIn(term, Black, 8, 3, 30, 14)); // "[eV]"
}

void TermAndLinePicturesTest::termSchemeFromSeriesThree() {
    // The lowest level 3 lies on the bottom line; series 1 and 2 are not drawn at all.
    platform::Canvas term;
    PaintTermScheme(term, W2, H2, 3);
    QCOMPARE(term.Pixel(30, H2 - 10), Silver);
    QVERIFY(!HasColorIn(term, LevelColor(1), 0, 0, term.Width(), H2));
    QVERIFY(!HasColorIn(term, LevelColor(2), 0, 0, term.Width(), H2));
    QCOMPARE(term.Pixel(270, 600), LevelColor(3));
    // "-1.51" at the bottom line: black text left of the axis.
    QVERIFY(HasColorIn(term, Black, 2, H2 - 16, 30, H2 - 4));
}

void TermAndLinePicturesTest::termViewKeepsTheAxisStrip() {
    platform::Canvas term, view(W2, W2);
    PaintTermScheme(term, W2, H2, 2);
    platform::Canvas::ImageEdit(view).Image().fill(0xff123456u);
    ShowTermView(view, term, 90, W2, H2);
    for (int y = 0; y < H2; y += 7) {
        for (int x = 0; x < 45; ++x)
            QCOMPARE(view.Pixel(x, y), term.Pixel(x, y));
        for (int x = 45; x < W2; x += 3)
            QCOMPARE(view.Pixel(x, y), term.Pixel(x + 90, y));
    }
    // The picture below the view's height is not touched.
    QCOMPARE(view.Pixel(10, H2), 0xff123456u);
}

void TermAndLinePicturesTest::spectrumLinesLabelsAndScale() {
    platform::Canvas spectrum;
    PaintSpectrum(spectrum, 8000, W3, H3, 1.0);
    QCOMPARE(spectrum.Width(), 8000);
    const int zero = 8000 - W3 / 2;
    const int baseline = H3 - 15;
    QCOMPARE(spectrum.Pixel(100, baseline), Black);
    // Lyman alpha 122 pixels left of lambda = 0, from row 15 down to the baseline.
    const int alpha = zero - 122;
    QCOMPARE(spectrum.Pixel(alpha, 15), LevelColor(1));
    QCOMPARE(spectrum.Pixel(alpha, baseline - 1), LevelColor(1));
    QCOMPARE(spectrum.Pixel(alpha, 14), White);
    // Series limits are dotted; the Pfund limit stands a column apart from its last line at
    // the finest scale.
    platform::Canvas fine;
    PaintSpectrum(fine, 32000, W3, H3, 0.25);
    const int limit = SpectrumColumn(SeriesLimit(5), 32000, W3, 0.25);
    QVERIFY(SpectrumColumn(SeriesLine(5, 149), 32000, W3, 0.25) != limit);
    QVERIFY((fine.Pixel(limit, 20) == LevelColor(5)) != (fine.Pixel(limit, 21) == LevelColor(5)));
    QVERIFY(fine.Pixel(limit, 20) == LevelColor(5) || fine.Pixel(limit, 21) == LevelColor(5));
    // "2 Balmer->" at the top of the first Balmer line, 6564.7 A.
    const int balmer = SpectrumColumn(SeriesLine(2, 3), 8000, W3, 1.0);
    QCOMPARE(balmer, zero - 656);
    QVERIFY(HasColorIn(spectrum, LevelColor(2), balmer, 0, balmer + 70, 12));
    // The 5000 A tick below the baseline in the gray of the last series, and its label.
    const int tick = zero - 500;
    QCOMPARE(spectrum.Pixel(tick, baseline + 1), LevelColor(5));
    QVERIFY(HasColorIn(spectrum, LevelColor(5), tick - 20, baseline + 2, tick + 20, H3));
}

void TermAndLinePicturesTest::coarseScaleLabelsEverySecondTick() {
    // Scale 8: 1160 wide; 5000 A (odd i) keeps its tick but loses its label, 10000 A keeps both.
    platform::Canvas spectrum;
    PaintSpectrum(spectrum, 1160, W3, H3, 8.0);
    const int x5000 = SpectrumColumn(5000, 1160, W3, 8.0);
    const int x10000 = SpectrumColumn(10000, 1160, W3, 8.0);
    // Rows below the three-pixel ticks hold only the labels.
    const int labelRows = H3 - 11;
    QCOMPARE(spectrum.Pixel(x5000, H3 - 14), LevelColor(5));
    QVERIFY(!HasColorIn(spectrum, LevelColor(5), x5000 - 20, labelRows, x5000 + 20, H3));
    QVERIFY(HasColorIn(spectrum, LevelColor(5), x10000 - 20, labelRows, x10000 + 20, H3));
}

void TermAndLinePicturesTest::narrowSpectrumLeavesTheRestWhite() {
    // Scale 16: the 660-pixel spectrum in a 950-pixel view; the view shows it from its left
    // edge, white beyond, and reads nothing outside it.
    platform::Canvas spectrum, view(W3, W3);
    PaintSpectrum(spectrum, SpectrumWidthFor(16), W3, H3, 16.0);
    platform::Canvas::ImageEdit(view).Image().fill(Black);
    ShowSpectrumView(view, spectrum, SpectrumScrollMax(660, W3), W3, H3);
    for (int y = 0; y < H3; ++y)
        for (int x = 660; x < W3; ++x)
            QCOMPARE(view.Pixel(x, y), White);
    QCOMPARE(view.Pixel(300, H3), Black); // below the view: untouched
    // The arrow head at the baseline and the lambda beside it.
    QCOMPARE(view.Pixel(2, H3 - 12), Black);
    QCOMPARE(view.Pixel(2, H3 - 16), Black);
    QVERIFY(HasColorIn(view, Black, 6, H3 - 30, 16, H3 - 17));
    QCOMPARE(view.FontName(), QStringLiteral("Arial"));
    // A position beyond the spectrum, or before it, is clipped the same way.
    ShowSpectrumView(view, spectrum, 5000, W3, H3);
    QCOMPARE(view.Pixel(500, 20), White);
    ShowSpectrumView(view, spectrum, -300, W3, H3);
    QCOMPARE(view.Pixel(100, 20), White);
}

void TermAndLinePicturesTest::transitionShowsItsLineInTheMiddle() {
    // Circular 1 -> 2 at scale 1: after the launch's scroll the Lyman alpha line stands in
    // the middle column of the spectrum view.
    StateEntry entry;
    entry.Tamrin1Click();
    entry.SpinEdit2Change1();
    LaunchFrame frame;
    frame.image2 = {943, 85, W2, H2};
    frame.image3Width = W3;
    frame.windowHeight = 1080;
    PhotonFlight flight;
    const LaunchResult r = entry.PhotonClick(flight, frame, [](int) { return 0; });
    QVERIFY(r.scrollBar2Position.has_value());
    platform::Canvas spectrum, view(W3, W3);
    PaintSpectrum(spectrum, 8000, W3, H3, 1.0);
    ShowSpectrumView(view, spectrum, *r.scrollBar2Position, W3, H3);
    QCOMPARE(view.Pixel(W3 / 2, 25), LevelColor(1));
}

void TermAndLinePicturesTest::largeLabelsAreClear_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("ratio");
    QTest::newRow("1920 x 1080") << W2 << H2 << 1.0;
    QTest::newRow("1024 x 768") << 500 << 420 << 1.0;
    QTest::newRow("1920 x 1080 at 150 %") << 630 << 520 << 1.5;
    QTest::newRow("1920 x 1080 at 200 %") << 470 << 380 << 2.0;
}

// Every label of the term scheme and the spectrum, their bitmaps and the views drawn straight,
// with the large text: inside the picture, struck by no line and apart from the others; the
// term scheme's labels also clear of its wide frame, which no text's cell breaks.
void TermAndLinePicturesTest::largeLabelsAreClear() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, ratio);
    platform::Presentation::SetOn(true);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    // A view scrolled far right may show no label at all; a bitmap always has some.
    const auto check = [](const platform::Canvas& canvas, const platform::DrawingLog& log,
                          const QString& what, bool labelled = false, QRect frame = {}) {
        QStringList faults = platform::LabelFaults(log, canvas.Image().size());
        if (!frame.isNull()) faults << FrameFaults(canvas, log, frame);
        QVERIFY2(!labelled || !log.texts.isEmpty(), qPrintable(what + QStringLiteral(": no labels")));
        QVERIFY2(faults.isEmpty(), qPrintable(what + QStringLiteral(": ") + faults.join("; ")));
    };
    for (int series = 1; series <= 5; ++series) {
        platform::Canvas term(0, 0, ratio);
        platform::DrawingLog termLog;
        term.SetLog(&termLog);
        PaintTermScheme(term, width, height, series);
        check(term, termLog, QStringLiteral("term scheme from series %1").arg(series), true,
              term.Image().rect());
        // A level's number stands at its row: the rows of levels below the series' own lie
        // under the picture, and their numbers are not shown.
        const TermMargins m = TermPictureMargins();
        const int levelsHeight = height - (m.top - 15) - (m.bottom - 10);
        for (const auto& text : termLog.texts)
            for (int level = 1; level <= 3; ++level) {
                if (text.text != QString::fromStdString(LevelLabelText(level))) continue;
                const int row = TermLevelRowPx(level, series, levelsHeight, ratio, term.Px(m.top));
                QVERIFY2(std::abs(text.ink.center().y() - row) <= text.ink.height(),
                         qPrintable(QStringLiteral("series %1: %2 at y = %3, its row at %4")
                                        .arg(series).arg(text.text).arg(text.ink.center().y()).arg(row)));
            }
        for (int position : {TermScrollMin(series), TermScrollMin(series) + 333}) {
            platform::Canvas view(width, height, ratio);
            platform::DrawingLog viewLog;
            view.SetLog(&viewLog);
            PaintTermView(view, width, height, series, position);
            check(view, viewLog, QStringLiteral("term view %1 at %2").arg(series).arg(position),
                  false, term.Image().rect().translated(-view.Px(position), 0));
        }
    }
    const int h3 = SpectrumMinHeight();
    QVERIFY(h3 > 50);
    for (double scale : {0.25, 1.0, 4.0, 8.0, 16.0}) {
        const int sw = SpectrumWidthFor(scale);
        platform::Canvas spectrum(0, 0, ratio);
        platform::DrawingLog log;
        spectrum.SetLog(&log);
        PaintSpectrum(spectrum, sw, width, h3, scale);
        check(spectrum, log, QStringLiteral("spectrum at scale %1").arg(scale), true);
        for (int position : {0, SpectrumScrollMax(sw, width) / 2, SpectrumScrollMax(sw, width)}) {
            platform::Canvas view(width, h3, ratio);
            platform::DrawingLog viewLog;
            view.SetLog(&viewLog);
            PaintSpectrumView(view, sw, width, h3, scale, position);
            check(view, viewLog,
                  QStringLiteral("spectrum view at scale %1, %2").arg(scale).arg(position));
        }
    }
}

// The launch reads the level rows where the larger margins put them, and the arrow stands on
// the Lyman column that moved with the axis.
void TermAndLinePicturesTest::largeLabelsKeepTheFlightOnItsRows() {
    platform::Presentation::SetOn(true);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    platform::Canvas term;
    PaintTermScheme(term, W2, H2, 1);
    StateEntry entry;
    entry.Tamrin1Click();
    entry.SpinEdit2Change1();
    const Box image2{943, 85, W2, H2};
    LaunchFrame frame;
    frame.image2 = TermLevelsBox(image2);
    frame.image3Width = W3;
    frame.windowHeight = 1080;
    PhotonFlight flight;
    entry.PhotonClick(flight, frame, [](int) { return 0; });
    QVERIFY(flight.InFlight);
    const FlightFrame flightFrame = FlightFrameFor(image2, {943, 950, W3, SpectrumMinHeight()});
    const FlightTickResult tick = FlightTick(flight, flightFrame, 1);
    QVERIFY(!tick.segments.empty());
    const Segment arrow = tick.segments.front();
    // Its foot on level 1, its head on level 2, on the first Lyman column (dotted rows are
    // silver, the column navy).
    const int x = arrow.from.x - image2.left;
    QCOMPARE(term.Pixel(x, (arrow.from.y + arrow.to.y) / 2 - image2.top), LevelColor(1));
    for (const int row : {arrow.from.y - image2.top, arrow.to.y - image2.top})
        QCOMPARE(term.Pixel(x + 30, row), Silver);
}

void TermAndLinePicturesTest::largeLambdaStandsClear_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

// The large lambda at the spectrum's left end, wherever the view is scrolled: whole, and a pixel
// clear all round of the lines that pass under it and of the arrow's wings beside it.
void TermAndLinePicturesTest::largeLambdaStandsClear() {
    QFETCH(double, ratio);
    platform::Presentation::SetOn(true);
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    const int h3 = SpectrumMinHeight();
    for (double scale : {1.0, 4.0}) {
        const int sw = SpectrumWidthFor(scale);
        const int last = SpectrumScrollMax(sw, W3);
        for (int position = 0; position <= last; position += std::max(1, last / 60)) {
            platform::Canvas view(W3, h3, ratio);
            platform::DrawingLog log;
            view.SetLog(&log);
            PaintSpectrumView(view, sw, W3, h3, scale, position);
            QRect ink;
            for (const auto& text : log.texts)
                if (text.text == QStringLiteral("\u03bb")) ink = text.ink;
            const QString at = QStringLiteral("scale %1, position %2").arg(scale).arg(position);
            QVERIFY2(!ink.isNull() && view.Image().rect().contains(ink), qPrintable(at));
            const QRect ring = ink.adjusted(-1, -1, 1, 1) & view.Image().rect();
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                for (int x = ring.left(); x <= ring.right(); ++x)
                    if (!ink.contains(x, y) && view.Pixel(x, y) != White)
                        QFAIL(qPrintable(QStringLiteral("%1: (%2, %3) beside the lambda is not white")
                                             .arg(at).arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TermAndLinePicturesTest)
#include "tst_termandlinepictures.moc"
