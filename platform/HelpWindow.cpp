// HelpWindow: the non-modal viewer window of one help file.
#include "platform/HelpWindow.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {

bool HasContentsAnchor(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The name must end right after "contents": name="contents" and id=contents> match,
    // name="contents2" does not.
    static const QRegularExpression anchor(
        QStringLiteral(R"((?:name|id)\s*=\s*["']?contents["'\s/>])"),
        QRegularExpression::CaseInsensitiveOption);
    return anchor.match(QString::fromUtf8(file.readAll())).hasMatch();
}

} // namespace

HelpWindow::HelpWindow(const QString& filePath, QWidget* parent)
    : QWidget(parent, Qt::Window), filePath_(filePath), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    setWindowTitle(QFileInfo(filePath).fileName());
    // The window deletes itself when closed, so it must be created with new, and a plain pointer
    // to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // The files carry a foreign extension, so the browser must be told they are HTML.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);
    // Escape closes the viewer, also where no window manager draws a close box.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(640, 560);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Needs the size set above. On an area of 1920 by 1040 at the origin, the centres
        // (959,519) and (319,279) put the window at (640,240).
        move(area.center() - rect().center());
    }
}

// The constructor loads no page, so this must be called to fill the window. A file that cannot be
// read or has no such anchor is requested without a fragment.
void HelpWindow::ShowContents() {
    QUrl url = QUrl::fromLocalFile(filePath_);
    if (HasContentsAnchor(filePath_)) url.setFragment(QStringLiteral("contents"));
    browser_->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::OpenLink(const QUrl& url) {
    // Relative links are resolved against the page now shown, so "#topic" stays in the same file.
    const QUrl target = browser_->source().resolved(url);
    if (target.isLocalFile() || target.scheme().isEmpty()) {
        browser_->setSource(target, QTextDocument::HtmlResource);
        return;
    }
    // Other schemes, such as http or mailto, go to the desktop's own program, and the viewer keeps
    // its page.
    QDesktopServices::openUrl(target);
}

} // namespace platform
