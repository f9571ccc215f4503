// HelpWindow: the non-modal viewer window of one help file.
#include "HelpWindow.h"

#include "Presentation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFontInfo>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Reads the whole file and looks for a name or id attribute, quoted or not. The character required
// after the word keeps longer names out: name=contents> matches, id="contents2" does not. A file
// that cannot be opened counts as having no anchor, so ShowContents() then asks for its top.
bool HasContentsAnchor(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return false;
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
    // Closing destroys the window, so whoever keeps a pointer to it needs one that notices, such
    // as the QPointer in OpenWindows(). The window must also live on the heap if it is going to be
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    const auto addButton = [this, bar](const char* name, const QString& text,
                                       const QKeySequence& key, auto slot) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // This must come after setText(), which installs the ampersand's mnemonic as the shortcut:
        // set earlier, Alt+Home would be replaced by Alt+C.
        button->setShortcut(key);
        button->setToolTip(key.toString(QKeySequence::NativeText));
        connect(button, &QToolButton::clicked, this, slot);
        bar->addWidget(button);
        return button;
    };
    addButton("HelpContents", QStringLiteral("&Contents"), QKeySequence(Qt::ALT | Qt::Key_Home),
              &HelpWindow::ShowContents);
    back_ = addButton("HelpBack", QStringLiteral("&Back"), QKeySequence(Qt::ALT | Qt::Key_Left),
                      &HelpWindow::Back);
    forward_ = addButton("HelpForward", QStringLiteral("&Forward"),
                         QKeySequence(Qt::ALT | Qt::Key_Right), &HelpWindow::Forward);
    bar->addStretch();
    layout->addLayout(bar);
    layout->addWidget(browser_);
    // The browser's history drives both buttons from here on. Its signals come when the history
    // changes, so the buttons are disabled by hand below for the time before the first page.
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    // The files carry a foreign extension, so the browser must be told they are HTML.
    browser_->setOpenLinks(false);
    // With link opening switched off, a click just emits anchorClicked, and OpenLink() does the
    // navigation.
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);
    // Escape closes the viewer, also where no window manager draws a close box.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // The base for every zoom step. It must be read before the first SetZoomSteps(), which can
    // already happen further down in this constructor, or an enlarged size would be taken for the
    // normal one.
    normalPointSize_ = browser_->font().pointSizeF();
    const auto addZoomKey = [this](const QKeySequence& key, void (HelpWindow::*slot)()) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    // Ctrl++ and Ctrl+= (the plus without Shift on most keyboards) and the keypad's keys.
    addZoomKey(QKeySequence(Qt::CTRL | Qt::Key_Plus), &HelpWindow::ZoomIn);
    addZoomKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), &HelpWindow::ZoomIn);
    addZoomKey(QKeySequence(Qt::CTRL | Qt::Key_Minus), &HelpWindow::ZoomOut);
    addZoomKey(QKeySequence(Qt::CTRL | Qt::Key_0), &HelpWindow::ZoomReset);
    // Wheel events reach the viewport, not the browser widget around it, so the filter has to sit
    // there.
    browser_->viewport()->installEventFilter(this);
    // For a class the help opens zoomed to the text size of the pictures, and follows the mode.
    const auto followPresentation = [this](bool on) {
        // Dividing by the current zoom gives the unzoomed text height, so a change of mode while
        // zoomed does not add to the steps already taken.
        const double normalPixels = QFontInfo(browser_->font()).pixelSize() /
                                    std::pow(1.2, zoomSteps_);
        const double wanted = Presentation::TextPixelSize(browser_->font().family(), false);
        // The number of steps solves normal * 1.2^n >= wanted, rounded up. With 13 pixels normal
        // and 30 wanted, log(30/13) / log(1.2) is about 4.6, so 5 steps give about 32 pixels.
        // SetZoomSteps() limits the result.
        SetZoomSteps(on ? static_cast<int>(std::ceil(std::log(wanted / normalPixels) / std::log(1.2)))
                        : 0);
        // An open window grows for the zoomed text; switched off, it keeps its size.
        if (on && isVisible() && screen()) {
            const QRect area = screen()->availableGeometry();
            const QSize wanted = WantedSize(area);
            // A window already large enough in both directions keeps its place and size.
            if (width() < wanted.width() || height() < wanted.height())
                setGeometry(PlaceInside(wanted, area));
        }
    };
    // The window is not visible yet, so this call changes just the zoom; the geometry is set at
    // the end of the constructor.
    if (Presentation::On()) followPresentation(true);
    connect(&Presentation::Instance(), &Presentation::Changed, this, followPresentation);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(PlaceInside(WantedSize(screen->availableGeometry()), screen->availableGeometry()));
    else
        resize(640, 560);
}

