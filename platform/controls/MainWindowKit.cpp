// MainWindowKit: menus, hidden entries, panels, label-like fields and start-up of main windows.
#include "MainWindowKit.h"

#include "Presentation.h"

#include "Hints.h"
#include "PresentationGrowth.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace platform {

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption, const QString& hint) {
    auto* menu = new QMenu(caption, bar->parentWidget() ? bar->parentWidget() : bar);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    if (!hint.isEmpty()) SetHint(menu->menuAction(), hint);
    bar->addMenu(menu);
    return menu;
}

QMenu* AddSubmenu(QMenu* parentMenu, const QString& name, const QString& caption,
                  const QString& hint) {
    auto* menu = new QMenu(caption, parentMenu);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    if (!hint.isEmpty()) SetHint(menu->menuAction(), hint);
    parentMenu->addMenu(menu);
    return menu;
}

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                 const QKeySequence& shortcut) {
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    if (!hint.isEmpty()) SetHint(action, hint);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

QAction* AddPresentationItem(QMenu* menu, QAction* before) {
    auto* action = new QAction(QStringLiteral("&Presentation"), menu);
    action->setObjectName(QStringLiteral("Presentation"));
    action->setCheckable(true);
    action->setChecked(Presentation::On());
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // The key also works in the help windows beside the main window; a modal dialog still
    // holds it back, as it holds back every other command.
    action->setShortcutContext(Qt::ApplicationShortcut);
    SetHint(action, QStringLiteral("Presentation|Large text, strong colours and thick lines "
                                   "for a class at the back of the room"));
    menu->insertAction(before, action);
    QObject::connect(action, &QAction::toggled, action, &Presentation::SetOn);
    QObject::connect(&Presentation::Instance(), &Presentation::Changed, action,
                     [action](bool on) { action->setChecked(on); });
    // The menus of the window take the text size of the pictures. The menus belong to the main
    // window (or to the bar), the bar to the main window.
    QMainWindow* main = nullptr;
    QMenuBar* bar = nullptr;
    for (QWidget* w = menu->parentWidget(); w && !main; w = w->parentWidget()) {
        if (!bar) bar = qobject_cast<QMenuBar*>(w);
        main = qobject_cast<QMainWindow*>(w);
    }
    if (main && main->menuWidget()) bar = qobject_cast<QMenuBar*>(main->menuWidget());
    if (bar) GrowMenusWithPresentation(bar);
    return action;
}

QAction* AddHiddenItem(QWidget* window, const QString& name, const QString& caption,
                       const QKeySequence& shortcut) {
    // Qt disables a hidden action and fires no shortcut of it, and a menu lists its hidden
    // entries to screen readers. An action of the window alone does neither.
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

void ShowMenuEntry(QWidget* owner, const QList<QAction*>& order, QAction* entry, bool shown) {
    entry->setVisible(shown);
    const bool listed = owner->actions().contains(entry);
    if (!shown) {
        if (listed) owner->removeAction(entry);
    } else if (!listed) {
        QAction* before = nullptr;
        for (qsizetype i = order.indexOf(entry) + 1; i < order.size() && !before; ++i)
            if (owner->actions().contains(order[i])) before = order[i];
        owner->insertAction(before, entry);
    }
    QWidget* window = owner->window();
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget())) ForgetMenuBarOverflow(bar);
}

void ForgetMenuBarOverflow(QMenuBar* bar) {
    for (auto* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->menu() && button->isHidden()) button->menu()->clear();
}

void SetBackground(QWidget* widget, const QColor& color) {
    // Explicit, or the widget takes the role of its parent (a panel inside a tool bar).
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

void MakeLabelLike(QLineEdit* field, const QColor& background) {
    field->setFrame(false);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setTextMargins(0, 0, 0, 0);
    SetBackground(field, background);
    // A screen reader reads it as the label it is.
    field->setAccessibleName(field->text());
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field](const QString& text) { field->setAccessibleName(text); });
}

QToolBar* AddPanelBar(QMainWindow* window, Qt::ToolBarArea area, const QString& name,
                      QWidget* panel) {
    auto* bar = new QToolBar(window);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->toggleViewAction()->setVisible(false);
    bar->layout()->setContentsMargins(0, 0, 0, 0);
    bar->layout()->setSpacing(0);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(panel);
    window->addToolBar(area, bar);
    GrowWithPresentation(panel);
    return bar;
}

void ShowMainWindowMaximized(QMainWindow* window) {
    if (const QScreen* screen = window->screen() ? window->screen()
                                                 : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    // Without a window manager nobody gives the new window the keyboard: F1 and the menu keys
    // would do nothing until a click.
    window->activateWindow();
}

QRect ClientAreaBelowMenu(const QMainWindow* window) {
    const QMenuBar* bar = window->menuWidget() ? qobject_cast<const QMenuBar*>(window->menuWidget())
                                               : nullptr;
    const int top = bar && bar->isVisible() ? bar->geometry().bottom() + 1 : 0;
    return QRect(0, top, window->width(), window->height() - top);
}

} // namespace platform
