// CountingSimulation: the counting experiment's hit table, its batches, calibration, status
// texts and the rules of its start/stop, erase and charge controls.
#pragma once

#include "kestavo/core/ScatteringPhysics.h"
#include "kestavo/core/UniformRandom.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kestavo {

// Counts per signed whole degree of scattering angle, -181..181; the sign is the side of the
// beam. Counts are 32 bits (a loaded file may fill them to the top); sums of two are 64 bits.
class HitCounts {
public:
    static constexpr int MinAngle = -181;
    static constexpr int MaxAngle = 181;

    // Outside -181..181: reads 0, writes are ignored.
    std::int32_t operator[](int angle) const {
        return Contains(angle) ? counts_[angle - MinAngle] : 0;
    }
    void Set(int angle, std::int32_t count) {
        if (Contains(angle)) counts_[angle - MinAngle] = count;
    }
    // One more hit; a count at the 32-bit maximum stays there.
    void Increment(int angle);
    // HitTable[angle] + HitTable[-angle], the count of both sides of the beam.
    std::int64_t PairSum(int angle) const {
        return static_cast<std::int64_t>((*this)[angle]) + (*this)[-angle];
    }
    void Clear() { counts_.fill(0); }
    static bool Contains(int angle) { return angle >= MinAngle && angle <= MaxAngle; }

private:
    std::array<std::int32_t, MaxAngle - MinAngle + 1> counts_{};
};

// Upper bound of the random impact parameter, in metres.
constexpr double MaxImpactParamM = 4.4e-12;
// Degrees to radians as the bin angles use it (fewer digits than pi / 180).
constexpr double BinDegToRad = 0.017453292;
// Both 3-degree bins together must hold more than this for a comparison.
constexpr std::int64_t EnoughThreshold = 1100;
constexpr std::int32_t CountLimit = 2000000000;
// The calibration counts at most this many iterations, and batches hold 80 % of its count.
constexpr std::int32_t CalibrationMaxParticles = 32000;
// Range of the impact parameter drawn by the calibration, in metres.
constexpr double CalibrationImpactParamM = 4.2e-12;
constexpr std::int32_t StartChargeZ = 79;

// The state of the counting simulation (one instance, owned by the main window).
struct CountingSimulation {
    HitCounts HitTable;
    std::int32_t SimulatedCount = 0;
    std::int32_t MaxHitAngle = 0;
    // The largest pair sum the batches have seen; it only grows, erasing keeps it. 64 bits, as
    // a pair of 32-bit counts.
    std::int64_t MaxHitSum = 0;
    std::int32_t ParticlesPerTick = 0;
    bool SimulationStopped = true;
    bool TimingDone = false;
    std::int32_t ChargeKnown = 1; // 1: charge shown; 0: "unknown charge of nucleus"
    std::int32_t SimChargeZ = StartChargeZ;
    double CoulombFactor = CoulombFactorFor(StartChargeZ);
    bool LoadingFile = false;
};

// Texts of the simulation panel and status line.
inline const std::string StartCaption = "Start";
inline const std::string StopCaption = "Stop";
inline const std::string ContinueCaption = "Weiter";
inline const std::string ErasedStatus = "State: 0 simulierte Alpha-Teilchen";
inline const std::string MaximumReachedStatus =
    "State: 2000000000 simulated Alpha particles - Maximum reached!";
inline const std::string HiddenChargeCaption = "Charge of Nucleus: ?";
// \r is the line break of the message boxes.
inline const std::string ChargeChangeQuestion =
    "Warning! By chaning the charge of the nucleus\ryou are also erasing current data";
inline const std::string HiddenChargeQuestion = "Do you really want to erase the current data?";

// "Charge of Nucleus:" + position (the text of Edit6 for a shown charge).
std::string ChargeCaption(int position);
// HitTable[3] + HitTable[-3] > 1100, in 64 bits.
bool EnoughForComparison(const HitCounts& table);
// "State: " + count + " simulated Alpha particles " + "- enough for comparison" or
// "- not enough for comparison": the status after a batch and after a load.
std::string CountStatusText(const CountingSimulation& sim);

struct BatchOutcome {
    std::string Status;
    // The count limit stopped the simulation (the status is MaximumReachedStatus).
    bool MaximumReached = false;
};
// One batch of ParticlesPerTick particles (the tick of a running simulation): re-seed from the
// clock, draw b = u * 4.4e-12 m, theta = SimulationAngleDeg, i = Trunc(theta); unless i is 0 or
// 180, accept with sin(i deg) v (4.4e-12 / b) < sin 1 deg and count on a random side. Stops at
// the count limit. The caller redraws the log graph, then the polar diagram.
BatchOutcome RunBatch(CountingSimulation& sim, UniformRandom& random);

