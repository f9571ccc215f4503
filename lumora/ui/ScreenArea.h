// ScreenArea: the part of the screen that every Lumora window takes its place from.
#pragma once

#include <QRect>

namespace lumora {

// The primary screen's available area: the screen without the desktop's own panels (a side
// or task bar), so no window is placed under them. The start places, "All visible", the
// usable height and the centred dialogs all use it.
QRect LayoutArea();

// Makes LayoutArea() return `area` instead, for a test of a desktop with panels (the
// off-screen test screens have none); an invalid rect goes back to the screen's.
void SetLayoutAreaOverride(const QRect& area);

} // namespace lumora