// expandedTo() takes the larger value for width and height separately. In the presentation mode an
// area of 1920 x 1080 gives 1280 x 720, while 800 x 600 gives 640 x 560, because its two thirds
// are smaller than the normal size.
QSize HelpWindow::WantedSize(const QRect& area) {
    const QSize normal(640, 560);
    return Presentation::On() ? normal.expandedTo(area.size() * 2 / 3) : normal;
}

QRect HelpWindow::PlaceInside(const QSize& wanted, const QRect& area) {
    // A window manager adds a title bar and a frame around the client area: leave room for them.
    constexpr int frameRoom = 40;
    // Each side is the smaller of the wanted length and the area less the frame room, but at least
    // 1. For 640 x 560 on an area of 640 x 480 the result is 600 x 440. The wanted sides must be
    // at least 1, since std::clamp needs its lower bound not to exceed the upper.
    const QSize size(std::clamp(area.width() - frameRoom, 1, wanted.width()),
                     std::clamp(area.height() - frameRoom, 1, wanted.height()));
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(area.center());
    return placed;
}

void HelpWindow::SetZoomSteps(int steps) {
    zoomSteps_ = std::clamp(steps, kMinZoomSteps, kMaxZoomSteps);
    QFont font = browser_->font();
    font.setPointSizeF(normalPointSize_ * std::pow(1.2, zoomSteps_));
    browser_->setFont(font);
}

void HelpWindow::ZoomIn() {
    SetZoomSteps(zoomSteps_ + 1);
}

void HelpWindow::ZoomOut() {
    SetZoomSteps(zoomSteps_ - 1);
}

void HelpWindow::ZoomReset() {
    SetZoomSteps(0);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // A touch pad sends small deltas: a step for each notch's worth (120) of them.
            wheelRest_ += wheel->angleDelta().y();
            // The division truncates toward zero, so both directions work alike: three deltas of
            // 50 add up to 150, which gives one step and leaves 30 for the next event; three of
            // -50 give one step back and leave -30.
            const int notches = wheelRest_ / 120;
            wheelRest_ -= notches * 120;
            if (notches != 0) SetZoomSteps(zoomSteps_ + notches);
            // The event is consumed even when no full notch has gathered, so the page does not
            // scroll while Ctrl is held.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::ShowContents() {
    QUrl url = QUrl::fromLocalFile(filePath_);
    // The fragment is added just when the anchor is there; without it the URL names the file
    // alone.
    if (HasContentsAnchor(filePath_)) url.setFragment(QStringLiteral("contents"));
    browser_->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::Back() {
    browser_->backward();
}

void HelpWindow::Forward() {
    browser_->forward();
}

void HelpWindow::OpenLink(const QUrl& url) {
    // Relative links are resolved against the page on show: "#place" stays in the same file, and a
    // bare file name means a file in the same folder.
    const QUrl target = browser_->source().resolved(url);
    if (target.isLocalFile() || target.scheme().isEmpty()) {
        browser_->setSource(target, QTextDocument::HtmlResource);
        return;
    }
    // Targets with any other scheme, such as web addresses, go to the desktop's own program.
    QDesktopServices::openUrl(target);
}

void HelpWindow::ShowAtFront() {
    // Opened again from the program: the keyboard goes back there, not to the help itself.
    if (QApplication::activeWindow() != this) returnTo_ = KeyboardPlace();
    show();
    raise();
    activateWindow();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The keyboard goes back only if the close was accepted. Deletion on close follows after this
    // handler, so returnTo_ is still valid here.
    if (event->isAccepted()) returnTo_.Restore();
}

} // namespace platform
