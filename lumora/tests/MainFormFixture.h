// MainFormFixture: the main window as the window tests build it, and its controls by name.
#pragma once

#include "lumora/ui/MainForm.h"

#include <QApplication>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace main_form_test {

// A shown main window with all its windows and the timer stopped: ticks are called directly.
inline std::unique_ptr<TMainForm> MakeForm() {
    auto form = std::make_unique<TMainForm>();
    form->CreateWindows();
    form->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

// The picture windows and dialogs reuse control names, so the main window's own controls are
// looked up on its two panels first.
template <typename T> T* Find(TMainForm& form, const QString& name) {
    for (const char* bar : {"Panel1Bar", "Panel2Bar"})
        if (T* found = form.findChild<QToolBar*>(QString::fromLatin1(bar))->findChild<T*>(name))
            return found;
    return form.findChild<T*>(name);
}

template <typename T> T* Find(TMainForm& form, const char* name) {
    return Find<T>(form, QString::fromLatin1(name));
}

} // namespace main_form_test
