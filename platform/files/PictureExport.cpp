// PictureExport: a picture window's picture saved as PNG or copied to the clipboard, at the
// screen's device pixels or drawn afresh at twice or four times their number.
#include "PictureExport.h"

#include "CanvasChildWindow.h"
#include "DeviceRatio.h"
#include "ExportText.h"
#include "FileDialogs.h"
#include "SafeFile.h"
#include "Services.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QEvent>
#include <QImageWriter>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <cmath>
#include <iterator>

namespace platform {

namespace {

// Turns the client widget of a picture window into an image and sends it to a PNG file or the
// clipboard. Saving asks for the path first; the file type chosen in that dialog decides the
// scale, and only then is the picture rendered, encoded and written. A cancelled dialog and a
// failed write both return false, but only the failure shows a message. A filter object on the MDI
// area's viewport gives picture windows a context menu that leads to the same save and copy
// functions. Text tables share the dialog and the atomic write.
constexpr double InchesPerMetre = 1 / 0.0254;
// Dots per inch at a device pixel ratio of 1; PngBytes multiplies it by the image's ratio.
constexpr double ScreenDpi = 96;

// Gives each picture window that appears in the frame its context menu, once it is complete.
class PictureMenuOffer : public QObject {
public:
    // The area is the parent and so deletes this object. Windows already in the area have had
    // their polish event, so the loop offers them the menu directly.
    explicit PictureMenuOffer(QMdiArea* area) : QObject(area), viewport_(area->viewport()) {
        viewport_->installEventFilter(this);
        for (QMdiSubWindow* window : area->subWindowList())
            Offer(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Polished only once it is built, so its client and its names are there. The viewport
        // is kept from the start: while the frame is destroyed it is no frame any more.
        if (watched == viewport_ && event->type() == QEvent::ChildPolished)
            Offer(static_cast<QChildEvent*>(event)->child());
        // The event is only observed, so it goes on to the viewport as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    static void Offer(QObject* child) {
        // The cast gives null for a null child and for anything that is not a ChildWindow, which
        // then gets no menu.
        auto* window = qobject_cast<ChildWindow*>(child);
        if (!window || !window->Client()) return;
        QWidget* client = window->Client();
        // A client can refuse the menu through its policy. The search for the copy action keeps a
        // second offer from adding the items twice; it can stay with direct children because
        // AddPictureMenu makes the client the action's parent.
        if (client->contextMenuPolicy() == Qt::PreventContextMenu ||
            client->findChild<QAction*>(QStringLiteral("PictureMenuCopy"),
                                        Qt::FindDirectChildrenOnly))
            return;
        // The name is worked out when the user picks the item, so it follows the picture's state
        // at that moment.
        AddPictureMenu(client, [window] { return OfferedPictureFileName(*window); });
    }

    QWidget* viewport_;
};

} // namespace

// SavePictureAs uses the position of the chosen pair as an index into PictureScales, so the order
// here must match that array. The descriptions must differ too: the pattern is the same in all
// three, and the dialog finds the index by comparing the text.
QString PictureFileFilter() {
    return QStringLiteral("PNG picture, screen size|*.png|"
                          "PNG picture, twice the size|*.png|"
                          "PNG picture, four times the size|*.png");
}

QImage PictureImage(QWidget* area, int scale) {
    if (!area) return {};
    // The scale multiplies the screen's own ratio: on a screen of ratio 1.5, scale 2 renders at 3.
    // Scales below 1 count as 1.
    return RenderAtRatio(area, QRect(), DevicePixelRatioOf(area) * std::max(1, scale));
}

QByteArray PngBytes(const QImage& image) {
    QImage stored = image;
    // The density grows with the ratio, so a larger export keeps its physical size: ratio 1 gives
    // 96 / 0.0254 = 3780 dots per metre, ratio 2 gives 7559.
    const int dotsPerMetre =
        static_cast<int>(std::lround(ScreenDpi * image.devicePixelRatio() * InchesPerMetre));
    stored.setDotsPerMeterX(dotsPerMetre);
    stored.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Empty bytes are the sign of failure that WritePng tests for.
    if (!writer.write(stored)) return {};
    return bytes;
}

// The error pointer may be null. Both checks come before the write, so a picture that cannot be
// encoded never touches an existing file.
bool WritePng(const QString& path, const QImage& image, QString* error) {
    if (image.isNull()) {
        if (error) *error = QStringLiteral("there is no picture to save");
        return false;
    }
    const QByteArray png = PngBytes(image);
    if (png.isEmpty()) {
        if (error) *error = QStringLiteral("the picture could not be made into a PNG file");
        return false;
    }
    return WriteFileAtomically(path, png, error);
}

bool SavePictureAs(QWidget* parent, QWidget* area, const QString& offeredName) {
    int choice = 0;
    const QString path = SaveFileNameOffered(parent, PictureFileFilter(), QStringLiteral("png"),
                                             offeredName, &choice);
    if (path.isEmpty()) return false;
    // The index is limited to the array because an answer hook may return any number; the explicit
    // int avoids mixing it with the unsigned std::size.
    const int scale = PictureScales[std::clamp<int>(choice, 0, std::size(PictureScales) - 1)];
    QString why;
    if (!WritePng(path, PictureImage(area, scale), &why)) {
        ErrorBox(parent, QStringLiteral("The picture could not be saved to \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    // Reached only after a successful write, so a failed save does not move the next dialog's
    // start folder.
    RememberFileFolder(path);
    return true;
}

void CopyPicture(QWidget* area) {
    const QImage image = PictureImage(area, 1);
    // Without an image the clipboard keeps what it had.
    if (image.isNull()) return;
    QApplication::clipboard()->setImage(image);
}

QString OfferedPictureFileName(const ChildWindow& window) {
    const auto utf8 = [](const QString& text) { return text.toUtf8().toStdString(); };
    // A child window that is no CanvasChildWindow is named by its title, with an empty state.
    const auto* picture = qobject_cast<const CanvasChildWindow*>(&window);
    return QString::fromStdString(ExportFileName(
        utf8(QCoreApplication::applicationName()),
        utf8(picture ? picture->ShortPictureName() : window.windowTitle()),
        utf8(picture ? picture->PictureState() : QString()), "png"));
}

bool SavePictureAs(ChildWindow* window) {
    if (!window) return false;
    return SavePictureAs(window->window(), window->Client(), OfferedPictureFileName(*window));
}

void CopyPicture(ChildWindow* window) {
    if (window) CopyPicture(window->Client());
}

ChildWindow* ActivePictureWindow(QMdiArea* area) {
    if (!area) return nullptr;
    QMdiSubWindow* window = area->activeSubWindow();
    // Qt reports no active subwindow while the application itself is inactive; the current one is
    // still known then.
    if (!window) window = area->currentSubWindow();
    return qobject_cast<ChildWindow*>(window);
}

void OfferPictureMenus(QMdiArea* area) {
    // No pointer is kept because the area owns the object. Each call adds another filter.
    if (area) new PictureMenuOffer(area);
}

bool SaveTextAs(QWidget* parent, const QString& filter, const QString& extension,
                const QString& offeredName, const QByteArray& text) {
    // No filter index is requested, since the bytes to write are already fixed.
    const QString path = SaveFileNameOffered(parent, filter, extension, offeredName);
    if (path.isEmpty()) return false;
    QString why;
    if (!WriteFileAtomically(path, text, &why)) {
        ErrorBox(parent, QStringLiteral("The table could not be saved to \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    RememberFileFolder(path);
    return true;
}

void AddPictureMenu(QWidget* area, std::function<QString()> offeredName) {
    if (!area) return;
    // The keys belong to the main window's own items, which act on the active window; two
    // actions on one key would block each other, so these only name them.
    auto* copy = new QAction(QStringLiteral("&Copy picture\tCtrl+C"), area);
    copy->setObjectName(QStringLiteral("PictureMenuCopy"));
    QObject::connect(copy, &QAction::triggered, area, [area] { CopyPicture(area); });
    auto* save = new QAction(QStringLiteral("&Save picture as...\tCtrl+Shift+S"), area);
    save->setObjectName(QStringLiteral("PictureMenuSave"));
    // The area is the connection's context, so the captured pointer is not used after the area is
    // gone. An empty function gives an empty name, and the dialog then offers none.
    QObject::connect(save, &QAction::triggered, area, [area, offeredName = std::move(offeredName)] {
        SavePictureAs(area->window(), area, offeredName ? offeredName() : QString());
    });
    area->addAction(copy);
    area->addAction(save);
    // With this policy Qt builds the menu from the widget's actions in the order they were added,
    // so any other action on the area appears there too.
    area->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace platform
