// PictureExport: a picture window's picture saved as PNG or copied to the clipboard, at the
// screen's device pixels or drawn afresh at twice or four times their number.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QImage;
class QMdiArea;
class QWidget;

namespace platform {

class ChildWindow;

// The sizes offered in the save dialog, as its kinds of file, in this order.
inline constexpr int PictureScales[] = {1, 2, 4};
QString PictureFileFilter();

// What `area` shows (a window's client with the controls on it), at `scale` times the device
// pixels of its screen: at 1 the pixels on the screen as they are, at 2 and 4 every picture that
// can draw itself again drawn afresh at that size, as a print is (RenderAtRatio).
QImage PictureImage(QWidget* area, int scale = 1);

// The image as PNG, its density saying its size at the screen's 96 dpi times the ratio.
QByteArray PngBytes(const QImage& image);

// Writes `image` as PNG to `path` through a save file: on failure `error` says why and an older
// file of that name stays as it was.
bool WritePng(const QString& path, const QImage& image, QString* error = nullptr);

// "Save picture as...": the save dialog offers `offeredName` (a name without a folder, see
// ExportFileName) and the sizes; the picture is written at the chosen size. A failure is reported
// in a box. True when the file was written.
bool SavePictureAs(QWidget* parent, QWidget* area, const QString& offeredName);

// "Copy picture": what `area` shows at the screen's device pixels, on the clipboard.
void CopyPicture(QWidget* area);

// A child window's picture: the name it is offered under, "<program> <short name>
// <state>.png" (ExportFileName) for a picture window (CanvasChildWindow), "<program>
// <caption>.png" for another child window, and the commands on what its client area shows.
QString OfferedPictureFileName(const ChildWindow& window);
bool SavePictureAs(ChildWindow* window);
void CopyPicture(ChildWindow* window);

// The window the File and Edit items act on: the frame's active child window, else its current
// one, or null.
ChildWindow* ActivePictureWindow(QMdiArea* area);

// Every child window of `area`, those there now and those made later, gets the context menu of
// AddPictureMenu for its picture, unless its client refuses a context menu
// (Qt::PreventContextMenu: its right button has a use of its own).
void OfferPictureMenus(QMdiArea* area);

// Writes `text` (UTF-8) to a file the save dialog asks for, offering `offeredName`, through a
// save file; a failure is reported in a box. True when the file was written.
bool SaveTextAs(QWidget* parent, const QString& filter, const QString& extension,
                const QString& offeredName, const QByteArray& text);

// Gives `area` a context menu with "Copy picture" and "Save picture as..." for what it shows;
// `offeredName` says the file name at the moment of the command. The menu names the keys
// Ctrl+C and Ctrl+Shift+S, which the program's own Edit and File items answer.
void AddPictureMenu(QWidget* area, std::function<QString()> offeredName);

} // namespace platform
