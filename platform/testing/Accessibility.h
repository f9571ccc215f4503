// Accessibility: what a screen reader finds in a window, so the programs can check that every
// control says what it is.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace platform {

struct AccessibleEntry {
    QAccessible::Role role;
    QString name;
    QString objectName;
    bool invisible;
    bool interactive;
};

// Every object of the accessibility tree below `root` (menus and their entries included), in
// tree order.
QList<AccessibleEntry> AccessibleTree(QWidget* root);

// The interactive objects (buttons, fields, scroll bars, check boxes, radio buttons, menu
// entries, ...) of the tree that have no name, and the objects that are exposed although they
// are hidden; each as "role objectName". Empty when a screen reader can use the window.
QStringList AccessibilityFaults(QWidget* root);

} // namespace platform
