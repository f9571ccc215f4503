// Tests of the font mapping: installed families, pixel sizes and the Symbol letters.
#include "Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

using platform::IsSymbolFont;
using platform::MakeFont;
using platform::MakePixelFont;
using platform::PointsToPixels;
using platform::SymbolToUnicode;

// Checks the font functions of Fonts.h from size arithmetic up to drawn pixels. Most tests come in
// pairs: a _data function fills a table, and the slot of the same name runs once per row, fetching
// the columns by name, so the names and types in both must agree. The font tests measure what Qt
// really resolved or drew, so their results depend on the fonts installed on the machine. The last
// test walks the whole one-byte character range instead of a table.
class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void pointsToPixelsAt96Dpi_data();
    void pointsToPixelsAt96Dpi();
    void namesResolveToInstalledFonts_data();
    void namesResolveToInstalledFonts();
    void boldControlTextLooksBold_data();
    void boldControlTextLooksBold();
    void symbolLettersBecomeGreek_data();
    void symbolLettersBecomeGreek();
    void symbolGlyphsExistInTheFont();
};

// The sizes follow points * 96 / 72, rounded to the nearest pixel: 8 pt is 10.67 and must go up to
// 11, while 7 pt (9.33) and 10 pt (13.33) must go down.
void TestFonts::pointsToPixelsAt96Dpi_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("7 pt") << 7 << 9;
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("9 pt") << 9 << 12;
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("12 pt") << 12 << 16;
}

void TestFonts::pointsToPixelsAt96Dpi() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(PointsToPixels(points), pixels);
}

void TestFonts::namesResolveToInstalledFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("expectBold");
    QTest::newRow("Arial") << "Arial" << false << false;
    QTest::newRow("Arial bold") << "Arial" << true << true;
    QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << true << true;
    // The one row where the wanted weight differs from the asked one: "System" has to come out
    // bold although bold is false.
    QTest::newRow("System looks bold") << "System" << false << true;
    QTest::newRow("Symbol") << "Symbol" << false << false;
    QTest::newRow("unknown falls back to Arial") << "Wingdings" << false << false;
    QTest::newRow("empty name") << "" << false << false;
}

void TestFonts::namesResolveToInstalledFonts() {
    QFETCH(QString, name);
    QFETCH(bool, bold);
    // The width comparison at the end also passes expectBold to both fonts, so "System" is
    // measured against bold Arial and not against the regular face.
    QFETCH(bool, expectBold);
    const QFont font = MakeFont(name, 8, bold);
    const QFontInfo info(font);
    // QFontInfo describes the font Qt matched, not the one requested, so this fails where
    // Liberation Sans is not installed, even if the mapping is right.
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info.pixelSize(), 11);
    QCOMPARE(info.bold(), expectBold);
    QCOMPARE(QFontInfo(MakePixelFont(name, 13)).pixelSize(), 13);
    // Arial's metrics: the same text is as wide in every mapped name of the same weight.
    QCOMPARE(QFontMetrics(MakeFont(name, 8, expectBold)).horizontalAdvance("Hauptquantenzahl"),
             QFontMetrics(MakeFont("Arial", 8, expectBold)).horizontalAdvance("Hauptquantenzahl"));
}

void TestFonts::boldControlTextLooksBold_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    QTest::newRow("MS Sans Serif 8 pt (dialogs)") << "MS Sans Serif" << 8;
    QTest::newRow("Arial 10 pt (fields)") << "Arial" << 10;
}

// Controls draw their text as a widget does. Bare one-bit glyphs of the metric twin lose the
// bold stroke at these sizes (and break up the zeros), so "511.00" came out half bold.
void TestFonts::boldControlTextLooksBold() {
    QFETCH(QString, name);
    QFETCH(int, points);
    // Sums the darkness of a drawn line of text: a white pixel adds 0, a black one 255 and a
    // smoothed edge something between.
    auto ink = [&](bool bold) {
        QImage image(240, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(MakeFont(name, points, bold));
        painter.setPen(Qt::black);
        painter.drawText(2, 18, QStringLiteral("Mass 511.00 Elementary Charges"));
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        long long sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += 255 - qGray(image.pixel(x, y));
        return sum;
    };
    const long long regular = ink(false);
    const long long bold = ink(true);
    // Bold needs at least a quarter more ink, kept in whole numbers: a regular sum of 40000 asks
    // for 50000 or more.
    QVERIFY2(bold * 100 >= regular * 125,
             qPrintable(QStringLiteral("bold %1, regular %2").arg(bold).arg(regular)));
}

void TestFonts::symbolLettersBecomeGreek_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("psi") << "|y|" << QString::fromUtf8("|ψ|");
    QTest::newRow("theta") << "J" << QString::fromUtf8("θ");
    QTest::newRow("lambda, Delta") << "l D" << QString::fromUtf8("λ Δ");
    // Built from its code because 165 lies outside ASCII, where a plain literal would be read as
    // UTF-8.
    QTest::newRow("infinity") << QString(QChar(165)) << QString::fromUtf8("∞");
    QTest::newRow("Greek row") << "abgdepqw" << QString::fromUtf8("αβγδεπθω");
    QTest::newRow("capitals") << "GLPSFW" << QString::fromUtf8("ΓΛΠΣΦΩ");
    // Only the r changes here; digits, brackets, the equals sign and the point pass through.
    QTest::newRow("digits and signs stay") << "2 (r) = 1.5"
                                           << "2 (ρ) = 1.5";
}

void TestFonts::symbolLettersBecomeGreek() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(SymbolToUnicode(text), shown);
}

// Every character the Symbol mapping produces must have a glyph, or it would show as a box.
void TestFonts::symbolGlyphsExistInTheFont() {
    QVERIFY(IsSymbolFont("Symbol"));
    // The name has to be recognised whatever its case.
    QVERIFY(IsSymbolFont("symbol"));
    QVERIFY(!IsSymbolFont("Arial"));
    const QFontMetrics metrics(MakeFont("Symbol", 8));
    // The counter is wider than a byte, so it can step past 0xff and end the loop.
    for (char16_t c = 0x20; c <= 0xff; ++c) {
        const QChar shown = SymbolToUnicode(QString(QChar(c))).at(0);
        // Characters that map to themselves are skipped, so the font need not have glyphs for
        // unmapped codes.
        if (shown != QChar(c))
            QVERIFY2(metrics.inFont(shown),
                     qPrintable(QString("no glyph for U+%1").arg(shown.unicode(), 4, 16)));
    }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
