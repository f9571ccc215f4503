// ChildWindow: a child window of a program's multiple-document frame.
#include "ChildWindow.h"

#include "Hints.h"
#include "Presentation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QMdiArea>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QToolTip>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace platform {

ChildWindow::ChildWindow(QMdiArea* area, const QString& objectName, CloseAction closeAction)
    : closeAction_(closeAction) {
    setObjectName(objectName);
    auto* client = new QWidget;
    client->setObjectName(objectName + QStringLiteral("Client"));
    setWidget(client);
    setAttribute(Qt::WA_DeleteOnClose, closeAction == CloseAction::Free);
    if (area) area->addSubWindow(this);
    connect(&Presentation::Instance(), &Presentation::Changed, this,
            [this](bool on) { FollowPresentation(on); });
    if (Presentation::On()) FollowPresentation(true);
}

namespace {

// The styles keep this much of the label free beside the caption before they shorten it.
constexpr int kLabelSpare = 14;

// The largest size from the font's own down to the smallest at which the caption fits the
// label whole; the smallest where none does.
QFont FitCaption(const QString& caption, QFont font, int smallest, int labelWidth) {
    const int width = labelWidth - kLabelSpare;
    const auto fits = [&](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).elidedText(caption, Qt::ElideRight, width) == caption;
    };
    // Searched by halves: a title bar is painted often, and at 4K the sizes span some 50 px.
    int good = std::min(smallest, QFontInfo(font).pixelSize());
    int bad = QFontInfo(font).pixelSize() + 1;
    while (bad - good > 1) {
        const int size = (good + bad) / 2;
        (fits(size) ? good : bad) = size;
    }
    font.setPixelSize(good);
    return font;
}

// The program's style with a title bar high enough for the window's caption font, the caption
// drawn as large as its label lets it be.
class CaptionStyle : public QProxyStyle {
public:
    explicit CaptionStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(owner);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_TitleBarHeight || !widget) return value;
        return std::max(value, widget->fontMetrics().height() + 8);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        const auto* window = qobject_cast<const ChildWindow*>(widget);
        if (control != CC_TitleBar || !bar || !window || !painter || bar->text.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The frame shortened the caption for the large font already; the whole caption is
        // fitted again here, in the font that lets it stay whole.
        const QRect label = subControlRect(CC_TitleBar, bar, SC_TitleBarLabel, widget);
        const QFont font = window->CaptionFontFor(label.width());
        QStyleOptionTitleBar fitted = *bar;
        fitted.text = window->windowTitle();
        fitted.fontMetrics = QFontMetrics(font);
        painter->save();
        painter->setFont(font);
        QProxyStyle::drawComplexControl(control, &fitted, painter, widget);
        painter->restore();
    }
};

} // namespace

// The title bar's height follows the caption font only through the window's own style.
void ChildWindow::RedoFrame() {
    if (presenting_) {
        if (!captionStyle_) captionStyle_ = new CaptionStyle(this);
        setStyle(captionStyle_);
    } else {
        setStyle(nullptr);
    }
}

void ChildWindow::FollowPresentation(bool on) {
    if (on == presenting_) return;
    presenting_ = on;
    QWidget* client = widget();
    if (on) {
        ownFont_ = testAttribute(Qt::WA_SetFont);
        font_ = font();
        // The client keeps its own text size: only the caption (font and title-bar height,
        // which follows the font) grows.
        clientFontSet_ = client && !client->testAttribute(Qt::WA_SetFont);
        if (clientFontSet_) {
            QFont kept = font_;
            kept.setResolveMask(QFont::AllPropertiesResolved);
            client->setFont(kept);
        }
        normalCaptionPixels_ = QFontInfo(font_).pixelSize();
        QFont large = font_;
        large.setPixelSize(Presentation::TextPixelSize(large.family(), large.bold()));
        setFont(large);
        RedoFrame();
        return;
    }
    setFont(ownFont_ ? font_ : QFont());
    RedoFrame();
    // Inherited again, so later changes of the window's font reach the client.
    if (clientFontSet_ && client) client->setFont(QFont());
    clientFontSet_ = false;
}

