// MainFormFixture: the main window as the window tests build it, and its controls by name.
#pragma once

#include "lumora/ui/MainForm.h"
#include "Services.h"

#include <QApplication>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace lumora;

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

// Every message box is answered with OK at once, so that none waits for a user.
inline void AnswerBoxesWithOk() {
    platform::SetMessageHook([](platform::MessageKind, const QString&, const QString&) {
        return platform::MessageAnswer::Ok;
    });
}

// Runs a test object on an off-screen screen of the size that `screenFile` in the test data
// folder gives, in place of the default screen.
template <typename Test> int RunOnScreen(const char* screenFile, int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + ATOM_TEST_DATA_DIR "/" + screenFile);
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// The picture windows and dialogs reuse control names, so the main window's own controls are
// looked up on its two panels first.
// The main window as the program starts it: maximized, active, the focus where it starts.
inline std::unique_ptr<TMainForm> MakeStartedForm() {
    auto form = std::make_unique<TMainForm>();
    form->CreateWindows();
    form->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    form->ShowAtStart();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
    return form;
}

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
