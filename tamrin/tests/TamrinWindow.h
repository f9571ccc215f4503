// TamrinWindow: the started main window, the steps a user takes in it and its controls by name.
#pragma once

#include "EditField.h"
#include "FigureOverlay.h"
#include "SpinButton.h"
#include "tamrin/ui/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tamrin;

namespace tamrin_test {

// Started as the program starts it, active, with every timer stopped: ticks are called directly.
inline std::unique_ptr<TTamrin> StartedWindow() {
    auto window = std::make_unique<TTamrin>();
    window->ShowAtStart();
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
    return window;
}

// The stopwatch reuses names such as Label1, so controls are looked up in the client area.
template <typename T> T* Control(const TTamrin& window, const char* name) {
    return window.Client()->findChild<T*>(QString::fromLatin1(name));
}

inline QAction* Item(const TTamrin& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

inline QString TextOf(const TTamrin& window, const char* name) {
    if (auto* field = Control<QLineEdit>(window, name)) return field->text();
    if (auto* label = Control<QLabel>(window, name)) return label->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// What a user does, one step a word: "up" / "down" (n' arrows), "lup" / "ldown" (l' arrows),
// "ion" (click the box), "photon" (press the button and let the photon fly to its end),
// "launch" (press it only), "sommerfeld", "tamrin", "comotion", "rule", "balmer" (the series).
inline void Do(TTamrin& window, const QStringList& steps) {
    for (const QString& step : steps) {
        if (step == QLatin1String("up"))
            Control<platform::SpinButton>(window, "SpinButton1")->UpButton()->click();
        else if (step == QLatin1String("down"))
            Control<platform::SpinButton>(window, "SpinButton1")->DownButton()->click();
        else if (step == QLatin1String("lup"))
            Control<platform::SpinButton>(window, "SpinButton2")->UpButton()->click();
        else if (step == QLatin1String("ldown"))
            Control<platform::SpinButton>(window, "SpinButton2")->DownButton()->click();
        else if (step == QLatin1String("ion"))
            Control<QCheckBox>(window, "CheckBox1")->click();
        else if (step == QLatin1String("photon") || step == QLatin1String("launch")) {
            Control<QToolButton>(window, "Photon")->click();
            if (step == QLatin1String("photon"))
                for (int tick = 0; tick < 20 && window.Flight().InFlight; ++tick)
                    window.Timer1Timer();
        } else if (step == QLatin1String("sommerfeld"))
            Item(window, "Sommerfeld1")->trigger();
        else if (step == QLatin1String("tamrin"))
            Item(window, "Tamrin1")->trigger();
        else if (step == QLatin1String("comotion"))
            Item(window, "MitbewegungdesKerns1")->trigger();
        else if (step == QLatin1String("rule"))
            Item(window, "Auswahlregeln1")->trigger();
        else if (step == QLatin1String("balmer"))
            Item(window, "Balmer1")->trigger();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

inline QStringList Steps(const char* words) {
    return QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Types into a field as a user does, after clicking into it.
inline void TypeInto(TTamrin& window, const char* name, const QString& text) {
    auto* field = Control<platform::EditField>(window, name);
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace tamrin_test