QRect ChildWindow::CaptionLabelRect() const {
    // The title bar as the frame lays it out for painting.
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = windowFlags();
    option.titleBarState = windowState();
    option.text = windowTitle();
    option.icon = windowIcon();
    const int border = style()->styleHint(QStyle::SH_TitleBar_NoBorder, &option, this) ? 0 : 4;
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
    option.rect = QRect(border, border, width() - 2 * border, height - (isMinimized() ? 2 : 1) * border);
    return style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, this);
}

QFont ChildWindow::CaptionFontFor(int labelWidth) const {
    if (!presenting_) return font();
    return FitCaption(windowTitle(), font(), normalCaptionPixels_, labelWidth);
}

int ChildWindow::SmallestCaptionPixels() const {
    return presenting_ ? normalCaptionPixels_ : QFontInfo(font()).pixelSize();
}

int ChildWindow::WidthForCaption(const QString& caption, int pixelSize) const {
    QFont font = this->font();
    font.setPixelSize(pixelSize);
    // The buttons beside the label keep their width as the window widens; a pixel more for
    // the rounding of the text's width.
    const int text = QFontMetrics(font).horizontalAdvance(caption) + 1;
    return width() + text + kLabelSpare - CaptionLabelRect().width();
}

QFont ChildWindow::CaptionFont() const { return CaptionFontFor(CaptionLabelRect().width()); }

bool ChildWindow::CaptionIsCut() const {
    // A maximized window's caption moves into the frame's own title.
    if (isMaximized() || windowTitle().isEmpty()) return false;
    const QString caption = windowTitle();
    const int width = CaptionLabelRect().width() - kLabelSpare;
    return QFontMetrics(CaptionFont()).elidedText(caption, Qt::ElideRight, width) != caption;
}

bool ChildWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QRect label = CaptionLabelRect();
        if (label.contains(help->pos()) && CaptionIsCut()) {
            QToolTip::showText(help->globalPos(), windowTitle(), this, label);
            return true;
        }
    }
    return QMdiSubWindow::event(event);
}

QSize ChildWindow::ClientSize() const { return widget() ? widget()->size() : QSize(); }

void ChildWindow::SetClientSize(int width, int height) {
    // The frame's margins are right from the start; the client's own size is not until the
    // first layout (and not while minimized).
    const QMargins frame = contentsMargins();
    const QSize outer(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
    if (isMinimized()) {
        const QRect base = pendingNormalGeometry_.isValid() ? pendingNormalGeometry_ : normalGeometry();
        pendingNormalGeometry_ = QRect(base.topLeft(), outer);
        return;
    }
    resize(outer);
}

void ChildWindow::SetOuterGeometry(int left, int top, int width, int height) {
    if (isMinimized()) {
        pendingNormalGeometry_ = QRect(left, top, width, height);
        return;
    }
    setGeometry(left, top, width, height);
}

void ChildWindow::SetTitleButtons(bool minimize, bool maximize, bool close) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (maximize) flags |= Qt::WindowMaximizeButtonHint;
    // The frame draws and answers a close box (and Ctrl+F4) for every window with a system
    // menu, so a window without a close box has no system menu either.
    if (close) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (!close) setSystemMenu(nullptr);
    if (shown) show();
}

void ChildWindow::SetWindowHint(const QString& hint) {
    hint_ = hint;
    SetHint(this, hint);
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    if (closeAction_ == CloseAction::Free) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    // The window lives as long as the program: the close box only puts it away.
    event->ignore();
    showMinimized();
}

void ChildWindow::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !pendingNormalGeometry_.isValid()) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!(change->oldState() & Qt::WindowMinimized) || isMinimized()) return;
    const QRect geometry = pendingNormalGeometry_;
    pendingNormalGeometry_ = QRect();
    // The frame restores its own remembered geometry after the state change; ours comes last.
    if (isMaximized()) return;
    QTimer::singleShot(0, this, [this, geometry] {
        if (!isMinimized() && !isMaximized()) setGeometry(geometry);
    });
}

} // namespace platform
