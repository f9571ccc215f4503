// Tests of Kestavo's random generator: ranges, uniformity, fixed and clock seeds.
#include "kestavo/core/UniformRandom.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kestavo;

namespace {

// Judges UniformRandom by its output alone, through NextDouble and NextBelow. Generators built
// with the same seed must repeat each other's draws, those built without a seed must differ, and a
// long run of draws is counted into cells and compared with an even spread.
TEST(UniformRandom, FixedSeedRepeatsAndIgnoresTheClock) {
    UniformRandom a(42), b(42);
    b.SeedFromClock();
    EXPECT_TRUE(b.FixedSeed());
    for (int k = 0; k < 100; ++k)
        ASSERT_EQ(a.NextDouble(), b.NextDouble());
    UniformRandom c(43);
    EXPECT_NE(UniformRandom(42).NextDouble(), c.NextDouble());
}

TEST(UniformRandom, ClockSeedsDiffer) {
    UniformRandom a, b;
    EXPECT_FALSE(a.FixedSeed());
    const double first = a.NextDouble();
    EXPECT_NE(first, b.NextDouble());
    a.SeedFromClock();
    EXPECT_NE(a.NextDouble(), first);
}

// Chi-square over 20 equal cells of [0, 1) and over the values of NextBelow(7): 99.9 % quantile
// of chi-square with 19 degrees of freedom is 43.8, with 6 it is 22.5.
TEST(UniformRandom, DoublesAndBoundedIntegersAreUniform) {
    UniformRandom random(7);
    constexpr int draws = 200000;
    std::vector<int> cells(20), values(7);
    for (int k = 0; k < draws; ++k) {
        const double u = random.NextDouble();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // The ASSERT_LT above also guards this index: u below 1 keeps it at 19 or less, while u =
        // 1 would give 20, past the end of cells.
        ++cells[static_cast<int>(u * 20)];
        const int v = random.NextBelow(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        ++values[v];
    }
    const auto chiSquare = [](const std::vector<int>& counts, double expected) {
        double sum = 0;
        for (const int c : counts)
            sum += (c - expected) * (c - expected) / expected;
        return sum;
    };
    // Each cell expects 200000 / 20 = 10000 draws, so one holding 10100 adds 100 * 100 / 10000 = 1
    // to the sum.
    EXPECT_LT(chiSquare(cells, draws / 20.0), 43.8);
    EXPECT_LT(chiSquare(values, draws / 7.0), 22.5);
}

TEST(UniformRandom, BoundsOfOneOrLessGiveZero) {
    UniformRandom random(1);
    EXPECT_EQ(random.NextBelow(1), 0);
    EXPECT_EQ(random.NextBelow(0), 0);
    EXPECT_EQ(random.NextBelow(-5), 0);
    for (int k = 0; k < 1000; ++k) {
        const int v = random.NextBelow(2147483647);
        ASSERT_GE(v, 0);
    }
}

} // namespace
