// HelpWindow: the non-modal viewer window of one help file.
#pragma once

#include "Services.h"

#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

namespace platform {

// Shows one help file (HTML text, whatever its extension) in a text browser with a small bar of
// "Contents", "Back" and "Forward" (also Alt+Home, Alt+Left, Alt+Right); links to other local
// files and to anchors open in the same window. Ctrl++ / Ctrl+- / Ctrl+0 and Ctrl+wheel zoom the
// text for a class at the back of the room.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(const QString& filePath, QWidget* parent = nullptr);
    QString FilePath() const { return filePath_; }
    QTextBrowser* Browser() const { return browser_; }

    // Shows the contents page: the anchor "contents" when the file has one, else the file's top.
    void ShowContents();
    void Back();
    void Forward();
    // Shows the window at the front with the keyboard, and remembers where the keyboard was, to
    // give it back there when the window is closed (Escape).
    void ShowAtFront();

    // One zoom step enlarges the text by a fifth; Ctrl+0 goes back to the normal size.
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    void SetZoomSteps(int steps);
    int ZoomSteps() const { return zoomSteps_; }
    static constexpr int kMinZoomSteps = -4;
    static constexpr int kMaxZoomSteps = 12;

    // Where a window of `wanted` size goes on a screen's available area: inside it, centred, and
    // shrunk to fit where the area is smaller (a projector at 200 %).
    static QRect PlaceInside(const QSize& wanted, const QRect& area);
    // The size the window asks for on that area: 640 x 560, and in the presentation mode, whose
    // text is zoomed with the screen, at least two thirds of the area.
    static QSize WantedSize(const QRect& area);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenLink(const QUrl& url);

    QString filePath_;
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    KeyboardPlace returnTo_;
    qreal normalPointSize_;
    int zoomSteps_ = 0;
    int wheelRest_ = 0;
};

} // namespace platform
