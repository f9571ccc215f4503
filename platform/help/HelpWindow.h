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
// files and to anchors open in the same window.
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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OpenLink(const QUrl& url);

    QString filePath_;
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    KeyboardPlace returnTo_;
};

} // namespace platform
