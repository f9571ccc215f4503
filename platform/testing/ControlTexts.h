// ControlTexts: whether the controls of a panel show their whole text, and a record of their
// places and fonts to compare a panel with itself.
#pragma once

#include <QStringList>

class QWidget;

namespace platform {

// The labels, buttons, check boxes, radio buttons, group boxes and fields under `root` whose
// text does not fit the rectangle it is drawn in at the font the control uses, each as
// "objectName: text (needs w x h, has w x h)". Empty when every text is shown in full.
QStringList CutControlTexts(const QWidget* root);

// The place, size limits and font of `root` and of every widget under it, one line each.
QStringList PlacesAndFonts(const QWidget* root);

} // namespace platform
