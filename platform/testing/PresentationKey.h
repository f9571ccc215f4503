// PresentationKey: the steps the programs' tests of the presentation mode's key share.
#pragma once

#include "Presentation.h"

#include <QApplication>
#include <QtTest>

#include <functional>

namespace platform {

// The window that `open` shows (a help window beside the main window), made the active one;
// null where it shows none.
inline QWidget* OpenedAndActive(const std::function<void()>& open) {
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    open();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible()) window = w;
    if (window) QApplication::setActiveWindow(window);
    return window;
}

// Presses Ctrl+Shift+P twice at `focus`: the mode must go on, then off. Empty where it does,
// else what went wrong.
inline QString PresentationKeyFault(QWidget* focus) {
    for (const bool on : {true, false}) {
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        if (Presentation::On() != on)
            return QStringLiteral("the key left the mode %1 in %2")
                .arg(on ? QStringLiteral("off") : QStringLiteral("on"), focus->objectName());
        QCoreApplication::processEvents();
    }
    return {};
}

// The same, pressed where the keyboard is in `window` once it is active (the window itself
// where no control has the focus); also says where the window did not become active or the
// keyboard is in another one.
inline QString PresentationKeyFaultIn(QWidget* window) {
    if (!QTest::qWaitForWindowActive(window))
        return QStringLiteral("%1 did not become active").arg(window->objectName());
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    if (focus->window() != window)
        return QStringLiteral("the keyboard is in %1, another window").arg(focus->objectName());
    return PresentationKeyFault(focus);
}

} // namespace platform
