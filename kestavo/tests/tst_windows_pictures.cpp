// Tests of the pictures Kestavo draws for its icon and buttons: size and pixel ratio, a clear
// background, the same drawing at every ratio, and seven glyphs that can be told apart.
#include "kestavo/paint/Glyphs.h"

#include <QImage>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace kestavo;

namespace {

const KestavoGlyph AllGlyphs[] = {
    KestavoGlyph::SingleParticle, KestavoGlyph::Family, KestavoGlyph::ZoomIn, KestavoGlyph::ZoomOut,
    KestavoGlyph::Erase,          KestavoGlyph::Start,  KestavoGlyph::Stop};

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of the pixels that are more than half opaque.
double Coverage(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 127;
    return double(opaque) / (image.width() * image.height());
}

// Share of the pixels that are fully transparent.
double ClearShare(const QImage& image) {
    int clear = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            clear += qAlpha(image.pixel(x, y)) == 0;
    return double(clear) / (image.width() * image.height());
}

// Mean difference of the alpha channel, 0..255, of two pictures of one size.
double MeanAlphaDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

using Draw = std::function<QPixmap(int sizePx, qreal dpr)>;
Draw DrawerOf(int index) {
    if (index < 0) return [](int size, qreal dpr) { return KestavoIcon(size, dpr); };
    const KestavoGlyph glyph = AllGlyphs[index];
    return [glyph](int size, qreal dpr) { return KestavoButtonGlyph(glyph, size, dpr); };
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void sizedTransparentAndDrawn_data();
    void sizedTransparentAndDrawn();
    void glyphsDifferFromEachOther();
    void unusableSizesGiveAPixel();
};

void PicturesTest::sizedTransparentAndDrawn_data() {
    QTest::addColumn<int>("picture");
    QTest::addRow("icon") << -1;
    const char* names[] = {"single particle", "family", "zoom in", "zoom out",
                           "erase",           "start",  "stop"};
    for (int k = 0; k < 7; ++k)
        QTest::addRow("%s", names[k]) << k;
}

void PicturesTest::sizedTransparentAndDrawn() {
    QFETCH(int, picture);
    const Draw draw = DrawerOf(picture);
    for (const auto& [size, dpr] : {std::pair{16, 1.0}, {32, 1.0}, {24, 2.0}, {20, 1.5}}) {
        const QPixmap pixmap = draw(size, dpr);
        const int device = int(std::lround(size * dpr));
        QCOMPARE(pixmap.size(), QSize(device, device));
        QCOMPARE(pixmap.devicePixelRatio(), dpr);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size, size));
        const QImage image = Pixels(pixmap);
        QVERIFY(image.hasAlphaChannel());
        // The background stays clear, so the picture sits on any button face.
        QVERIFY(ClearShare(image) > 0.2);
        const double coverage = Coverage(image);
        QVERIFY2(coverage > 0.05 && coverage < 0.8, qPrintable(QString::number(coverage)));
    }
    // At twice the ratio it is the same drawing in finer pixels, not a smaller one in a corner:
    // scaled down it matches the plain one within 12 of 255 on average.
    constexpr double AlphaTolerance = 12;
    const QImage plain = Pixels(draw(32, 1.0));
    const QImage fine =
        Pixels(draw(32, 2.0)).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(MeanAlphaDifference(plain, fine) < AlphaTolerance,
             qPrintable(QString::number(MeanAlphaDifference(plain, fine))));
}

void PicturesTest::glyphsDifferFromEachOther() {
    // Every two pictures differ by at least 0.5 of 255 on average over the whole picture; the
    // magnifiers, told apart by the plus's bar alone, differ least.
    constexpr double MinDifference = 0.5;
    QList<QImage> images;
    for (int k = -1; k < 7; ++k)
        images << Pixels(DrawerOf(k)(32, 1.0));
    for (int a = 0; a < images.size(); ++a)
        for (int b = a + 1; b < images.size(); ++b) {
            const double difference = MeanAlphaDifference(images[a], images[b]);
            QVERIFY2(difference > MinDifference,
                     qPrintable(QStringLiteral("%1 and %2: %3").arg(a).arg(b).arg(difference)));
        }
    // The magnifiers differ by the plus's upright bar, and there only.
    const QImage& in = images[3];
    const QImage& out = images[4];
    // (13, 10) lies on the bar, inside the light lens; (22, 22) on the handle.
    QVERIFY(qGray(out.pixel(13, 10)) > qGray(in.pixel(13, 10)) + 100);
    QCOMPARE(in.pixel(22, 22), out.pixel(22, 22));
}

void PicturesTest::unusableSizesGiveAPixel() {
    for (const auto& [size, dpr] : {std::pair{0, 1.0}, {-5, 1.0}, {16, 0.0}, {16, std::nan("")}}) {
        const QPixmap icon = KestavoIcon(size, dpr);
        QVERIFY(!icon.isNull());
        QVERIFY(icon.width() >= 1 && icon.width() <= 16);
        QVERIFY(!KestavoButtonGlyph(KestavoGlyph::Stop, size, dpr).isNull());
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_windows_pictures.moc"
