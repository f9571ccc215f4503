// ScreenArea: the part of the screen that every Lumora window takes its place from.
#include "lumora/ui/ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumora {

namespace {
QRect& Override() {
    static QRect area;
    return area;
}
} // namespace

QRect LayoutArea() {
    if (Override().isValid()) return Override();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void SetLayoutAreaOverride(const QRect& area) {
    Override() = area;
}

} // namespace lumora
