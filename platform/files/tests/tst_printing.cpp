// Tests of printing: one page fitted in its orientation, a new PDF file per print without a
// printer, and failures that are reported and destroy nothing.
#include "Canvas.h"
#include "Printing.h"
#include "Services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include <cmath>
#include <memory>

using namespace platform;

namespace {

// Checks the printing functions from outside: pages are written to temporary folders and read
// back, with the poppler tools where they are installed, to count pages, look at colours and
// measure embedded images. Small helper objects control the surroundings: one records message
// boxes, another lowers the file size limit, a third is a plain red window. The application
// printer and the print folder are shared between the tests, so a test that changes them has to
// put them back, preferably before its checks, because a failed QVERIFY leaves the function at
// once.
int PageCount(const QString& pdfPath) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdfPath});
    // waitForFinished is also false when pdfinfo cannot be started, so a missing tool leads to the
    // count by hand below.
    if (pdfinfo.waitForFinished(10000) && pdfinfo.exitCode() == 0) {
        const QStringList lines = QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n');
        for (const QString& line : lines) {
            // The six characters of "Pages:" are cut off and the padding trimmed before the number
            // is read.
            if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
        }
    }
    // Without poppler: count the page objects ("/Type /Pages" is the tree, not a page).
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = file.readAll();
    // The shorter pattern also matches inside "/Type /Pages", so one page under one tree node
    // counts 2 - 1 = 1.
    return int(data.count("/Type /Page")) - int(data.count("/Type /Pages"));
}

// The first page rendered at a low resolution, or a null image without pdftoppm.
QImage RenderPage(const QString& pdfPath, const QString& outBase) {
    QProcess render;
    // With -singlefile no page number is added to the name, so the result is exactly outBase plus
    // ".png". At 20 dpi an A4 landscape page is about 234 x 165 pixels.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdfPath, outBase});
    if (!render.waitForFinished(20000) || render.exitCode() != 0) return {};
    return QImage(outBase + QStringLiteral(".png"));
}

bool IsRed(QRgb pixel) {
    // The thresholds let slightly blended red pass; white fails because its green and blue are
    // 255.
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

QPrinter* MakePdfPrinter(const QString& path) {
    // The caller owns the printer. The format is set by hand so that an installed printer is not
    // used.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// A window that shows nothing but red.
struct RedWindow {
    QWidget window;
    RedWindow() {
        // The page tests count on this size: it is wider than high, and the last test computes its
        // expected pixels from 300 x 200.
        window.resize(300, 200);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::red);
        window.setPalette(palette);
    }
};

// Collects the boxes instead of showing them.
struct BoxRecorder {
    QList<QPair<MessageKind, QString>> boxes;
    MessageHook previous;
    BoxRecorder() {
        // The hook holds a pointer to this object, so the recorder must stay in place until its
        // destructor has put the previous hook back. Answering Ok lets the calling code go on as
        // if the user had closed the box.
        previous = SetMessageHook([this](MessageKind kind, const QString&, const QString& text) {
            boxes.push_back({kind, text});
            return MessageAnswer::Ok;
        });
    }
    ~BoxRecorder() { SetMessageHook(previous); }
};

// Files above `bytes` cannot be written while it lives, as on a full disk.
struct FileSizeLimit {
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old);
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that
        // the code under test can report. The signal stays ignored after this object is gone.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

// Width and height of each image in a PDF, or nothing without pdfimages.
QList<QSize> PdfImageSizes(const QString& pdfPath) {
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath});
    if (!list.waitForFinished(10000) || list.exitCode() != 0) return {};
    QList<QSize> sizes;
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
    // Two header lines; then "page num type width height ...".
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // simplified() folds the padding between the columns, so a line "1 0 image 3272 2181 ..."
        // gives 3272 x 2181. The length check below skips the empty piece after the last line
        // break.
        const QStringList fields = lines[i].simplified().split(' ');
        if (fields.size() > 4) sizes.append(QSize(fields[3].toInt(), fields[4].toInt()));
    }
    return sizes;
}

QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < width; ++i) {
            // A linear congruential generator with a fixed start: the picture is the same in each
            // run, and the overflow of the unsigned product is part of the method.
            x = x * 1103515245u + 12345u;
            image.setPixel(i, y, x | 0xff000000u);
        }
    return image;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase before the
