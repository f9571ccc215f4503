// Tests of printing: one page, the image scaled to the page width at the top, PDF fallback.
#include "platform/Printing.h"
#include "platform/Services.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace platform;

namespace {

// The count comes from pdfinfo where it runs, else from the raw bytes of the file; -1 means that
// the file could not be opened.
int PageCount(const QString& pdfPath) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdfPath});
    if (pdfinfo.waitForFinished(10000) && pdfinfo.exitCode() == 0) {
        const QStringList lines = QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n');
        for (const QString& line : lines) {
            // "Pages:" has six characters, so the rest of the line is the padded number.
            if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
        }
    }
    // Without poppler: count the page objects ("/Type /Pages" is the tree, not a page).
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = file.readAll();
    // The shorter text is also found inside the longer one, so a file with one page and one tree
    // gives 2 - 1 = 1.
    return int(data.count("/Type /Page")) - int(data.count("/Type /Pages"));
}

// The first page rendered at a low resolution, or a null image without pdftoppm.
QImage RenderPage(const QString& pdfPath, const QString& outBase) {
    // With -singlefile the picture is named after the base alone, without a page number, which is
    // the name read back below. At 20 dots per inch an A4 page is about 165 x 234 pixels.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdfPath, outBase});
    if (!render.waitForFinished(20000) || render.exitCode() != 0) return {};
    return QImage(outBase + QStringLiteral(".png"));
}

// The limits leave room for small shifts of colour from scaling and rendering.
bool IsRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// The caller owns the printer; the tests hold it in a unique_ptr.
QPrinter* MakePdfPrinter(const QString& path) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

} // namespace

// QtTest runs initTestCase before the other slots, so the home folder and the program name are in
// place for all of them.
class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void imageFillsThePageWidthAtTheTop();
    void nullImagePrintsNothing();
    void thinColouredLinesKeepTheirColour();
    void windowGoesToThePdfFileAndIsReported();

private:
    // A member and not a local, so the folder lasts as long as the tests and is removed with them.
    QTemporaryDir home_;
};

void TestPrinting::initTestCase() {
    // The fallback PDF goes to the documents folder; keep it out of the real home.
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toLocal8Bit());
    // The PDF name expected in windowGoesToThePdfFileAndIsReported is built from this name.
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
}

void TestPrinting::imageFillsThePageWidthAtTheTop() {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("wide.pdf"));
    std::unique_ptr<QPrinter> printer(MakePdfPrinter(pdf));
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(PrintImageScaled(*printer, image));
    // The printer is destroyed before the file is read, so it has finished with the file.
    printer.reset();
    QCOMPARE(PageCount(pdf), 1);

    const QImage page = RenderPage(pdf, out.filePath(QStringLiteral("wide")));
    if (page.isNull()) QSKIP("pdftoppm is not installed");
    // A 4:1 image on a portrait page: red across the middle of the top quarter, white below.
    const int w = page.width();
    const int h = page.height();
    // Margins aside, the image is a quarter of the page width high: about 41 of 234 rows on A4. A
    // tenth of the height, row 23, lies inside it, and the middle of the page well below.
    QVERIFY(IsRed(page.pixel(w / 2, h / 10)));
    QVERIFY(IsRed(page.pixel(w / 8, h / 10)));
    QVERIFY(IsRed(page.pixel(7 * w / 8, h / 10)));
    QVERIFY(!IsRed(page.pixel(w / 2, h / 2)));
    QVERIFY(!IsRed(page.pixel(w / 2, 9 * h / 10)));
}

void TestPrinting::thinColouredLinesKeepTheirColour() {
    // A radial curve is a one-pixel red line on white: a lossy page image turns it brown.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("curve.pdf"));
    std::unique_ptr<QPrinter> printer(MakePdfPrinter(pdf));
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The line drops one row every ten columns, from row 40 to row 69, so it has the steps of a
    // real curve.
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, 40 + x / 10, qRgb(255, 0, 0));
    QVERIFY(PrintImageScaled(*printer, image));
    printer.reset();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // DCTDecode is the PDF filter for JPEG data; without it in the file, no image there was stored
    // as JPEG.
    QVERIFY(!file.readAll().contains("/DCTDecode"));
}

void TestPrinting::nullImagePrintsNothing() {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("none.pdf"));
    std::unique_ptr<QPrinter> printer(MakePdfPrinter(pdf));
    // Setting up the printer alone must not leave a file either, so both the result and the
    // missing file are checked.
    QVERIFY(!PrintImageScaled(*printer, QImage()));
    printer.reset();
    QVERIFY(!QFile::exists(pdf));
}

void TestPrinting::windowGoesToThePdfFileAndIsReported() {
    QPrinter& printer = ApplicationPrinter();
    // The fallback to a PDF file can be seen only on a machine without printers, so elsewhere this
    // part is passed over.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString expected =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            QStringLiteral("/Lumora.pdf");
        QCOMPARE(printer.outputFileName(), expected);
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    }
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("window.pdf"));
    // Set in either case, so that nothing goes to a real printer where there is one.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    QWidget window;
    window.resize(300, 200);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::red);
    window.setPalette(palette);

    QList<QString> reports;
    const MessageHook previous =
        SetMessageHook([&](MessageKind, const QString&, const QString& text) {
            reports.push_back(text);
            return MessageAnswer::Ok;
        });
    const bool printed = PrintWindow(&window);
    // The earlier hook goes back before the first check: a failing check returns at once and would
    // leave a hook that refers to the local list.
    SetMessageHook(previous);
    QVERIFY(printed);
    // The size is checked first, since a failure here returns before the first report is read.
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].contains(pdf));
    QCOMPARE(PageCount(pdf), 1);
    const QImage page = RenderPage(pdf, out.filePath(QStringLiteral("window")));
    // Without pdftoppm only this check is dropped. At the page's width the 300 x 200 window covers
    // about 110 of 234 rows on A4, so an eighth of the height, row 29, lies inside it.
    if (!page.isNull()) QVERIFY(IsRed(page.pixel(page.width() / 2, page.height() / 8)));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
