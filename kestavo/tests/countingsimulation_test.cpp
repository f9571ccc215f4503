// Tests of the counting simulation: the hit table, batches and their limit, the status texts,
// start/stop/erase, the charge question, the calibration on an injected clock, and the counts
// against the Rutherford law.
#include "kestavo/core/CountingSimulation.h"
#include "kestavo/core/MemoryBank.h"
#include "kestavo/core/ScatteringPhysics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace kestavo;

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

CountingSimulation Running(int chargeZ, std::int32_t particlesPerTick) {
    CountingSimulation sim;
    sim.CoulombFactor = CoulombFactorFor(chargeZ);
    sim.ParticlesPerTick = particlesPerTick;
    sim.SimulationStopped = false;
    return sim;
}

// A clock that moves on by `stepNs` at every reading.
MonotonicClock SteppingClock(long long stepNs) {
    return [now = std::chrono::nanoseconds(0), stepNs]() mutable {
        const auto reading = now;
        now += std::chrono::nanoseconds(stepNs);
        return reading;
    };
}

TEST(HitCounts, ReadsZeroOutsideAndSaturatesAtThe32BitMaximum) {
    HitCounts table;
    table.Set(-181, 5);
    table.Set(182, 9);
    EXPECT_EQ(table[-181], 5);
    EXPECT_EQ(table[182], 0);
    EXPECT_EQ(table[-1000], 0);
    table.Set(7, Int32Max);
    table.Set(-7, Int32Max);
    table.Increment(7);
    EXPECT_EQ(table[7], Int32Max);
    EXPECT_EQ(table.PairSum(7), 2LL * Int32Max);
    EXPECT_EQ(table.PairSum(-7), 2LL * Int32Max);
}

TEST(Batch, CountsOnlyWholeDegreesOneTo179OnBothSides) {
    CountingSimulation sim = Running(79, 25600);
    UniformRandom random(11);
    for (int tick = 0; tick < 4; ++tick)
        RunBatch(sim, random);
    EXPECT_EQ(sim.SimulatedCount, 4 * 25600);
    for (const int i : {0, 180, -180, 181, -181})
        EXPECT_EQ(sim.HitTable[i], 0) << i;
    EXPECT_GT(sim.HitTable[1], 0);
    EXPECT_GT(sim.HitTable[-1], 0);
    // MaxHitAngle holds the largest pair sum, which sits at 1 degree.
    EXPECT_EQ(std::abs(sim.MaxHitAngle), 1);
    EXPECT_EQ(sim.MaxHitSum, sim.HitTable.PairSum(1));
}

TEST(Batch, StopsAtTheCountLimit) {
    CountingSimulation sim = Running(79, 10);
    sim.SimulatedCount = CountLimit - 3;
    UniformRandom random(3);
    const BatchOutcome outcome = RunBatch(sim, random);
    EXPECT_TRUE(outcome.MaximumReached);
    EXPECT_EQ(outcome.Status, "State: 2000000000 simulated Alpha particles - Maximum reached!");
    EXPECT_EQ(sim.SimulatedCount, CountLimit);
    EXPECT_TRUE(sim.SimulationStopped);
    // A loaded count above the limit stops at once and is not counted on.
    sim.SimulatedCount = Int32Max;
    EXPECT_TRUE(RunBatch(sim, random).MaximumReached);
    EXPECT_EQ(sim.SimulatedCount, Int32Max);
}

TEST(Batch, CountsOnFromAFullTableWithoutOverflow) {
    CountingSimulation sim = Running(79, 20000);
    for (int i = -179; i <= 179; ++i)
        sim.HitTable.Set(i, Int32Max);
    UniformRandom random(5);
    RunBatch(sim, random);
    EXPECT_EQ(sim.HitTable[1], Int32Max);
    EXPECT_EQ(sim.MaxHitSum, 2LL * Int32Max);
}

TEST(StatusText, EnoughOnceTheThreeDegreeBinsHoldMoreThan1100) {
    struct Case {
        std::int32_t plus, minus;
        bool enough;
    };
    const Case cases[] = {{1100, 0, false},
                          {600, 501, true},
                          {0, 1101, true},
                          {Int32Max, Int32Max, true},
                          {-5, 1105, false}};
    for (const Case& c : cases) {
        CountingSimulation sim;
        sim.SimulatedCount = 1234;
        sim.HitTable.Set(3, c.plus);
        sim.HitTable.Set(-3, c.minus);
        EXPECT_EQ(CountStatusText(sim),
                  std::string("State: 1234 simulated Alpha particles ") +
                      (c.enough ? "- enough for comparison" : "- not enough for comparison"))
            << c.plus << " + " << c.minus;
    }
}

