// MdiFrame: the child-window rules of a program's multiple-document frame, and its keyboard.
#include "MdiFrame.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace platform {

// Area and window are held through QPointer, so they may go away first. Activation changes and the
// viewport's child events refresh the window commands; the filter on the application takes the Tab
// keys before a control sees them.
MdiFrame::MdiFrame(QMainWindow* window, QMdiArea* area)
    : QObject(window), window_(window), area_(area) {
    connect(area, &QMdiArea::subWindowActivated, this, &MdiFrame::UpdateMenuItems);
    // Windows come and go as children of the viewport; the list knows them a moment later.
    area->viewport()->installEventFilter(this);
    qApp->installEventFilter(this);
    // Focus in the area or a child window is not recorded, so the memory still names the panel
    // control used before it. A null `now` changes nothing either.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && window_ && now->window() == window_ && area_ && now != area_ &&
            !area_->isAncestorOf(now))
            lastFrameFocus_ = now;
    });
}

QList<QMdiSubWindow*> MdiFrame::Children() const {
    QMdiArea* area = Area();
    return area ? area->subWindowList(QMdiArea::CreationOrder) : QList<QMdiSubWindow*>();
}

void MdiFrame::Cascade() {
    QMdiArea* area = Area();
    if (!area) return;
    QList<QMdiSubWindow*> windows;
    // Stacking order runs from the bottom window to the top one, so the topmost window gets the
    // last place and stays in front.
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::StackingOrder))
        if (!window->isMinimized()) windows << window;
    if (windows.isEmpty()) return;
    QMdiSubWindow* active = area->activeSubWindow();
    for (QMdiSubWindow* window : windows)
        if (window->isMaximized()) window->showNormal();
    // The top margin holds the title bar, so each step leaves the caption behind it visible. The
    // lower bound of 1 keeps the division below from dividing by zero.
    const int step = std::max(1, windows.first()->contentsMargins().top());
    const QSize size = area->viewport()->size();
    // The stagger takes up at most a third of the height. In a viewport of 800 by 600 with a step
    // of 25 this gives 8 staggers and windows of 600 by 400; the ninth starts at 200 and ends
    // exactly at the bottom edge, and the tenth starts at 0 again.
    const int staggers = std::max(0, size.height() / (3 * step));
    const int width = std::max(size.width() - staggers * step, 1);
    const int height = std::max(size.height() - staggers * step, 1);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const int offset = step * static_cast<int>(i % (staggers + 1));
        windows[i]->setGeometry(offset, offset, width, height);
        windows[i]->raise();
    }
    // Raising the windows one by one is done by now, so the window that was active before comes
    // back to the front.
    if (active && !active->isMinimized()) area->setActiveSubWindow(active);
}

void MdiFrame::Tile() {
    if (QMdiArea* area = Area()) area->tileSubWindows();
}

void MdiFrame::ArrangeIcons() {
    QMdiArea* area = Area();
    if (!area) return;
    const QSize size = area->viewport()->size();
    int x = 0;
    int bottom = size.height();
    int rowHeight = 0;
    for (QMdiSubWindow* window : Children()) {
        if (!window->isMinimized()) continue;
        const QSize icon = window->size();
        // With x at 0 the icon is placed even if it is wider than the area, so no row stays empty.
        // In an area 500 wide, icons of 160 stand at 0, 160 and 320; the fourth would end at 640
        // and opens a new row.
        if (x > 0 && x + icon.width() > size.width()) {
            x = 0;
            // The next row stands on top of the tallest icon of the row just finished.
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(x, bottom - icon.height());
        x += icon.width();
        rowHeight = std::max(rowHeight, icon.height());
    }
}

void MdiFrame::MinimizeAll() {
    const QList<QMdiSubWindow*> windows = Children();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        (*it)->showMinimized();
}

void MdiFrame::AttachWindowList(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { RebuildWindowList(menu); });
}

void MdiFrame::RebuildWindowList(QMenu* menu) {
    // Deleting an action also takes it out of its menu, so the entries the program added itself
    // stay. The separator is in this list too and goes with the items.
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = Children();
    if (!windows.isEmpty()) {
        windowListActions_.append(menu->addSeparator());
        int number = 1;
        for (QMdiSubWindow* window : windows) {
            auto* action = new QAction(
                QStringLiteral("&%1 %2").arg(number).arg(window->windowTitle()), menu);
            action->setObjectName(QStringLiteral("WindowListItem%1").arg(number));
            action->setCheckable(true);
            action->setChecked(window == Area()->activeSubWindow());
            // The window may be closed between the building of the list and the click, so the item
            // holds a guarded pointer and then does nothing.
            QPointer<QMdiSubWindow> target(window);
            connect(action, &QAction::triggered, this, [this, target] {
                QMdiArea* area = Area();
                if (!target || !area) return;
                // A maximized window is not touched here and keeps its state.
                if (target->isMinimized()) target->showNormal();
                area->setActiveSubWindow(target);
            });
            menu->addAction(action);
            windowListActions_.append(action);
            ++number;
        }
    }
    emit WindowListRebuilt();
}

void MdiFrame::EnableWhileChildren(const QList<QAction*>& actions) {
    for (QAction* action : actions) childActions_.append(action);
    UpdateMenuItems();
}