// others. A slot ending in _data fills the table for the slot of the same name, which then runs
// once per row.
class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void imageFillsThePageInTheOrientationThatSuitsIt_data();
    void imageFillsThePageInTheOrientationThatSuitsIt();
    void nullImagePrintsNothing();
    void thinColouredLinesKeepTheirColour();
    void everyPrintGetsItsOwnFileAndIsReported();
    void aFileChosenInTheSetupIsUsed();
    void aFailedWriteLeavesTheOldFileAndIsReported();
    void anUncreatableFolderIsReported();
    void printRatioFillsThePage_data();
    void printRatioFillsThePage();
    void aPrintHasThePixelsOfThePage();

private:
    // A member, so that the substitute home folder lasts as long as the test object and is removed
    // with it.
    QTemporaryDir home_;
};

void TestPrinting::initTestCase() {
    // The PDF files go to the documents folder; keep them out of the real home.
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    // Qt reads the user's folder settings from here; with the real ones the documents folder could
    // still lie outside the temporary home.
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toLocal8Bit());
    // PrintWindow begins its file names with this name, which the checks below expect.
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
}

void TestPrinting::imageFillsThePageInTheOrientationThatSuitsIt_data() {
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<bool>("landscape");
    QTest::addRow("wide") << QSize(400, 100) << true;
    QTest::addRow("tall") << QSize(100, 300) << false;
}

void TestPrinting::imageFillsThePageInTheOrientationThatSuitsIt() {
    QFETCH(QSize, imageSize);
    QFETCH(bool, landscape);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("page.pdf"));
    QImage image(imageSize, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(WritePdfPage(pdf, image));
    QCOMPARE(PageCount(pdf), 1);

    const QImage page = RenderPage(pdf, out.filePath(QStringLiteral("page")));
    // The page count above is checked even without the tool; only the look at the colours is
    // skipped.
    if (page.isNull()) QSKIP("pdftoppm is not installed");
    const int w = page.width();
    const int h = page.height();
    QCOMPARE(w > h, landscape);
    // The picture is as large as the page allows, centred: red in the middle and along the
    // long axis of the picture, white beyond its short ends.
    QVERIFY(IsRed(page.pixel(w / 2, h / 2)));
    // The wide picture is 277 mm by about 69 mm on a sheet 210 mm high, so it covers roughly 70 to
    // 140 mm. A tenth of the height, 21 mm, is therefore white, while an eighth of the width, 37
    // mm, lies well inside the 10 mm margin.
    if (landscape) {
        QVERIFY(IsRed(page.pixel(w / 8, h / 2)));
        QVERIFY(IsRed(page.pixel(7 * w / 8, h / 2)));
        QVERIFY(!IsRed(page.pixel(w / 2, h / 10)));
        QVERIFY(!IsRed(page.pixel(w / 2, 9 * h / 10)));
    } else {
        QVERIFY(IsRed(page.pixel(w / 2, h / 8)));
        QVERIFY(IsRed(page.pixel(w / 2, 7 * h / 8)));
        QVERIFY(!IsRed(page.pixel(w / 10, h / 2)));
        QVERIFY(!IsRed(page.pixel(9 * w / 10, h / 2)));
    }
}

void TestPrinting::thinColouredLinesKeepTheirColour() {
    // A radial curve is a one-pixel red line on white: a lossy page image turns it brown.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("curve.pdf"));
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The line falls by one row every ten columns, from row 40 to row 69.
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 40 + x / 10, qRgb(255, 0, 0));
    QVERIFY(WritePdfPage(pdf, image));
    std::unique_ptr<QPrinter> printer(MakePdfPrinter(out.filePath(QStringLiteral("p.pdf"))));
    QVERIFY(PrintImageScaled(*printer, image));
    // The printer is destroyed before its file is read, so nothing of the output is still held
    // back.
    printer.reset();
    // Both ways to a page are checked, the PDF writer and the printer, since each paints through
    // PaintFitted.
    for (const QString& name : {QStringLiteral("curve.pdf"), QStringLiteral("p.pdf")}) {
        QFile file(out.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // DCTDecode is the PDF filter for JPEG data; without it the page image was not stored as
        // JPEG.
        QVERIFY(!file.readAll().contains("/DCTDecode"));
    }
}

