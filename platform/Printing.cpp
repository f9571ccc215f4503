// Printing: the printer set-up dialog and printing a window's image scaled to the page.
#include "platform/Printing.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QStandardPaths>
#include <QWidget>

namespace platform {

namespace {

QPrinter* printer = nullptr;

// Runs as a post routine while the application object is being destroyed. References from
// ApplicationPrinter are invalid afterwards.
void DeletePrinter() {
    delete printer;
    printer = nullptr;
}

bool PrintsToPdf(const QPrinter& target) {
    return target.outputFormat() == QPrinter::PdfFormat && !target.outputFileName().isEmpty();
}

} // namespace

QPrinter& ApplicationPrinter() {
    if (printer) return *printer;
    printer = new QPrinter(QPrinter::HighResolution);
    // The printer must go before the application's platform plugin does.
    qAddPostRoutine(DeletePrinter);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty()) folder = QDir::homePath();
        QDir().mkpath(folder);
        QString name = QCoreApplication::applicationName();
        if (name.isEmpty()) name = QStringLiteral("print");
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    }
    return *printer;
}

bool PrinterSetupDialog(QWidget* parent) {
    QPrintDialog dialog(&ApplicationPrinter(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    return dialog.exec() == QDialog::Accepted;
}

bool PrintImageScaled(QPrinter& target, const QImage& image) {
    if (image.isNull()) return false;
    QPainter painter;
    if (!painter.begin(&target)) return false;
    // The viewport is the printable area of the page in device pixels.
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect placed((page.width() - size.width()) / 2, 0, size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Thin coloured curves must keep their colour: no lossy compression of the page image.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(placed, image);
    return painter.end();
}

bool PrintWindow(QWidget* window, const QRect& area) {
    if (!window) return false;
    const QImage image = (area.isValid() ? window->grab(area) : window->grab()).toImage();
    QPrinter& target = ApplicationPrinter();
    if (!PrintImageScaled(target, image)) return false;
    if (PrintsToPdf(target))
        InformationBox(window, QStringLiteral("Print"),
                       QStringLiteral("The page was written to \"%1\".")
                           .arg(QDir::toNativeSeparators(target.outputFileName())));
    return true;
}

} // namespace platform