void MdiFrame::UpdateMenuItems() {
    const bool any = !Children().isEmpty();
    // An action deleted since it was registered has left a null pointer here.
    for (const QPointer<QAction>& action : childActions_)
        if (action) action->setEnabled(any);
}

void MdiFrame::SetHomeControl(QWidget* control) {
    home_ = control;
}

void MdiFrame::FocusHome() {
    if (home_ && home_->isVisible() && home_->isEnabled()) home_->setFocus(Qt::OtherFocusReason);
}

namespace {

// Of an exclusive group of radio buttons only the checked one is a Tab stop, as arrows move
// within the group.
bool IsPassiveRadio(const QWidget* widget) {
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    if (!radio || radio->isChecked()) return false;
    // While no button of the group is checked, each of them stays a stop; otherwise Tab could not
    // reach the group at all.
    if (QButtonGroup* group = radio->group()) {
        if (!group->exclusive()) return false;
        return group->checkedButton() != nullptr;
    }
    // Without a button group, auto-exclusive radio buttons under the same parent exclude each
    // other, so the siblings are searched for a checked one.
    if (!radio->autoExclusive() || !radio->parentWidget()) return false;
    const auto siblings =
        radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(), [](const QRadioButton* other) {
        return other->isChecked() && other->autoExclusive();
    });
}

} // namespace

QList<QWidget*> MdiFrame::TabStops() const {
    QList<QWidget*> stops;
    if (!window_) return stops;
    // The focus chain is a ring, so the walk ends when it arrives at the window again.
    QWidget* widget = window_->nextInFocusChain();
    while (widget && widget != window_) {
        const bool inFrame = window_->isAncestorOf(widget) && widget->window() == window_;
        const bool inArea = area_ && (widget == area_ || area_->isAncestorOf(widget));
        // A widget with a focus proxy hands the focus on to another widget, which the walk judges
        // by itself.
        if (inFrame && !inArea && !qobject_cast<QMenuBar*>(widget) && !widget->focusProxy() &&
            (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() &&
            widget->isEnabled() && !IsPassiveRadio(widget))
            stops << widget;
        widget = widget->nextInFocusChain();
    }
    return stops;
}

bool MdiFrame::MoveFocus(bool forward) {
    const QList<QWidget*> stops = TabStops();
    if (stops.isEmpty()) return false;
    QWidget* focus = QApplication::focusWidget();
    while (focus && focus->focusProxy()) focus = focus->focusProxy();
    qsizetype index = stops.indexOf(focus);
    QWidget* next = nullptr;
    // The remembered control counts while it is still a stop. If it was hidden or disabled since,
    // the home control is next, and then the end of the list where the direction starts.
    if (index < 0) {
        // From a child window, or from nowhere: back to the frame's controls.
        if (lastFrameFocus_ && stops.contains(lastFrameFocus_.data()))
            next = lastFrameFocus_;
        else if (home_ && stops.contains(home_.data()))
            next = home_;
        else
            next = forward ? stops.first() : stops.last();
    } else {
        // Adding the size before subtracting keeps the index from going negative: with four stops,
        // back from 0 gives 3, and forward from 3 gives 0.
        index = forward ? (index + 1) % stops.size() : (index + stops.size() - 1) % stops.size();
        next = stops[index];
    }
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MdiFrame::ActivateNextChild() {
    if (QMdiArea* area = Area()) area->activateNextSubWindow();
}

void MdiFrame::ActivatePreviousChild() {
    if (QMdiArea* area = Area()) area->activatePreviousSubWindow();
}

bool MdiFrame::eventFilter(QObject* watched, QEvent* event) {
    QMdiArea* area = Area();
    if (area && watched == area->viewport() &&
        (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)) {
        // The zero timer fires once control is back in the event loop, when the area's list has
        // caught up with the child event.
        QTimer::singleShot(0, this, &MdiFrame::UpdateMenuItems);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !window_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Only the first delivery, to the focus widget of our own window, counts; with no focus
    // widget at all the keys go to the window itself.
    QWidget* focus = QApplication::focusWidget();
    // A key that a widget ignores is offered to its parent and passes this filter again; without
    // this test one Tab could move the focus several times.
    if (focus ? widget != focus : widget != window_) return false;
    if (widget->window() != window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Other modifiers, such as the keypad flag, are dropped so that the exact comparisons below
    // still match.
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                            Qt::MetaModifier);
    const int code = key->key();
    if (mods == Qt::ControlModifier && (code == Qt::Key_Tab || code == Qt::Key_F6)) {
        ActivateNextChild();
        return true;
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (code == Qt::Key_Backtab || code == Qt::Key_Tab || code == Qt::Key_F6)) {
        ActivatePreviousChild();
        return true;
    }
    // With no stop to go to, MoveFocus returns false and the key goes on to the focus widget.
    if (mods == Qt::NoModifier && code == Qt::Key_Tab) return MoveFocus(true);
    if ((mods == Qt::ShiftModifier && (code == Qt::Key_Backtab || code == Qt::Key_Tab)) ||
        (mods == Qt::NoModifier && code == Qt::Key_Backtab))
        return MoveFocus(false);
    return false;
}

} // namespace platform
