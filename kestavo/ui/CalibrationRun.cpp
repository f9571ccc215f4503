// CalibrationRun: the one-second timing calibration on a worker thread, so that the window
// paints and answers while the machine is measured.
#include "kestavo/ui/CalibrationRun.h"

#include <utility>

namespace kestavo {

CalibrationRun::CalibrationRun(const CountingSimulation& sim, const UniformRandom& random,
                               MonotonicClock clock, Done done)
    : thread_([this, state = sim, generator = random, clock = std::move(clock),
               done = std::move(done)]() mutable {
          if (!CountCalibrationPasses(state, generator, clock, &stop_)) return;
          FinishCalibration(state);
          done(Result{state.ParticlesPerTick, generator});
      }) {}

CalibrationRun::~CalibrationRun() {
    stop_ = true;
    thread_.join();
}

} // namespace kestavo
