// Stopwatch: the clock arithmetic of the stopwatch window, in tenths of a second.
#include "tamrin/core/Stopwatch.h"

#include "Numbers.h"

#include <climits>

namespace tamrin {

int TimeOfDayTenths(int hours, int minutes, int seconds, int milliseconds) {
    return static_cast<int>(platform::RoundHalfEven(milliseconds / 100.0)) +
           10 * (3600 * hours + 60 * minutes + seconds);
}

int TenthsClock::Now() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - origin_);
    const long long tenths = platform::RoundHalfEven(static_cast<double>(elapsed.count()) / 100);
    return tenths > INT_MAX ? INT_MAX : static_cast<int>(tenths);
}

void StopwatchState::Start(int nowTenths) {
    if (freshStart_) {
        startMark_ = nowTenths;
        // The "0" on display belongs to this moment, so a stop and start before the first
        // tick goes on from 0 instead of from the stale time of an earlier tick.
        lastTick_ = nowTenths;
    } else {
        startMark_ += nowTenths - lastTick_;
    }
    running_ = true;
    freshStart_ = false;
}

void StopwatchState::New() {
    display_.assign(1, '0');
    freshStart_ = true;
}

void StopwatchState::Tick(int nowTenths) {
    lastTick_ = nowTenths;
    display_ = StopwatchText(lastTick_ - startMark_);
}

std::string StopwatchText(int tenths) {
    return platform::FormatFixed(tenths / 10.0, 0, 1);
}

} // namespace tamrin
