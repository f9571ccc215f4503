// Printing: the printer set-up dialog and printing a window's image scaled to the page.
#pragma once

#include <QRect>

class QImage;
class QPrinter;
class QWidget;

namespace platform {

// The program's printer. Without any installed printer it prints to a PDF file,
// <documents folder>/<application name>.pdf, so that printing works on every machine.
QPrinter& ApplicationPrinter();

// The modal printer set-up dialog for the program's printer; true when confirmed.
bool PrinterSetupDialog(QWidget* parent);

// Prints `image` as one page, enlarged or reduced with its proportions kept to the largest size
// that fits the page, centred at the top. True when the page was written.
bool PrintImageScaled(QPrinter& printer, const QImage& image);

// Prints what `window` shows (its image as grabbed from the screen; only `area` of it when
// given, e.g. the client area below a menu bar) on the program's printer. When the output is a
// PDF file, an information box says where it went.
bool PrintWindow(QWidget* window, const QRect& area = QRect());

} // namespace platform