void TestPrinting::nullImagePrintsNothing() {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("none.pdf"));
    std::unique_ptr<QPrinter> printer(MakePdfPrinter(pdf));
    QVERIFY(!PrintImageScaled(*printer, QImage()));
    printer.reset();
    // Also covers a failure without an error pointer. The null check comes before any output is
    // opened, so no file may appear.
    QVERIFY(!WritePdfPage(pdf, QImage()));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrinting::everyPrintGetsItsOwnFileAndIsReported() {
    // With an installed printer PrintWindow would put the page on paper instead of into a file.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed");
    QTemporaryDir out;
    SetPrintFolder(out.path());
    RedWindow red;
    BoxRecorder recorder;
    QVERIFY(PrintWindow(&red.window, QRect(), QStringLiteral("n=3 l=2 m=-1")));
    // The same call again: within one second the name is taken and gets a number, otherwise the
    // time differs. Both ways two files must result.
    QVERIFY(PrintWindow(&red.window, QRect(), QStringLiteral("n=3 l=2 m=-1")));
    // Put back before the files are checked, so that a failure there does not leave the folder to
    // later tests.
    SetPrintFolder(QString());

    const QStringList files = QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    QCOMPARE(files.size(), 2);
    QCOMPARE(recorder.boxes.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(files[i].startsWith(QStringLiteral("Lumora n=3 l=2 m=-1 ")), qPrintable(files[i]));
        QCOMPARE(recorder.boxes[i].first, MessageKind::Information);
        QCOMPARE(PageCount(out.filePath(files[i])), 1);
    }
    QVERIFY(recorder.boxes[0].second.contains(out.path()));
    QVERIFY(recorder.boxes[0].second != recorder.boxes[1].second);
    const QImage page = RenderPage(out.filePath(files[0]), out.filePath(QStringLiteral("w")));
    if (!page.isNull()) QVERIFY(IsRed(page.pixel(page.width() / 2, page.height() / 2)));

    // A name that is taken gets a number; a slash in the description cannot make a folder.
    const QDateTime when(QDate(2026, 12, 20), QTime(9, 30, 5));
    const QString first =
        NewPrintFileName(out.path(), QStringLiteral("Kestavo"), QStringLiteral("a/b"), when);
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Kestavo a-b 2026-12-20 09.30.05.pdf"));
    QFile taken(first);
    // An empty file is enough, because NewPrintFileName looks only at whether the name exists.
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    QCOMPARE(QFileInfo(NewPrintFileName(out.path(), QStringLiteral("Kestavo"),
                                        QStringLiteral("a/b"), when))
                 .fileName(),
             QStringLiteral("Kestavo a-b 2026-12-20 09.30.05 (2).pdf"));
}

void TestPrinting::aFileChosenInTheSetupIsUsed() {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("chosen.pdf"));
    QPrinter& printer = ApplicationPrinter();
    const QPrinter::OutputFormat oldFormat = printer.outputFormat();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    RedWindow red;
    BoxRecorder recorder;
    // The result is kept and checked after the printer is restored; a QVERIFY here could leave the
    // shared printer changed.
    const bool printed = PrintWindow(&red.window);
    printer.setOutputFileName(QString());
    // The format is restored last because setting a file name can change the format by itself.
    printer.setOutputFormat(oldFormat);
    QVERIFY(printed);
    QCOMPARE(recorder.boxes.size(), 1);
    QVERIFY(recorder.boxes[0].second.contains(pdf));
    QCOMPARE(PageCount(pdf), 1);
}

void TestPrinting::aFailedWriteLeavesTheOldFileAndIsReported() {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("old.pdf"));
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old printout");
    }
    QString why;
    bool written = true;
    {
        // A page of noise cannot be compressed below the limit.
        const FileSizeLimit full(4096);
        // 400 x 300 pixels of three bytes are 360000 bytes before compression, far above the limit
        // of 4096.
        written = WritePdfPage(pdf, Noise(400, 300), &why);
    }
    QVERIFY(!written);
    QVERIFY(!why.isEmpty());
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The save file had written elsewhere until its commit, which was never reached, so the old
    // bytes must be untouched.
    QCOMPARE(old.readAll(), QByteArray("the old printout"));
    // No half-written file is left beside it.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Through the print command the failure is an error box, never a success report.
    QPrinter& printer = ApplicationPrinter();
    const QPrinter::OutputFormat oldFormat = printer.outputFormat();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QWidget noisy;
    noisy.resize(400, 300);
    // The label belongs to the window and is deleted with it; it makes the rendered page as hard
    // to compress as the image above.
    auto* picture = new QLabel(&noisy);
    picture->setPixmap(QPixmap::fromImage(Noise(400, 300)));
    picture->resize(400, 300);
    BoxRecorder recorder;
    bool printed = true;
    {
        // The limit covers just the print, so that it cannot disturb other files the test process
        // writes.
        const FileSizeLimit full(4096);
        printed = PrintWindow(&noisy);
    }
    printer.setOutputFileName(QString());
    printer.setOutputFormat(oldFormat);
    QVERIFY(!printed);
    // Exactly one box: the failure must not be followed by the message that the page was written.
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes[0].first, MessageKind::Error);
    QVERIFY(recorder.boxes[0].second.contains(pdf));
}

