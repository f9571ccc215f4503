// KestavoFormFixture: the main window as the program tests build it, its controls by name, and
// the boxes, dialogs and file dialogs answered instead of a user.
#pragma once

#include "kestavo/ui/MainForm.h"
#include "FileDialogs.h"
#include "ScreenSize.h"
#include "Services.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <chrono>
#include <deque>
#include <memory>

using namespace kestavo;

namespace kestavo_test {

// A clock that moves one millisecond each time it is read: the calibration then counts 999
// passes within its second and keeps Trunc(0.8 * 999) = 799 particles per batch, at once and on
// every machine.
inline MonotonicClock MillisecondPerReadClock() {
    auto now = std::make_shared<std::chrono::nanoseconds>(0);
    return [now] { return *now += std::chrono::milliseconds(1); };
}
constexpr int CalibratedParticlesPerTick = 799;

// Processes events until the calibration's batch size has arrived (false after 10 s).
inline bool CalibrationFinished(TKestavoForm& form) {
    return QTest::qWaitFor([&form] { return !form.Calibrating(); }, 10000);
}

// The program as it starts (maximized, Animation, the focus in the first control), with the
// timer stopped so that tests call the ticks, a fixed seed and the one-millisecond clock.
inline std::unique_ptr<TKestavoForm> MakeForm(std::uint64_t seed = 12345) {
    auto form = std::make_unique<TKestavoForm>();
    form->SetCalibrationClock(MillisecondPerReadClock());
    form->ShowAtStart();
    form->Timer1()->stop();
    form->Random() = UniformRandom(seed);
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

// The dialogs reuse the panels' control names, so the main window's own controls are looked up
// on its panels first.
template <typename T> T* Find(TKestavoForm& form, const QString& name) {
    for (const char* bar : {"SpeedPanelBar", "Panel3Bar", "Panel1Bar", "StatusBarBar"})
        if (auto* toolBar = form.findChild<QToolBar*>(QString::fromLatin1(bar)))
            if (T* found = toolBar->findChild<T*>(name)) return found;
    return form.findChild<T*>(name);
}
template <typename T> T* Find(TKestavoForm& form, const char* name) {
    return Find<T>(form, QString::fromLatin1(name));
}

// Answers every message box: questions from a queue of answers (No when it is empty), the
// others with OK; each box is recorded as "kind: text".
class Boxes {
public:
    Boxes() {
        platform::SetMessageHook(
            [this](platform::MessageKind kind, const QString&, const QString& text) {
                const char* name = kind == platform::MessageKind::Question ? "question"
                                   : kind == platform::MessageKind::Error  ? "error"
                                                                           : "information";
                shown << QString::fromLatin1(name) + QStringLiteral(": ") + text;
                if (kind != platform::MessageKind::Question) return platform::MessageAnswer::Ok;
                bool yes = false;
                if (!answers.empty()) {
                    yes = answers.front();
                    answers.pop_front();
                }
                return yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No;
            });
    }
    ~Boxes() { platform::SetMessageHook({}); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    QStringList shown;
    std::deque<bool> answers;
};

// A form in Simulation mode, its calibration done, with a folder for its files and every message
// box answered; Run counts `ticks` batches of 25600 particles.
struct SimulationSession {
    Boxes boxes;
    std::unique_ptr<TKestavoForm> form = MakeForm();
    QTemporaryDir folder;
    SimulationSession() {
        if (form) {
            form->SimulationClick();
            CalibrationFinished(*form);
        }
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    void Run(int ticks) {
        form->Simulation().ParticlesPerTick = 25600;
        form->SimulStartStopClick();
        for (int tick = 0; tick < ticks; ++tick)
            form->Timer1Timer();
        form->SimulStartStopClick();
    }
};

// The next modal dialog that opens is closed with OK (accept) or Abort (reject).
inline void AnswerNextDialog(bool accept) {
    QTimer::singleShot(0, qApp, [accept] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            accept ? dialog->accept() : dialog->reject();
    });
}

// The file dialogs answer with `path` (empty: Cancel) while it lives.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const QString& path) {
        platform::SetFileDialogHook([this, path](platform::FileDialogKind kind, const QString& f) {
            kinds << kind;
            filters << f;
            return path;
        });
    }
    ~FileDialogAnswer() { platform::SetFileDialogHook({}); }
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;

    QList<platform::FileDialogKind> kinds;
    QStringList filters;
};

// Deletes what closing the mode's windows left to be deleted.
inline void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace kestavo_test

// A test program on a 1280 x 1024 screen, room for the widest panel.
#define KESTAVO_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir screenDir;                                                                   \
        const QString config = platform::ScreenConfigFile(1280, 1024, screenDir);                  \
        if (config.isEmpty()) return 1;                                                            \
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());              \
        QApplication app(argc, argv);                                                              \
        QApplication::setApplicationName(QStringLiteral("Kestavo"));                               \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