TEST(StartStop, CyclesStartStopContinueAndEraseGoesBackToStart) {
    CountingSimulation sim;
    StartStopOutcome outcome = SimulStartStop(sim, 50);
    EXPECT_EQ(outcome.Caption, "Stop");
    EXPECT_FALSE(outcome.Status.has_value());
    EXPECT_FALSE(sim.SimulationStopped);
    EXPECT_EQ(sim.CoulombFactor, CoulombFactorFor(50));
    sim.SimulatedCount = 77;
    outcome = SimulStartStop(sim, 50);
    EXPECT_EQ(outcome.Caption, "Weiter");
    EXPECT_EQ(outcome.Status, "State: 77 simulierte Alpha-Teilchen - Simulation angehalten");
    EXPECT_TRUE(sim.SimulationStopped);
    EXPECT_EQ(SimulStartStop(sim, 50).Caption, "Stop");

    sim.HitTable.Set(5, 10);
    sim.MaxHitAngle = 5;
    sim.MaxHitSum = 10;
    EraseSimulation(sim);
    EXPECT_TRUE(sim.SimulationStopped);
    EXPECT_EQ(sim.SimulatedCount, 0);
    EXPECT_EQ(sim.MaxHitAngle, 0);
    EXPECT_EQ(sim.HitTable[5], 0);
    // The largest pair sum ever seen survives an erase.
    EXPECT_EQ(sim.MaxHitSum, 10);
    EXPECT_EQ(ErasedStatus, "State: 0 simulierte Alpha-Teilchen");
}

TEST(ChargeChange, AsksOnlyWithDataAndANewChargeOutsideALoad) {
    CountingSimulation sim;
    sim.SimChargeZ = 79;
    EXPECT_FALSE(ChargeChangeAsks(sim, 80));
    sim.SimulatedCount = 1;
    EXPECT_TRUE(ChargeChangeAsks(sim, 80));
    EXPECT_FALSE(ChargeChangeAsks(sim, 79));
    sim.LoadingFile = true;
    EXPECT_FALSE(ChargeChangeAsks(sim, 80));
    EXPECT_EQ(ChargeCaption(83), "Charge of Nucleus:83");
    UniformRandom random(9);
    for (int k = 0; k < 500; ++k) {
        const int hidden = DrawHiddenCharge(random);
        ASSERT_GE(hidden, 40);
        ASSERT_LE(hidden, 89);
    }
}

TEST(Zeittesten, KeepsEightyPercentOfTheLoopPassesInOneSecond) {
    struct Case {
        long long stepNs;
        std::int32_t particlesPerTick;
    };
    // 1 ms per reading: 999 passes before the reading of 1000 ms; 10 us: capped at 32000;
    // a first reading 2 s later: no pass, and the batch still holds 2.
    const Case cases[] = {{1000000, 799}, {10000, 25600}, {2000000000, 2}};
    for (const Case& c : cases) {
        CountingSimulation sim;
        sim.HitTable.Set(4, 99);
        sim.SimulatedCount = 5;
        sim.ChargeKnown = 0;
        UniformRandom random(2);
        Zeittesten(sim, random, SteppingClock(c.stepNs));
        EXPECT_EQ(sim.ParticlesPerTick, c.particlesPerTick) << c.stepNs << " ns per reading";
        EXPECT_TRUE(sim.TimingDone);
        EXPECT_EQ(sim.ChargeKnown, 1);
        EXPECT_EQ(sim.SimulatedCount, 0);
        EXPECT_EQ(sim.MaxHitAngle, 0);
        for (int i = -181; i <= 181; ++i)
            ASSERT_EQ(sim.HitTable[i], 0);
    }
}

TEST(Zeittesten, RunsOnlyOnTheFirstEntryIntoSimulationMode) {
    CountingSimulation sim;
    UniformRandom random(2);
    EnterSimulationMode(sim, random, SteppingClock(1000000));
    EXPECT_EQ(sim.ParticlesPerTick, 799);
    sim.SimulatedCount = 40;
    sim.CoulombFactor = CoulombFactorFor(50);
    sim.HitTable.Set(2, 3);
    EnterSimulationMode(sim, random, SteppingClock(10000));
    EXPECT_EQ(sim.ParticlesPerTick, 799);
    EXPECT_EQ(sim.SimulatedCount, 0);
    EXPECT_EQ(sim.CoulombFactor, CoulombFactorFor(79));
    EXPECT_EQ(sim.HitTable[2], 3); // an earlier visit's counts stay
}

