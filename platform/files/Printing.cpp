// Printing: the printer set-up dialog and printing a window's image scaled to the page.
#include "Printing.h"

#include "DeviceRatio.h"
#include "SafeFile.h"
#include "Services.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Turns what a window shows into one printed page, on paper or as a PDF file. PrintWindow drives
// it: it takes the program's shared printer, works out how many pixels the page offers, has the
// window rendered at that ratio and passes the image to PrintImageScaled or, for PDF output, to
// WritePdfPage. The PDF goes to the file set in the printer or else to a new name in the print
// folder. Printer and folder override are process-wide state, so settings made in the set-up
// dialog hold for later prints.
QPrinter* printer = nullptr;
// Empty means no override: PrintFolder then looks up the documents folder.
QString printFolderOverride;

void DeletePrinter() {
    delete printer;
    // Clearing the pointer keeps ApplicationPrinter from handing out the deleted object.
    printer = nullptr;
}

// Used both to write the PDF page and to measure it in PdfPagePixels; with two different values
// the picture would be rendered for another page than the one it is painted on.
constexpr int kPdfResolutionDpi = 300;

QPageLayout::Orientation OrientationFor(QSize size) {
    // A square picture counts as portrait; 400 x 100 gives landscape.
    return size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageLayout::Orientation OrientationFor(const QImage& image) {
    return OrientationFor(image.size());
}

QPageLayout PdfPageLayout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// Draws the image as large as it fits into the painter's viewport, centred.
void PaintFitted(QPainter& painter, const QImage& image) {
    const QRect page = painter.viewport();
    // A 300 x 200 image on a page of 3272 x 2244 pixels becomes 3272 x 2181, as the full height
    // would need a width of 3366. It is then placed at x = 0, y = 31.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect placed((page.width() - size.width()) / 2, (page.height() - size.height()) / 2,
                       size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Thin coloured curves must keep their colour: no lossy compression of the page image.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(placed, image);
}

QString ProgramName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Print") : name;
}

