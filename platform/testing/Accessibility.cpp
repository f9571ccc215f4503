// Accessibility: what a screen reader finds in a window.
#include "Accessibility.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace platform {

namespace {

// Lists what Qt's accessibility interface exposes for a window and reports entries a screen reader
// user would stumble over. AccessibleTree gathers the entries with Walk, first from the window and
// then from its popup menus, and AccessibilityFaults judges that flat list. The roles named here
// decide which entries need a name; others are listed but never reported as unnamed.
bool IsInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Adds a node before its children, so the list keeps the order of the tree. A null or invalid
// node, or one deeper than 64 levels, ends its branch, which also bounds the recursion.
void Walk(QAccessibleInterface* node, QList<AccessibleEntry>& out, int depth) {
    if (!node || !node->isValid() || depth > 64) return;
    AccessibleEntry entry;
    entry.role = node->role();
    entry.name = node->text(QAccessible::Name);
    entry.objectName = node->object() ? node->object()->objectName() : QString();
    // A closed menu's entries are off screen but still there; what counts is whether the entry
    // (or the control) is shown at all.
    QObject* object = node->object();
    if (const auto* action = qobject_cast<const QAction*>(object))
        entry.invisible = !action->isVisible();
    else if (const auto* widget = qobject_cast<const QWidget*>(object))
        entry.invisible = !widget->isVisible();
    else
        entry.invisible = node->state().invisible;
    entry.interactive = IsInteractive(entry.role);
    out << entry;
    const int count = node->childCount();
    for (int i = 0; i < count; ++i) Walk(node->child(i), out, depth + 1);
}

} // namespace

QList<AccessibleEntry> AccessibleTree(QWidget* root) {
    QAccessible::setActive(true);
    QList<AccessibleEntry> entries;
    Walk(QAccessible::queryAccessibleInterface(root), entries, 0);
    // The popup menus are windows of their own; the menu bar's entries lead to them.
    if (root) {
        for (QMenu* menu : root->findChildren<QMenu*>()) {
            // A menu whose own entry is hidden cannot be opened from there, so it is left out with
            // all its entries.
            if (menu->menuAction() && !menu->menuAction()->isVisible()) continue;
            Walk(QAccessible::queryAccessibleInterface(menu), entries, 1);
        }
    }
    return entries;
}

QStringList AccessibilityFaults(QWidget* root) {
    QStringList faults;
    const QList<AccessibleEntry> entries = AccessibleTree(root);
    for (const AccessibleEntry& entry : entries) {
        const QString what = QStringLiteral("%1 %2").arg(int(entry.role)).arg(entry.objectName);
        // A name made only of blanks counts as missing. Hidden controls are exempt.
        if (entry.interactive && !entry.invisible && entry.name.trimmed().isEmpty())
            faults << QStringLiteral("unnamed: ") + what;
        // Being in the list at all means the entry is exposed, so a hidden menu item is a fault
        // even if it has a name.
        if (entry.invisible && entry.role == QAccessible::MenuItem)
            faults << QStringLiteral("hidden but exposed: ") + what;
    }
    return faults;
}

} // namespace platform