void TestPrinting::anUncreatableFolderIsReported() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed");
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("a-file"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    RedWindow red;
    // Neither can be made a folder: the first is a file already, the second would lie below a
    // file. This fails even for a user with full rights, which a folder without write permission
    // would not.
    for (const QString& folder : {file, file + QStringLiteral("/below")}) {
        SetPrintFolder(folder);
        // A new recorder for each folder, so the count of one box holds for each print alone.
        BoxRecorder recorder;
        QVERIFY(!PrintWindow(&red.window));
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes[0].first, MessageKind::Error);
    }
    SetPrintFolder(QString());
}

void TestPrinting::printRatioFillsThePage_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<double>("ratio");
    // A4 landscape less 10 mm margins at 300 dpi: 277 x 190 mm, 3272 x 2244 pixels.
    QTest::addRow("main window 1920x1027, width fits first")
        << QSize(1920, 1027) << QSize(3272, 2244) << 3272.0 / 1920;
    // The height decides: 3272 / 500 = 6.54 is less than 2244 / 300 = 7.48.
    QTest::addRow("tall window, height fits first")
        << QSize(300, 500) << QSize(2244, 3272) << 3272.0 / 500;
    // The fit would be 800 / 1920 = 0.42 and is raised to 1.
    QTest::addRow("coarse printer: never below the screen's pixels")
        << QSize(1920, 1080) << QSize(800, 560) << 1.0;
    // At 1200 dpi the page has 13087 x 8976 pixels; the picture stays within its budget.
    QTest::addRow("fine printer: held to the budget")
        << QSize(1920, 1027) << QSize(13087, 8976)
        << std::sqrt(double(MaxPrintPixels) / (1920.0 * 1027));
    // An empty size is answered before the division, which would otherwise have a width of 0 below
    // the line.
    QTest::addRow("empty window") << QSize(0, 300) << QSize(3272, 2244) << 1.0;
}

void TestPrinting::printRatioFillsThePage() {
    QFETCH(QSize, window);
    QFETCH(QSize, page);
    QFETCH(double, ratio);
    QCOMPARE(PrintRatio(window, page), ratio);
}

// The picture of a print without printer is a page of the PDF at its resolution, not the
// window's screen pixels enlarged: its size is the page's printable area, fitted.
void TestPrinting::aPrintHasThePixelsOfThePage() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed");
    QTemporaryDir out;
    SetPrintFolder(out.path());
    RedWindow red;
    BoxRecorder recorder;
    QVERIFY(PrintWindow(&red.window));
    SetPrintFolder(QString());
    const QStringList files = QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // An empty list stands for a missing tool as well as for a page without images, and both skip
    // the rest.
    const QList<QSize> images = PdfImageSizes(out.filePath(files[0]));
    if (images.isEmpty()) QSKIP("pdfimages is not installed");
    const QSize page = PdfPagePixels(red.window.size());
    const double ratio = PrintRatio(red.window.size(), page);
    // A 300 x 200 window on the 3272 x 2244 page gives about 10.9, so an image of mere screen
    // pixels could not pass the comparison below.
    QVERIFY(ratio > 7);
    // The expected image is about 3272 x 2181 pixels: the full width of the printable area, with
    // the height following from the proportions.
    QCOMPARE(images.first(), QSize(ToDevicePixels(300, ratio), ToDevicePixels(200, ratio)));
    QVERIFY(images.first().width() <= page.width() && images.first().height() <= page.height());
}

// Creates the QApplication that the widgets and printers in these tests need.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
