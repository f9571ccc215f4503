// ControlTexts: whether the controls of a panel show their whole text, and a record of their
// places and fonts to compare a panel with itself.
#pragma once

#include <QList>
#include <QStringList>

class QMenu;
class QWidget;

namespace platform {

// The labels, buttons, check boxes, radio buttons, group boxes and fields under `root` whose
// text does not fit the rectangle it is drawn in at the font the control uses, each as
// "objectName: text (needs w x h, has w x h)". Empty when every text is shown in full.
QStringList CutControlTexts(const QWidget* root);

// The items of `menu` whose text it cuts short at the size it opens at: each drawn as it is,
// compared with the same item drawn in a menu far wider. Empty when every text is whole.
QStringList CutMenuTexts(QMenu* menu);

// The place, size limits and font of `root` and of every widget under it, one line each.
QStringList PlacesAndFonts(const QWidget* root);

// The empty rows between the lowest of the shown `widgets` and the top of `line`, in their
// window's coordinates (negative where one reaches into the line).
int RowsAbove(const QWidget* line, const QList<const QWidget*>& widgets);
// The empty rows of `panel` below the lowest of its shown controls.
int RowsBelowControls(const QWidget* panel);

} // namespace platform
