// Tests of the button pictures: sizes, transparency, the signs and colours that tell them apart.
#include "tamrin/paint/Glyphs.h"

#include <QtTest>

using namespace tamrin;

namespace {

bool Reddish(QRgb p) {
    return qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}

// Opaque pixels whose strongest channel is `channel` (0 red, 1 green, 2 blue) by a margin.
int Dominant(const QImage& image, int channel) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() < 200) continue;
            const int v[3] = {c.red(), c.green(), c.blue()};
            const int other = channel == 0   ? std::max(v[1], v[2])
                              : channel == 1 ? std::max(v[0], v[2])
                                             : std::max(v[0], v[1]);
            count += v[channel] > other + 60;
        }
    return count;
}

} // namespace

class GlyphsTest : public QObject {
    Q_OBJECT

private slots:
    void sizesAndTransparentCorners();
    void photonRunsIntoItsArrowHead();
    void plusAndMinus();
    void stopwatchGlyphsDiffer();
};

void GlyphsTest::sizesAndTransparentCorners() {
    const QList<QImage> images = {
        PhotonGlyph(QSize(40, 24)),
        PhotonGlyph(QSize(40, 24), 2.0),
        MagnifierGlyph(MagnifierSign::Plus),
        MagnifierGlyph(MagnifierSign::Minus, QSize(25, 25), 1.5),
        StopwatchButtonGlyph(StopwatchGlyph::Start, QSize(24, 24)),
        StopwatchButtonGlyph(StopwatchGlyph::Close, QSize(20, 20), 2.0),
    };
    const QList<QSize> pixels = {QSize(40, 24), QSize(80, 48), QSize(25, 25),
                                 QSize(38, 38), QSize(24, 24), QSize(40, 40)};
    for (int i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        QCOMPARE(image.size(), pixels[i]);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
    }
    QCOMPARE(images[1].devicePixelRatio(), 2.0);
    // A degenerate size still gives a picture.
    QVERIFY(!PhotonGlyph(QSize(0, 0)).isNull());
}

void GlyphsTest::photonRunsIntoItsArrowHead() {
    // Red over the whole width, and the arrow head (the tallest red column) at the right.
    const QImage image = PhotonGlyph(QSize(40, 24), 2.0);
    int leftmost = image.width(), rightmost = -1, tallestColumn = -1, tallest = 0;
    for (int x = 0; x < image.width(); ++x) {
        int height = 0;
        for (int y = 0; y < image.height(); ++y)
            height += Reddish(image.pixel(x, y));
        if (height == 0) continue;
        leftmost = std::min(leftmost, x);
        rightmost = x;
        if (height >= tallest) tallest = height, tallestColumn = x;
    }
    QVERIFY(leftmost < image.width() / 8);
    QVERIFY(rightmost > image.width() * 7 / 8);
    QVERIFY(tallestColumn > image.width() * 2 / 3);
}

void GlyphsTest::plusAndMinus() {
    // Both carry a red bar through the lens; only the plus has red above and below it.
    const QImage plus = MagnifierGlyph(MagnifierSign::Plus);
    const QImage minus = MagnifierGlyph(MagnifierSign::Minus);
    QVERIFY(Reddish(plus.pixel(8, 10)) && Reddish(minus.pixel(8, 10)));
    QVERIFY(Reddish(plus.pixel(10, 7)));
    QVERIFY(Reddish(plus.pixel(10, 14)));
    QVERIFY(!Reddish(minus.pixel(10, 7)));
    QVERIFY(!Reddish(minus.pixel(10, 14)));
    // The handle reaches the lower right corner.
    QVERIFY(qAlpha(plus.pixel(21, 21)) > 200);
}

void GlyphsTest::stopwatchGlyphsDiffer() {
    const QSize size(24, 24);
    const QImage start = StopwatchButtonGlyph(StopwatchGlyph::Start, size);
    const QImage stop = StopwatchButtonGlyph(StopwatchGlyph::Stop, size);
    const QImage fresh = StopwatchButtonGlyph(StopwatchGlyph::New, size);
    const QImage close = StopwatchButtonGlyph(StopwatchGlyph::Close, size);
    QVERIFY(Dominant(start, 1) > 50);
    QVERIFY(Dominant(stop, 0) > 100);
    QVERIFY(Dominant(fresh, 2) > 30);
    QVERIFY(Dominant(close, 0) > 30); // the brown door
    QVERIFY(start != stop && stop != fresh && fresh != close && close != start);
}

QTEST_MAIN(GlyphsTest)
#include "tst_glyphs.moc"