// Expected count in bin i (i <= theta < i+1, both sides) for n particles, from the Rutherford
// cross-section dsigma/dOmega ~ 1/sin^4(theta/2) integrated over the bin (Rutherford 1911):
// b(theta) = k / tan(theta/2) with k = CF / 8e6 m, so the bin takes the impact parameters
// between b(i+1) and b(i), b(i)^2 - b(i+1)^2 = k^2 (csc^2(i/2) - csc^2((i+1)/2)). A b uniform
// on [0, B] accepted with probability b / B is accepted in that band with probability
// (b(i)^2 - b(i+1)^2) / (2 B^2); the ring factor sin 1 / sin i of the acceptance follows.
double ExpectedCount(double n, int chargeZ, int i) {
    const double k = CoulombFactorFor(chargeZ) / 8e6;
    const auto cscSquared = [](double deg) {
        const double s = std::sin(deg * std::numbers::pi / 360);
        return 1 / (s * s);
    };
    const double band = k * k * (cscSquared(i) - cscSquared(i + 1));
    return n * band / (2 * MaxImpactParamM * MaxImpactParamM) * std::sin(0.017453292519943295769) /
           std::sin(i * 0.017453292);
}

CountingSimulation Simulate(int chargeZ, int batches, std::uint64_t seed) {
    CountingSimulation sim = Running(chargeZ, 25600);
    UniformRandom random(seed);
    for (int tick = 0; tick < batches; ++tick)
        RunBatch(sim, random);
    return sim;
}

// Chi-square of the pair counts over the bins expecting at least 50 counts. With d bins, the
// bound d + 5 sqrt(2 d) lies five standard deviations of chi-square above its mean.
TEST(Statistics, CountsFollowTheRutherfordLaw) {
    for (const int z : {40, 79, 99}) {
        const CountingSimulation sim = Simulate(z, 80, 1000 + z);
        double chiSquare = 0;
        int bins = 0;
        for (int i = 1; i <= 179; ++i) {
            const double expected = ExpectedCount(sim.SimulatedCount, z, i);
            if (expected < 50) continue;
            const double observed = static_cast<double>(sim.HitTable.PairSum(i));
            chiSquare += (observed - expected) * (observed - expected) / expected;
            ++bins;
        }
        EXPECT_GE(bins, 7) << "Z = " << z;
        EXPECT_LT(chiSquare, bins + 5 * std::sqrt(2.0 * bins)) << "Z = " << z;
        // Both sides of the beam alike: their difference within 5 sigma of the total.
        long long plus = 0, minus = 0;
        for (int i = 1; i <= 179; ++i) {
            plus += sim.HitTable[i];
            minus += sim.HitTable[-i];
        }
        EXPECT_LT(std::abs(plus - minus), 5 * std::sqrt(static_cast<double>(plus + minus)));
    }
}

// The ratio of the relative hit rates of two charges is (Z1 / Z2)^2 at every angle; the mean
// over the compared angles lies within five standard errors of it.
TEST(Statistics, ComparisonOfTwoChargesGivesTheSquareOfTheirRatio) {
    struct Case {
        int z1, z2;
    };
    for (const Case c : {Case{79, 50}, Case{45, 90}}) {
        MemoryBank bank1, bank2;
        StoreBank(1, bank1, Simulate(c.z1, 160, 7), c.z1);
        StoreBank(2, bank2, Simulate(c.z2, 160, 8), c.z2);
        ComparisonState state;
        const ComparisonOutcome outcome = CompareBanks(bank1, bank2, state);
        ASSERT_TRUE(outcome.ShowDialog);
        ASSERT_GE(state.RatioCount, 3);
        const double expected = std::pow(static_cast<double>(c.z1) / c.z2, 2);
        const double standardError = state.RatioStdDev / std::sqrt(state.RatioCount);
        EXPECT_NEAR(state.RatioMean, expected, 5 * standardError)
            << c.z1 << " : " << c.z2 << ", " << state.RatioCount << " angles";
        EXPECT_NEAR(state.RatioMean, expected, 0.05 * expected);
    }
}

} // namespace