struct StartStopOutcome {
    std::string Caption;
    // Set when the status line changes (on a stop).
    std::optional<std::string> Status;
};
// SimulStartStopClick: the Coulomb factor for the charge at the moment of the click, then stop
// ("Weiter", "... simulierte Alpha-Teilchen - Simulation angehalten") or run ("Stop").
StartStopOutcome SimulStartStop(CountingSimulation& sim, int chargePosition);

// NeuClick, and the Yes of the hidden-charge question: table cleared, stopped, count and
// MaxHitAngle 0 (MaxHitSum stays). The caption becomes StartCaption and the status
// ErasedStatus; the caller then redraws both plots.
void EraseSimulation(CountingSimulation& sim);

// What an erase took away, so that Undo can bring it back until the next count starts: the
// table, the particle count, MaxHitAngle and the charge the counts belong to (an erase by a
// change of charge keeps the old one, a hidden charge stays hidden).
struct ErasedRun {
    HitCounts HitTable;
    std::int32_t SimulatedCount = 0;
    std::int32_t MaxHitAngle = 0;
    std::int32_t SimChargeZ = StartChargeZ;
    std::int32_t ChargeKnown = 1;
};
// Anything to bring back: particles simulated or hits in the table (a loaded file may hold hits
// without a count).
bool HoldsData(const CountingSimulation& sim);
// Taken just before the erase, while SimChargeZ still holds the charge of the counts.
ErasedRun CaptureErasedRun(const CountingSimulation& sim);
// The run as it was, stopped; MaxHitSum, the largest pair sum ever seen, is kept as it is.
void RestoreErasedRun(CountingSimulation& sim, const ErasedRun& run);
// ErasedStatus and what was erased, with the key that brings it back:
// "State: 0 simulierte Alpha-Teilchen - 640000 simulated particles erased, Ctrl+Z brings them
// back".
std::string ErasedUndoStatus(const ErasedRun& run);

// ScrollBar6Change asks before erasing when data is present, the position differs from
// SimChargeZ and no file is being loaded.
bool ChargeChangeAsks(const CountingSimulation& sim, int newPosition);
// The hidden charge: 40 + a uniform integer below 50 (the checked branch draws it twice).
int DrawHiddenCharge(UniformRandom& random);

// A clock that does not wrap at midnight; tests pass one that advances as they like.
using MonotonicClock = std::function<std::chrono::nanoseconds()>;
MonotonicClock SteadyClock();

// Zeittesten: counts for one second of `clock` how many loop passes the machine does (at most
// 32000), each with the work of one particle; ParticlesPerTick = Trunc(0.8 * passes), at least
// 2. Leaves the table cleared, the count and MaxHitAngle 0, ChargeKnown 1, TimingDone set.
// It is BeginCalibration, CountCalibrationPasses and FinishCalibration in a row; the window runs
// the middle one on a worker, on copies of the state and the generator.
void Zeittesten(CountingSimulation& sim, UniformRandom& random, const MonotonicClock& clock);
// The calibration's first step: the table cleared, MaxHitAngle 0, ChargeKnown 1.
void BeginCalibration(CountingSimulation& sim);
// The calibration's second: ParticlesPerTick counts the passes of one second of `clock`, each
// with the work of one particle on the table. False when `stop` was set before the second ended.
bool CountCalibrationPasses(CountingSimulation& sim, UniformRandom& random,
                            const MonotonicClock& clock,
                            const std::atomic<bool>* stop = nullptr);
// The batch size kept of `passes` loop passes: Trunc(0.8 * passes), at least 2.
std::int32_t CalibratedParticlesPerTick(std::int32_t passes);
// The calibration's last steps: count 0, TimingDone, the table cleared again, MaxHitAngle 0 and
// ParticlesPerTick = CalibratedParticlesPerTick(the passes counted).
void FinishCalibration(CountingSimulation& sim);

// Entering Simulation mode: count 0, stopped, Coulomb factor for charge 79, and the
// calibration the first time. The table stays.
void EnterSimulationMode(CountingSimulation& sim, UniformRandom& random,
                         const MonotonicClock& clock);
// The same without the calibration.
void BeginSimulationMode(CountingSimulation& sim);

} // namespace kestavo
