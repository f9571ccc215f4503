// CountingSimulation: the counting experiment's hit table, its batches, calibration, status
// texts and the rules of its start/stop, erase and charge controls.
#include "kestavo/core/CountingSimulation.h"

#include "kestavo/core/ScatteringPhysics.h"
#include "Numbers.h"
#include "VectorState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kestavo {

namespace {

// sin(i * 0.017453292) for the bins 0..180, and the acceptance threshold sin 1 deg.
struct AcceptanceTable {
    std::array<double, 181> sinBin{};
    // Written with more digits than BinDegToRad, so it is not bit for bit the same as sinBin[1].
    double sinOneDeg = std::sin(0.017453292519943295769);
    AcceptanceTable() {
        for (int i = 0; i <= 180; ++i)
            sinBin[i] = std::sin(i * BinDegToRad);
    }
};

// The local static is built on the first call and then shared, so later batches do no sine work
// for the bins.
const AcceptanceTable& Acceptance() {
    static const AcceptanceTable table;
    return table;
}

} // namespace

void HitCounts::Increment(int angle) {
    if (!Contains(angle)) return;
    // The shift maps -181 to index 0, 0 to 181 and 181 to 362.
    std::int32_t& count = counts_[angle - MinAngle];
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

std::string ChargeCaption(int position) {
    return "Charge of Nucleus:" + std::to_string(position);
}

bool EnoughForComparison(const HitCounts& table) {
    return table.PairSum(3) > EnoughThreshold;
}

std::string CountStatusText(const CountingSimulation& sim) {
    return "State: " + std::to_string(sim.SimulatedCount) + " simulated Alpha particles " +
           (EnoughForComparison(sim.HitTable) ? "- enough for comparison"
                                              : "- not enough for comparison");
}

BatchOutcome RunBatch(CountingSimulation& sim, UniformRandom& random) {
    platform::CleanVectorState();
    const AcceptanceTable& acceptance = Acceptance();
    random.SeedFromClock();
    for (std::int32_t n = 0; n < sim.ParticlesPerTick; ++n) {
        // Checked before each particle, so a batch can end early with its earlier hits kept, and a
        // batch begun at the limit adds nothing.
        if (sim.SimulatedCount >= CountLimit) {
            sim.SimulationStopped = true;
            return {MaximumReachedStatus, true};
        }
        const double b = random.NextDouble() * MaxImpactParamM;
        const double theta = SimulationAngleDeg(sim.CoulombFactor, b);
        // Truncation puts 59.9 into bin 59; the calibration rounds instead.
        int i = static_cast<int>(theta);
        if (i != 0 && i != 180) {
            const double v = random.NextDouble();
            // A smaller b makes acceptance rarer: in bin 90 the sine is 1, so b = 4.4e-12 accepts
            // v below about 0.01745, and b = 2.2e-12 only v below about 0.0087.
            if (acceptance.sinBin[i] * v * (MaxImpactParamM / b) < acceptance.sinOneDeg) {
                if (random.NextBelow(2) == 0) i = -i;
                sim.HitTable.Increment(i);
                const std::int64_t pair = sim.HitTable.PairSum(i);
                // A tie keeps the earlier angle, and MaxHitAngle carries the sign of the side just
                // hit.
                if (pair > sim.MaxHitSum) {
                    sim.MaxHitAngle = i;
                    sim.MaxHitSum = pair;
                }
            }
        }
        // Rejected particles and those in bins 0 and 180 count too, so this is the number
        // simulated, not the number of hits.
        ++sim.SimulatedCount;
    }
    return {CountStatusText(sim), false};
}

StartStopOutcome SimulStartStop(CountingSimulation& sim, int chargePosition) {
    // Set on a stop as well as on a start; batches use this stored factor, so moving the charge
    // control has no effect on them by itself.
    sim.CoulombFactor = CoulombFactorFor(chargePosition);
    if (!sim.SimulationStopped) {
        sim.SimulationStopped = true;
        return {ContinueCaption, "State: " + std::to_string(sim.SimulatedCount) +
                                     " simulierte Alpha-Teilchen - Simulation angehalten"};
    }
    sim.SimulationStopped = false;
    return {StopCaption, std::nullopt};
}

// ParticlesPerTick and TimingDone survive, so erasing does not call for a new calibration.
void EraseSimulation(CountingSimulation& sim) {
    sim.HitTable.Clear();
    sim.SimulationStopped = true;
    sim.SimulatedCount = 0;
    sim.MaxHitAngle = 0;
}

bool HoldsData(const CountingSimulation& sim) {
    if (sim.SimulatedCount != 0) return true;
    for (int angle = HitCounts::MinAngle; angle <= HitCounts::MaxAngle; ++angle)
        if (sim.HitTable[angle] != 0) return true;
    return false;
}

ErasedRun CaptureErasedRun(const CountingSimulation& sim) {
    // The values follow the member order of ErasedRun; four of them share one integer type, so a
    // swap would compile unnoticed.
    return {sim.HitTable, sim.SimulatedCount, sim.MaxHitAngle, sim.SimChargeZ, sim.ChargeKnown};
}

// CoulombFactor is not part of the run; SimulStartStop sets it from the charge position before
// counting resumes.
void RestoreErasedRun(CountingSimulation& sim, const ErasedRun& run) {
    sim.HitTable = run.HitTable;
    sim.SimulatedCount = run.SimulatedCount;
    sim.MaxHitAngle = run.MaxHitAngle;
    sim.SimChargeZ = run.SimChargeZ;
    sim.ChargeKnown = run.ChargeKnown;
    sim.SimulationStopped = true;
}

std::string ErasedUndoStatus(const ErasedRun& run) {
    return ErasedStatus + " - " + std::to_string(run.SimulatedCount) +
           " simulated particles erased, Ctrl+Z brings them back";
}

bool ChargeChangeAsks(const CountingSimulation& sim, int newPosition) {
    return sim.SimulatedCount != 0 && newPosition != sim.SimChargeZ && !sim.LoadingFile;
}

int DrawHiddenCharge(UniformRandom& random) {
    // Gives 40 to 89, both included.
    return 40 + random.NextBelow(50);
}

MonotonicClock SteadyClock() {
    return [] {
        // The epoch of steady_clock is arbitrary, so only differences between two readings mean
        // anything.
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

void BeginCalibration(CountingSimulation& sim) {
    sim.HitTable.Clear();
    sim.MaxHitAngle = 0;
    sim.ChargeKnown = 1;
}

bool CountCalibrationPasses(CountingSimulation& sim, UniformRandom& random,
                            const MonotonicClock& clock, const std::atomic<bool>* stop) {
    platform::CleanVectorState();
    const std::chrono::nanoseconds start = clock();
    while (clock() - start < std::chrono::seconds(1)) {
        // An early stop leaves a partial pass count and a filled table. Relaxed order is enough
        // because the flag alone is read and no other data depends on it.
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        // At the cap the count stands still, but the loop still runs out its second.
        if (sim.ParticlesPerTick < CalibrationMaxParticles) ++sim.ParticlesPerTick;
        const double b = random.NextDouble() * CalibrationImpactParamM;
        // Twice the arctangent, in degrees: a quotient of 1 gives pi / 4 * 360 / pi = 90. A b of 0
        // is taken as straight back, which avoids the division.
        const double theta = b == 0 ? 180.0
                                    : std::atan(sim.CoulombFactor / TwiceSimulationEnergyEv / b) *
                                          360 / std::numbers::pi;
        const int i = static_cast<int>(platform::RoundHalfEven(theta));
        if (-181 < theta && theta < 181) sim.HitTable.Increment(i);
        // Compares with the table itself rather than MaxHitSum, so the calibration's throwaway
        // hits never raise that record.
        if (sim.HitTable.PairSum(i) > sim.HitTable.PairSum(sim.MaxHitAngle)) sim.MaxHitAngle = i;
    }
    return true;
}

std::int32_t CalibratedParticlesPerTick(std::int32_t passes) {
    // 32000 passes give 25600 and 1000 give 800; the floor of 2 keeps a very slow count from
    // producing empty batches.
    return std::max<std::int32_t>(2, static_cast<std::int32_t>(0.8 * passes));
}

void FinishCalibration(CountingSimulation& sim) {
    sim.SimulatedCount = 0;
    sim.TimingDone = true;
    sim.HitTable.Clear();
    sim.MaxHitAngle = 0;
    // Reads the pass count and overwrites it with the batch size, so a second call would shrink it
    // again, 25600 to 20480.
    sim.ParticlesPerTick = CalibratedParticlesPerTick(sim.ParticlesPerTick);
}

void Zeittesten(CountingSimulation& sim, UniformRandom& random, const MonotonicClock& clock) {
    BeginCalibration(sim);
    CountCalibrationPasses(sim, random, clock);
    FinishCalibration(sim);
}

void BeginSimulationMode(CountingSimulation& sim) {
    sim.SimulatedCount = 0;
    sim.SimulationStopped = true;
    sim.CoulombFactor = CoulombFactorFor(StartChargeZ);
}

void EnterSimulationMode(CountingSimulation& sim, UniformRandom& random,
                         const MonotonicClock& clock) {
    // Must come first, because the calibration passes use the Coulomb factor set here.
    BeginSimulationMode(sim);
    if (!sim.TimingDone) Zeittesten(sim, random, clock);
}

} // namespace kestavo
