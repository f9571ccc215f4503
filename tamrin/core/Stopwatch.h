// Stopwatch: the clock arithmetic of the stopwatch window, in tenths of a second.
#pragma once

#include <chrono>
#include <string>

namespace tamrin {

// Tenths of the time of day h:m:s.ms: Round(ms / 100) + 10 (3600 h + 60 m + s).
int TimeOfDayTenths(int hours, int minutes, int seconds, int milliseconds);

// A monotonic clock in tenths of a second since it was made: Round(elapsed ms / 100).
class TenthsClock {
public:
    TenthsClock() : origin_(std::chrono::steady_clock::now()) {}
    int Now() const;

private:
    std::chrono::steady_clock::time_point origin_;
};

// Start, Stop, New and the tick of the stopwatch; T is a reading of the clock in tenths.
class StopwatchState {
public:
    // OKBtnClick: a fresh start counts from T; otherwise the pause since the last display
    // update is taken out, so the display continues from its last value. The timer then runs.
    void Start(int nowTenths);
    // CancelBtnClick: the timer stops, the display keeps its value.
    void Stop() { running_ = false; }
    // HelpBtnClick: the display shows "0" and the next Start is fresh; a running timer runs on.
    void New();
    // uhrtimerTimer: the display shows the time since the start mark.
    void Tick(int nowTenths);

    bool Running() const { return running_; }
    bool FreshStart() const { return freshStart_; }
    int StartMark() const { return startMark_; }
    int LastTick() const { return lastTick_; }
    const std::string& Display() const { return display_; }

private:
    int startMark_ = 0;
    int lastTick_ = 0;
    bool freshStart_ = true;
    bool running_ = false;
    std::string display_ = "0";
};

// (tenths / 10) seconds with one decimal, without leading blanks: "12.3".
std::string StopwatchText(int tenths);

} // namespace tamrin