void ReportFailure(QWidget* parent, const QString& path, const QString& why) {
    ErrorBox(parent, QStringLiteral("The page could not be written to \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), why));
}

} // namespace

QPrinter& ApplicationPrinter() {
    // The early return also keeps the clean-up routine below from being registered again with each
    // call.
    if (printer) return *printer;
    printer = new QPrinter(QPrinter::HighResolution);
    // The printer must go before the application's platform plugin does.
    qAddPostRoutine(DeletePrinter);
    if (QPrinterInfo::availablePrinters().isEmpty()) printer->setOutputFormat(QPrinter::PdfFormat);
    return *printer;
}

bool PrinterSetupDialog(QWidget* parent) {
    QPrintDialog dialog(&ApplicationPrinter(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
    return ExecDialog(&dialog) == QDialog::Accepted;
}

bool PrintImageScaled(QPrinter& target, const QImage& image) {
    if (image.isNull()) return false;
    // The orientation must be set before the painter begins, because PaintFitted takes the page
    // size from the painter's viewport.
    target.setPageOrientation(OrientationFor(image));
    QPainter painter;
    if (!painter.begin(&target)) return false;
    PaintFitted(painter, image);
    return painter.end();
}

bool WritePdfPage(const QString& path, const QImage& image, QString* error) {
    if (image.isNull()) {
        if (error) *error = QStringLiteral("there is nothing to print");
        return false;
    }
    // The page is made in memory and written in one go, so a short write cannot pass unseen.
    QByteArray pdf;
    {
        // Painter, writer and buffer end with this block, in the reverse of their order here, so
        // the PDF is finished before its bytes are written to the file.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(ProgramName());
        // completeBaseName drops just the last suffix, so the dots in a time such as "09.30.05"
        // stay in the title.
        writer.setTitle(QFileInfo(path).completeBaseName());
        writer.setResolution(kPdfResolutionDpi);
        writer.setPageLayout(PdfPageLayout(OrientationFor(image)));
        QPainter painter;
        // The comma expression paints only after a successful begin, and then the result of end
        // decides.
        if (!painter.begin(&writer) || (PaintFitted(painter, image), !painter.end())) {
            if (error) *error = QStringLiteral("the PDF page could not be made");
            return false;
        }
    }
    return WriteFileAtomically(path, pdf, error);
}

QString PrintFolder() {
    if (!printFolderOverride.isEmpty()) return printFolderOverride;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return folder;
}

void SetPrintFolder(const QString& folder) {
    printFolderOverride = folder;
}

QString NewPrintFileName(const QString& folder, const QString& program, const QString& description,
                         const QDateTime& when) {
    QString stem = program;
    // A blank description is left out, so the name gets no double space.
    if (!description.trimmed().isEmpty()) stem += QLatin1Char(' ') + description.trimmed();
    stem += QLatin1Char(' ') + when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    // Only the stem is cleaned, before the folder is put in front: the folder keeps its
    // separators, and a "/" in the description cannot lead into a subfolder.
    stem.replace(unsafe, QStringLiteral("-"));
    const QDir dir(folder);
    QString name = dir.filePath(stem + QStringLiteral(".pdf"));
    for (int k = 2; QFileInfo::exists(name); ++k)
        name = dir.filePath(stem + QStringLiteral(" (%1).pdf").arg(k));
    return name;
}

double PrintRatio(QSize logicalSize, QSize pagePixels) {
    if (logicalSize.isEmpty() || pagePixels.isEmpty()) return 1.0;
    const double width = logicalSize.width(), height = logicalSize.height();
    // The smaller of the two ratios fits both ways: 1920 x 1027 on 3272 x 2244 gives min(1.70,
    // 2.18) = 1.70.
    const double fit = std::min(pagePixels.width() / width, pagePixels.height() / height);
    const double budget = std::sqrt(static_cast<double>(MaxPrintPixels) / (width * height));
    // The lower bound is applied last, so it wins over the budget: a window that alone exceeds
    // MaxPrintPixels still gets 1.
    return std::max(1.0, std::min(fit, budget));
}

QSize PrinterPagePixels(const QPrinter& printer, QSize size) {
    // The layout is a copy; measuring does not turn the printer's own page.
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(OrientationFor(size));
    return layout.paintRectPixels(printer.resolution()).size();
}

QSize PdfPagePixels(QSize size) {
    return PdfPageLayout(OrientationFor(size)).paintRectPixels(kPdfResolutionDpi).size();
}

bool PrintWindow(QWidget* window, const QRect& area, const QString& description) {
    if (!window) return false;
    QPrinter& target = ApplicationPrinter();
    const bool toPdf = target.outputFormat() == QPrinter::PdfFormat;
    // A default QRect is not valid and so stands for the whole window.
    const QSize logical = area.isValid() ? area.size() : window->size();
    const QSize page = toPdf ? PdfPagePixels(logical) : PrinterPagePixels(target, logical);
    const QImage image = RenderAtRatio(window, area, PrintRatio(logical, page));
    if (!toPdf) {
        if (PrintImageScaled(target, image)) return true;
        ErrorBox(
            window,
            QStringLiteral("The page could not be printed on \"%1\".").arg(target.printerName()));
        return false;
    }
    // A file chosen in the set-up dialog is used as chosen; otherwise every print gets a new one.
    QString path = target.outputFileName();
    if (path.isEmpty()) {
        const QString folder = PrintFolder();
        // mkpath also succeeds when the folder is already there.
        if (!QDir().mkpath(folder)) {
            ReportFailure(window, folder, QStringLiteral("the folder cannot be created"));
            return false;
        }
        path = NewPrintFileName(folder, ProgramName(), description, QDateTime::currentDateTime());
    }
    QString why;
    if (!WritePdfPage(path, image, &why)) {
        ReportFailure(window, path, why);
        return false;
    }
    InformationBox(
        window, QStringLiteral("Print"),
        QStringLiteral("The page was written to \"%1\".").arg(QDir::toNativeSeparators(path)));
    return true;
}

} // namespace platform
