// MenuTable: a window's menus described as a table of entries, and the builder that makes them.
#pragma once

#include "Hints.h"
#include "MainWindowKit.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <span>
#include <vector>

namespace platform {

enum class MenuKind {
    Menu,        // a menu of the menu bar; the entries after it go into it
    Submenu,     // a submenu of the menu being filled; the entries after it go into it
    EndSubmenu,  // back to the menu the submenu stands in
    Item,        // an entry
    Separator,   // a line between entries (named, when a window needs it)
    Hidden,      // an entry that no menu shows but whose key works while the window is active
};

// One entry, written with designated initializers so that a row reads as what it is:
// {.name = "Drucken1", .caption = "&Print", .handler = &TMainForm::Drucken1Click}. Texts are
// UTF-8; `hint` is "short|long"; the key is `key` or, where that is none, `standardKey`.
template <typename Window> struct MenuEntry {
    MenuKind kind = MenuKind::Item;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* hint = nullptr;
    QKeyCombination key = Qt::Key_unknown;
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    void (Window::*handler)() = nullptr;
    bool checkable = false;
    bool checked = false;
};

// The built menus and entries by name.
class MenuItems {
public:
    QMenu* Menu(const QString& name) const { return menus_.value(name); }
    QAction* Item(const QString& name) const { return items_.value(name); }
    void AddMenu(const QString& name, QMenu* menu) { menus_.insert(name, menu); }
    void AddItem(const QString& name, QAction* item) { items_.insert(name, item); }

private:
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> items_;
};

// Creates the menus and entries of `table` in its order on `bar` (hidden entries on `window`),
// each named, with its caption, hint, key and check box, its triggered signal connected to its
// handler on `window`.
template <typename Window>
MenuItems BuildMenus(QMenuBar* bar, Window* window, std::span<const MenuEntry<Window>> table) {
    MenuItems built;
    std::vector<QMenu*> open;
    const auto text = [](const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); };
    for (const MenuEntry<Window>& row : table) {
        const QString name = text(row.name);
        QAction* action = nullptr;
        const QKeySequence key = row.key.key() != Qt::Key_unknown ? QKeySequence(row.key)
                                 : row.standardKey != QKeySequence::UnknownKey
                                     ? QKeySequence(row.standardKey)
                                     : QKeySequence();
        switch (row.kind) {
        case MenuKind::Menu:
            open = {platform::AddMenu(bar, name, text(row.caption), text(row.hint))};
            built.AddMenu(name, open.back());
            break;
        case MenuKind::Submenu:
            open.push_back(AddSubmenu(open.back(), name, text(row.caption), text(row.hint)));
            built.AddMenu(name, open.back());
            break;
        case MenuKind::EndSubmenu:
            open.pop_back();
            break;
        case MenuKind::Separator:
            // A named separator is kept by its name.
            if (QAction* line = open.back()->addSeparator(); row.name) {
                line->setObjectName(name);
                built.AddItem(name, line);
            }
            break;
        case MenuKind::Item:
            action = platform::AddItem(open.back(), name, text(row.caption), text(row.hint), key);
            break;
        case MenuKind::Hidden:
            action = AddHiddenItem(window, name, text(row.caption), key);
            if (row.hint) SetHint(action, text(row.hint));
            break;
        }
        if (!action) continue;
        if (row.checkable) action->setCheckable(true);
        if (row.checked) action->setChecked(true);
        if (row.handler) QObject::connect(action, &QAction::triggered, window, row.handler);
        built.AddItem(name, action);
    }
    return built;
}

} // namespace platform
