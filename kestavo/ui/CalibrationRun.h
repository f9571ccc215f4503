// CalibrationRun: the one-second timing calibration on a worker thread, so that the window
// paints and answers while the machine is measured.
#pragma once

#include "kestavo/core/CountingSimulation.h"
#include "kestavo/core/UniformRandom.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace kestavo {

// Counts on copies of the state and the generator; the window's own are not touched. `done`
// is called on the worker thread when the second is over (never after a stop), with the batch
// size and the generator as the calibration left it. The destructor stops the count and waits.
class CalibrationRun {
public:
    struct Result {
        std::int32_t ParticlesPerTick = 0;
        UniformRandom Random;
    };
    using Done = std::function<void(const Result&)>;

    CalibrationRun(const CountingSimulation& sim, const UniformRandom& random,
                   MonotonicClock clock, Done done);
    ~CalibrationRun();
    CalibrationRun(const CalibrationRun&) = delete;
    CalibrationRun& operator=(const CalibrationRun&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace kestavo
