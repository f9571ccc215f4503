// Uhr: the stopwatch window, which counts tenths of a second beside the main window.
#pragma once

#include "tamrin/core/Stopwatch.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace tamrin {

// TStopuhr: "Stopwatch", not modal, always on top, centred on the screen, a 185 x 140 client
// area. Start (Enter) counts on from the last value shown, Stop halts, New resets the display
// for a fresh start, Escape presses Stop; "&Close" and the close box only hide the window: a
// running measurement goes on counting meanwhile.
class TStopuhr : public QDialog {
    Q_OBJECT
public:
    explicit TStopuhr(QWidget* parent = nullptr);

    const StopwatchState& State() const { return state_; }
    QTimer* Timer() const { return uhrtimer_; }
    // The clock in tenths of a second; a monotonic one unless a test sets another.
    void SetClock(std::function<int()> nowTenths);

public slots:
    void FormCreate();
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
    void uhrtimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowDisplay();
    // The window and its controls at the presentation mode's text scale (as laid out at 1).
    void FollowPresentation();

    StopwatchState state_;
    TenthsClock clock_;
    std::function<int()> now_;
    QLabel* label2_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QTimer* uhrtimer_ = nullptr;
    struct Laid {
        QWidget* widget;
        QRect geometry;
        QFont font;
        bool ownFont;
        QSize iconSize;
    };
    std::vector<Laid> laid_;
    double drawnScale_ = 1.0;
};

} // namespace tamrin
