// CaptionTip: the whole caption as a tooltip over a child window's title where its frame has
// to shorten it.
#include "lumora/ui/CaptionTip.h"

#include <QHelpEvent>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolTip>

namespace lumora {

namespace {

QStyleOptionTitleBar TitleBarOption(const QMdiSubWindow* window) {
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = window->windowFlags();
    option.titleBarState = window->windowState();
    option.text = window->windowTitle();
    option.icon = window->windowIcon();
    option.rect = QRect(0, 0, window->width(),
                        window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
    return option;
}

} // namespace

QRect CaptionLabelRect(const QMdiSubWindow* window) {
    const QStyleOptionTitleBar option = TitleBarOption(window);
    return window->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel,
                                           window);
}

bool CaptionIsCut(const QMdiSubWindow* window) {
    // A maximized window's caption moves into the frame's own title; a minimized one is an icon.
    if (window->isMaximized() || window->windowTitle().isEmpty()) return false;
    return window->fontMetrics().horizontalAdvance(window->windowTitle()) >
           CaptionLabelRect(window).width();
}

CaptionTip::CaptionTip(QMdiSubWindow* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool CaptionTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QRect label = CaptionLabelRect(window_);
    if (!label.contains(help->pos()) || !CaptionIsCut(window_)) return false;
    QToolTip::showText(help->globalPos(), window_->windowTitle(), window_, label);
    return true;
}

} // namespace lumora
