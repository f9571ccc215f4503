// MainWindowKit: the pieces every main window of the suite is built from: menus and their
// entries, hidden entries that only keep their keys, panels edge to edge, label-like fields,
// start-up on a screen without a window manager, and printing the client area.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>

class QAction;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace platform {

// A menu of the menu bar (or, with `parentMenu`, a submenu), named `name` as a menu and as the
// action that opens it. The long part of `hint` goes to the hint line.
QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption,
               const QString& hint = QString());
QMenu* AddSubmenu(QMenu* parentMenu, const QString& name, const QString& caption,
                  const QString& hint = QString());
// An entry of `menu`, owned by the menu's window.
QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                 const QString& hint = QString(), const QKeySequence& shortcut = {});
// An entry that no menu shows but whose key works while `window` is active (the hidden help
// entries, for instance). It is not in any menu, so nothing lists it, and it stays enabled.
QAction* AddHiddenItem(QWidget* window, const QString& name, const QString& caption,
                       const QKeySequence& shortcut = {});

// The check item "Presentation" (Ctrl+Shift+P) of `menu`, put before `before` (at the end
// when null): it switches the presentation mode and shows whether it is on.
QAction* AddPresentationItem(QMenu* menu, QAction* before = nullptr);

// Shows or hides an entry of a menu (or of the menu bar, for a whole menu's action) by putting it
// into `owner` or taking it out: a hidden entry stands in no list, so no screen reader finds it.
// `order` holds every entry the owner can have, in their order, so a shown entry goes back to its
// place. The menu bar's overflow menu is emptied too (see ForgetMenuBarOverflow).
void ShowMenuEntry(QWidget* owner, const QList<QAction*>& order, QAction* entry, bool shown);
// A menu bar keeps the entries that once did not fit into it (while the window was still small)
// in its overflow menu, even when they fit again and the overflow button is hidden; a screen
// reader walking the menus would find them there, hidden ones too. Empties it while it is unused.
void ForgetMenuBarOverflow(QMenuBar* bar);

// Sets a widget's background explicitly (window and base roles), also inside a tool bar.
void SetBackground(QWidget* widget, const QColor& color);
// A borderless read-only field that looks like a label on a panel of `background`; it takes no
// focus but keeps its text readable for screen readers.
void MakeLabelLike(QLineEdit* field, const QColor& background);
// A tool bar that holds `panel` edge to edge, fixed in place, at `area` of the window.
QToolBar* AddPanelBar(QMainWindow* window, Qt::ToolBarArea area, const QString& name,
                      QWidget* panel);

// Shows the main window maximized on its screen, with the keyboard. Without a window manager
// "maximized" means nothing, so the normal geometry is the screen's available area too.
void ShowMainWindowMaximized(QMainWindow* window);

// The area of the main window below its menu bar: what "the image of the window" means for
// printing.
QRect ClientAreaBelowMenu(const QMainWindow* window);

} // namespace platform
