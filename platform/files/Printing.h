// Printing: the printer set-up dialog and printing a window's image scaled to the page.
#pragma once

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>

class QImage;
class QPrinter;
class QWidget;

namespace platform {

// The program's printer. Without any installed printer it is a PDF printer without a file:
// each print then goes to a new PDF file in the print folder (see PrintWindow).
QPrinter& ApplicationPrinter();

// The modal printer set-up dialog for the program's printer; true when confirmed. It only
// chooses the printer and its settings, so its button reads "OK", not "Print".
bool PrinterSetupDialog(QWidget* parent);

// Prints `image` as one page in the orientation that suits it, enlarged or reduced with its
// proportions kept to the largest size that fits the page, centred. True when the page was
// written.
bool PrintImageScaled(QPrinter& printer, const QImage& image);

// Writes `image` as a one-page PDF (A4, orientation and fit as above) to `path` through a save
// file: the file appears only complete, and on any failure an older file of that name stays as
// it was. On failure `error` says why.
bool WritePdfPage(const QString& path, const QImage& image, QString* error = nullptr);

// The folder of the PDF files: the documents folder (or the home folder), unless a test set
// another one.
QString PrintFolder();
void SetPrintFolder(const QString& folder);
// "<program> <description> <yyyy-MM-dd HH.mm.ss>.pdf" in `folder`, with " (2)", " (3)", ...
// before the extension while such a file exists. Characters that cannot stand in a file name
// become "-".
QString NewPrintFileName(const QString& folder, const QString& program, const QString& description,
                         const QDateTime& when);

// Device pixels per logical pixel at which a window of `logicalSize` fills a page of
// `pagePixels` (its printable area in the printer's own pixels) with its proportions kept: the
// resolution the page offers. At least 1, and no more than keeps the picture within
// MaxPrintPixels pixels.
inline constexpr long long MaxPrintPixels = 32'000'000;
double PrintRatio(QSize logicalSize, QSize pagePixels);

// The printable area of `printer`'s page (in the orientation that suits a picture of `size`),
// and of the PDF page WritePdfPage writes, in their own pixels.
QSize PrinterPagePixels(const QPrinter& printer, QSize size);
QSize PdfPagePixels(QSize size);

// Prints what `window` shows (only `area` of it when given, e.g. the client area below a menu
// bar) on the program's printer, rendered at the resolution of the page (PrintRatio,
// RenderAtRatio: pictures that can draw themselves again do so at that ratio). Without a printer
// the page goes to a new PDF file named after the program, `description` (the state shown,
// for instance "n=3 l=2 m=-1") and the time, and an information box says where; every failure
// is reported in a box and returns false.
bool PrintWindow(QWidget* window, const QRect& area = QRect(),
                 const QString& description = QString());

} // namespace platform
