// Tests of the embedded formula pictures, loaded through the program's own libraries.
#include "lumora/formulas/FormulaPictures.h"

#include <QImage>
#include <QObject>
#include <QTest>

using namespace lumora;

// Looks formula pictures up by name and checks what comes back: size, depth, ink and border, the
// spelling of the name, and the null result for names that have no picture. Qt Test runs a slot
// whose name ends in _data first and then its partner once per row, where QFETCH reads the columns
// by name and type. The test without a table loops over the quantum numbers and takes its names
// from FormulaPictureName. The tests share no state, so each can run alone.
class TestFormulaPictures : public QObject {
    Q_OBJECT

private slots:
    void loadsEveryPictureInItsSize_data();
    void loadsEveryPictureInItsSize();
    void findsNamesWithoutRegardToCase_data();
    void findsNamesWithoutRegardToCase();
    void programNamesFindAPictureForEveryState();
    void namesWithoutAPictureGiveANullImage_data();
    void namesWithoutAPictureGiveANullImage();
};

void TestFormulaPictures::loadsEveryPictureInItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The documented picture sizes, width x height in pixels.
    const struct {
        // The digits are n, l and m, with an M before the last one when m is negative: 21M1 is
        // n=2, l=1, m=-1. The 30 rows cover n = 1 to 4, which have 1 + 4 + 9 + 16 states.
        const char* name;
        int width, height;
    } pictures[] = {
        {"FORMEL100", 200, 54},  {"FORMEL200", 314, 57},  {"FORMEL210", 290, 50},
        {"FORMEL211", 325, 48},  {"FORMEL21M1", 349, 52}, {"FORMEL300", 352, 56},
        {"FORMEL310", 358, 54},  {"FORMEL311", 380, 55},  {"FORMEL31M1", 401, 56},
        {"FORMEL320", 367, 49},  {"FORMEL321", 378, 51},  {"FORMEL322", 355, 49},
        {"FORMEL32M1", 394, 51}, {"FORMEL32M2", 363, 51}, {"FORMEL400", 357, 53},
        {"FORMEL410", 413, 53},  {"FORMEL411", 443, 53},  {"FORMEL41M1", 454, 53},
        {"FORMEL420", 433, 55},  {"FORMEL421", 457, 55},  {"FORMEL422", 432, 53},
        {"FORMEL42M1", 471, 53}, {"FORMEL42M2", 440, 53}, {"FORMEL430", 378, 48},
        {"FORMEL431", 365, 49},  {"FORMEL432", 371, 47},  {"FORMEL433", 319, 47},
        {"FORMEL43M1", 381, 47}, {"FORMEL43M2", 381, 48}, {"FORMEL43M3", 333, 50},
    };
    for (const auto& p : pictures)
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << QSize(p.width, p.height);
}

// Each picture is 1 bit deep, black ink on white, with the formula wholly inside: its border rows
// and columns are white, so nothing was clipped.
void TestFormulaPictures::loadsEveryPictureInItsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage picture = LoadFormulaPicture(name);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.depth(), 1);

    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    int inkPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The alpha byte is forced to opaque, as in the results of qRgb, so the comparison
            // rests on colour alone.
            const QRgb pixel = picture.pixel(x, y) | 0xff000000u;
            QVERIFY2(pixel == white || pixel == black, "only black and white");
            const bool border =
                x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
            if (border) QVERIFY2(pixel == white, "the formula touches the border");
            inkPixels += pixel == black;
        }
    // A formula of some thirty symbols covers far more than a few dots and far less than half.
    const double inkShare = double(inkPixels) / (picture.width() * picture.height());
    QVERIFY2(inkShare > 0.03 && inkShare < 0.4, qPrintable(QString::number(inkShare)));
}

void TestFormulaPictures::findsNamesWithoutRegardToCase_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("program's spelling") << "Formel21m1"
                                        << "FORMEL21M1";
    QTest::newRow("lower case") << "formel43m3"
                                << "FORMEL43M3";
    QTest::newRow("mixed case") << "fOrMeL100"
                                << "FORMEL100";
    QTest::newRow("stored name") << "FORMEL211"
                                 << "FORMEL211";
}

void TestFormulaPictures::findsNamesWithoutRegardToCase() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const QImage picture = LoadFormulaPicture(name);
    // Two null images compare equal, so without this check the test would pass if neither name
    // loaded a picture.
    QVERIFY(!picture.isNull());
    QCOMPARE(picture, LoadFormulaPicture(stored));
}

// Every state with n <= 4 has its own picture under the name the formula window builds.
void TestFormulaPictures::programNamesFindAPictureForEveryState() {
    QList<QImage> seen;
    for (int n = 1; n <= 4; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m) {
                const QString name = FormulaPictureName(n, l, m);
                const QImage picture = LoadFormulaPicture(name);
                QVERIFY2(!picture.isNull(), qPrintable(name));
                QCOMPARE(FormulaPictureSize(name), picture.size());
                // QImage compares contents, so two names that lead to the same formula are caught
                // even if their image objects are distinct.
                QVERIFY2(!seen.contains(picture), qPrintable(name + " repeats a picture"));
                seen.append(picture);
            }
}

void TestFormulaPictures::namesWithoutAPictureGiveANullImage_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("n = 5") << "Formel500";
    QTest::newRow("too short") << "Formel2";
    QTest::newRow("empty") << "";
    // A negative m is spelt with an M, as in Formel21m1; the sign itself finds nothing.
    QTest::newRow("minus sign") << "Formel1-1";
    QTest::newRow("|m| > l") << "Formel43m4";
    QTest::newRow("l >= n") << "Formel110";
    // The lookup takes the bare name: an extension, a trailing blank or a path is not stripped.
    QTest::newRow("file name") << "FORMEL100.png";
    QTest::newRow("trailing blank") << "Formel100 ";
    QTest::newRow("resource path") << ":/formulas/FORMEL100.png";
}

void TestFormulaPictures::namesWithoutAPictureGiveANullImage() {
    QFETCH(QString, name);
    QVERIFY(LoadFormulaPicture(name).isNull());
    // isEmpty() holds for an invalid QSize as well as for 0 x 0, so either may stand for no
    // picture.
    QVERIFY(FormulaPictureSize(name).isEmpty());
}

QTEST_MAIN(TestFormulaPictures)
#include "tst_formulapictures.moc"
