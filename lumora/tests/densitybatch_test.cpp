// Tests that the many-point evaluations of |psi|^2 give the one-point values bit for bit, and
// that the generator's jump lands where single draws do.
#include "lumora/core/Formeln.h"
#include "lumora/core/PictureRules.h"
#include "lumora/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace lumora;

namespace {

// Two doubles are the same value when their bits agree (this also tells 0 from -0).
::testing::AssertionResult SameBits(double expected, double actual) {
    // Equal bits also let two NaNs of the same pattern pass, where == would reject them.
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hexfloat << "expected " << expected << ", got " << actual;
}

// A bare triple with no check that l < n or |m| <= l, because the table below needs states that
// break these rules.
struct QuantumCase {
    int n, l, m;
};

// Valid states of every size, and states that only half-typed fields produce.
const QuantumCase States[] = {
    {1, 0, 0},    {3, 0, 0},    {3, 1, 1}, {3, 2, -2}, {20, 0, 0}, {20, 13, 0},
    {20, 13, -5}, {20, 19, 19}, {0, 0, 0}, {5, -1, 0}, {2, 7, -9}, {4, 2, INT_MIN},
};

std::string Name(const QuantumCase& q) {
    return "n=" + std::to_string(q.n) + " l=" + std::to_string(q.l) + " m=" + std::to_string(q.m);
}

// Radii around every scale a picture reaches, the underflow of exp and overflow, in a count
// that is no multiple of the batch block.
std::vector<double> Radii() {
    // These 14 values and the 37 of the loop make 51. The count is odd, so a loop over blocks of
    // two or four leaves a remainder to handle.
    std::vector<double> rho = {
        0.0,    1e-300, 0.01,  0.5, 1.0,   2.5,  17.3,
        359.99, 400.0,  860.0, 1e4, 1e300, -1.5, std::numeric_limits<double>::quiet_NaN()};
    // The spacing widens with i: 0.48 between the first two radii, 8.18 between the last two,
    // ending near 155.9. The 0 at i = 0 repeats the first entry, which does no harm.
    for (int i = 0; i < 37; ++i)
        rho.push_back(i * 0.37 + i * i * 0.11);
    return rho;
}

// Cosines from both poles to the other, just outside the range and NaN.
std::vector<double> Cosines() {
    // Both zeros are listed because SameBits tells their results apart. The cosine of pi/2 is not
    // 0 in double but about 6e-17, the value the centre row of a picture works with.
    std::vector<double> x = {-1.0,
                             -0.999999,
                             -0.5,
                             -0.0,
                             0.0,
                             1e-17,
                             std::cos(std::numbers::pi / 2),
                             0.3,
                             0.999999999,
                             1.0,
                             1.0000001,
                             -1.5,
                             std::numeric_limits<double>::quiet_NaN()};
    // The last angle is 40 * 0.078 = 3.12, just short of pi, so these cosines run from 1 down to
    // about -0.9998.
    for (int i = 0; i < 41; ++i)
        x.push_back(std::cos(i * 0.078));
    return x;
}

// Both builds of the many-point functions, where this processor runs them.
std::vector<std::pair<VectorBuild, const char*>> Builds() {
    // The baseline build is listed unconditionally, so the loops over builds have at least one
    // pass on a processor without AVX2.
    std::vector<std::pair<VectorBuild, const char*>> builds = {{VectorBuild::Baseline, "baseline"}};
    if (HasVectorBuild(VectorBuild::Avx2)) builds.emplace_back(VectorBuild::Avx2, "AVX2");
    return builds;
}

TEST(BatchFormeln, RadialMatchesOnePointBitForBit) {
    const std::vector<double> rho = Radii();
    const int count = static_cast<int>(rho.size());
    for (const auto& [build, buildName] : Builds()) {
        for (const QuantumCase& q : States) {
            std::vector<double> out(rho.size());
            RadialFunctions(build, q.n, q.l, rho.data(), out.data(), count);
            for (std::size_t i = 0; i < rho.size(); ++i)
                EXPECT_TRUE(SameBits(RadialFunction(q.n, q.l, rho[i]), out[i]))
                    << buildName << " " << Name(q) << " rho=" << rho[i];
            // In place, as the plane runs call it.
            std::vector<double> inPlace = rho;
            // Input and output share one buffer here, so a radius has to be read before its result
            // is stored over it. Code that reads a radius again later could pass the call above
            // and fail this one.
            RadialFunctions(build, q.n, q.l, inPlace.data(), inPlace.data(), count);
            // The vectors are compared with ==, under which NaN differs from itself. This
            // therefore also requires a result other than NaN for the NaN radius.
            EXPECT_EQ(inPlace, out) << buildName << " " << Name(q);
        }
    }
}

TEST(BatchFormeln, AngularMatchesOnePointBitForBit) {
    const std::vector<double> x = Cosines();
    for (const auto& [build, buildName] : Builds()) {
        for (const QuantumCase& q : States) {
            std::vector<double> out = x;
            // The buffer starts as a copy of the cosines and is overwritten with the results, so
            // the comparison below has to take its arguments from x.
            AngularFunctions(build, q.l, q.m, out.data(), out.data(), static_cast<int>(x.size()));
            for (std::size_t i = 0; i < x.size(); ++i)
                EXPECT_TRUE(SameBits(AngularFunction(q.l, q.m, x[i]), out[i]))
                    << buildName << " " << Name(q) << " x=" << x[i];
        }
    }
}

TEST(BatchFormeln, AngularWithGivenSineMatchesOnePointBitForBit) {
    const std::vector<double> x = Cosines();
    // Squares of the sine more exact than 1 - x^2, and ones that no cosine has.
    std::vector<double> sines(x.size());
    // The product keeps digits that 1 - x * x loses near the poles: for x = 0.999999999 the
    // difference 1 - x is exact, while x * x is rounded before the subtraction. Outside the range
    // it turns negative, as for x = -1.5 with 2.5 * -0.5 = -1.25.
    for (std::size_t i = 0; i < x.size(); ++i)
        sines[i] = (1.0 - x[i]) * (1.0 + x[i]);
    // The first three cosines are -1, -0.999999 and -0.5, whose true squares of the sine are 0,
    // about 2e-6 and 0.75. Values this far off show whether both sides use the given square or
    // work it out from x again.
    sines[0] = 0.25;
    sines[1] = -0.5;
    sines[2] = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [build, buildName] : Builds()) {
        for (const QuantumCase& q : States) {
            std::vector<double> out = x;
            AngularFunctions(build, q.l, q.m, out.data(), sines.data(), out.data(),
                             static_cast<int>(x.size()));
            for (std::size_t i = 0; i < x.size(); ++i)
                EXPECT_TRUE(SameBits(AngularFunction(q.l, q.m, x[i], sines[i]), out[i]))
                    << buildName << " " << Name(q) << " x=" << x[i] << " sin^2=" << sines[i];
        }
    }
}

// A run of plane points in each direction a picture walks, through the centre row and column.
const PlaneRun Runs[] = {
    {0, 0, 0, -1, 300}, {-7, 3, 0, -1, 41},  {1, 1, 0, -1, 17}, {-150, 0, 1, 0, 301},
    {-20, -9, 1, 0, 1}, {5, -260, 1, 0, 19}, {-3, 2, 0, -1, 0},
};

TEST(PlaneRuns, DensitiesMatchPlaneDensity) {
    // The 37.0 keeps this a floating-point division, since 37 / 3 would be 12. The quotient has no
    // exact double, so the scale itself is already rounded.
    const double pixelsPerUnit = 37.0 / 3;
    for (const QuantumCase& q : States) {
        for (const PlaneRun& run : Runs) {
            // One entry more than the run holds the marker -1, which no density can equal because
            // it is a square. For the run of 0 points the marker is the only entry and must
            // survive.
            std::vector<double> out(static_cast<std::size_t>(run.count) + 1, -1.0);
            PlaneDensities(q.n, q.l, q.m, run, pixelsPerUnit, out.data());
            for (int i = 0; i < run.count; ++i) {
                // The run that starts at dx = -150 with step 1 reaches the centre at i = 150 and
                // ends at dx = 150.
                const int dx = run.dx + i * run.stepX, dy = run.dy + i * run.stepY;
                EXPECT_TRUE(SameBits(PlaneDensity(q.n, q.l, q.m, dx, dy, pixelsPerUnit), out[i]))
                    << Name(q) << " at " << dx << "," << dy;
            }
            EXPECT_EQ(out[run.count], -1.0) << "wrote past the run";
        }
    }
}

TEST(PlaneRuns, AnglesOfBothBuildsMatchPlaneCosine) {
    for (const PlaneRun& run : Runs) {
        const std::size_t size = static_cast<std::size_t>(run.count) + 1;
        std::vector<double> baseCosines(size, -1.0), baseSines(size, -1.0);
        // The cosines have a one-point function to be checked against. The second output is
        // compared with this baseline run instead, so for the baseline build itself that check
        // only shows that a repeated call gives the same bits.
        PlaneAngles(VectorBuild::Baseline, run, baseCosines.data(), baseSines.data());
        for (const auto& [build, buildName] : Builds()) {
            std::vector<double> cosines(size, -1.0), sines(size, -1.0);
            PlaneAngles(build, run, cosines.data(), sines.data());
            for (int i = 0; i < run.count; ++i) {
                const int dx = run.dx + i * run.stepX, dy = run.dy + i * run.stepY;
                EXPECT_TRUE(SameBits(PlaneCosine(dx, dy), cosines[i]))
                    << buildName << " at " << dx << "," << dy;
                EXPECT_TRUE(SameBits(baseSines[i], sines[i]))
                    << buildName << " at " << dx << "," << dy;
            }
            EXPECT_EQ(cosines[run.count], -1.0) << buildName << " wrote past the run";
            EXPECT_EQ(sines[run.count], -1.0) << buildName << " wrote past the run";
        }
    }
}

TEST(PlaneRuns, ColorIndicesFollowTheOnePointRule) {
    const double pixelsPerUnit = 51.0 / 40;
    for (const QuantumCase& q : States) {
        const double maxR = RadialSquaredMaximum(q.n, q.l, ColoredRadialRange(q.l));
        const double maximum = maxR * AngularSquaredMaximum(q.l, q.m) * 1.001;
        for (const PlaneRun& run : Runs) {
            std::vector<std::uint8_t> out(static_cast<std::size_t>(run.count));
            PlaneColorIndices(q.n, q.l, q.m, run, pixelsPerUnit, maxR, maximum, out.data());
            for (int i = 0; i < run.count; ++i) {
                const int dx = run.dx + i * run.stepX, dy = run.dy + i * run.stepY;
                // The sum of squares stays small enough for int: the farthest point in the runs is
                // 299 below or above the centre, which gives 89401. It is exact in double too, so
                // only the root and the division round.
                const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy)) / pixelsPerUnit;
                const double radial = RadialFunction(q.n, q.l, r);
                // The cosine comes from the angle here, not from PlaneCosine as in the tests
                // above. Only the index is compared, so a difference in the last bits matters only
                // where it crosses the border between two indices.
                const double angular = AngularFunction(q.l, q.m, std::cos(PlaneTheta(dx, dy)));
                const double v = radial * radial;
                // Points whose radial square is at most a tenth of maxR get index 0 whatever the
                // angle: with maxR = 2, v = 0.2 gives 0 and v = 0.3 goes on to ColorIndex. Where
                // the radial part is 0 throughout, 0 <= 0 holds, so ColorIndex is not asked to
                // scale by a maximum of 0.
                const int expected =
                    10 * v <= maxR ? 0 : ColorIndex(v * (angular * angular), maximum);
                EXPECT_EQ(out[i], expected) << Name(q) << " at " << dx << "," << dy;
            }
        }
    }
}

// Quarters wider than high and higher than wide, single rows and columns, prime sides.
struct QuarterSize {
    // The extents of |dx| and |dy|, both counted from the centre, so 1 by 1 is the centre alone.
    int columns, rows;
};
const QuarterSize QuarterSizes[] = {{1, 1}, {1, 9}, {9, 1}, {17, 13}, {13, 17}, {40, 40}, {61, 37}};

TEST(QuarterDensities, EveryEntryIsPlaneDensity) {
    const double pixelsPerUnit = 7.25;
    // One storage for all quarters, as the dot picture keeps it: what a quarter leaves behind
    // must not leak into the next one.
    std::vector<double> storage;
    // After the 61 by 37 quarter of one state comes the 1 by 1 quarter of the next, so the storage
    // is reused for smaller as well as larger quarters.
    for (const QuantumCase& q : States) {
        for (const QuarterSize& size : QuarterSizes) {
            QuarterDensities quarter(q.n, q.l, q.m, size.columns, size.rows, pixelsPerUnit,
                                     storage);
            // Uneven bands, the second pass in another order than the first.
            const int split = size.columns / 3;
            // With 17 columns the split is 5 and the bands are 5 to 17 and 0 to 5, the end
            // excluded. With 1 column the split is 0, so an empty band is tried too. Both
            // computing calls come before the first sharing call.
            quarter.ComputeColumns(split, size.columns);
            quarter.ComputeColumns(0, split);
            quarter.ShareColumns(0, split);
            quarter.ShareColumns(split, size.columns);
            // Entries lie column by column: with 13 rows, a = 2 and b = 3 is entry 29. The first
            // mismatch ends the test, which avoids thousands of messages from one wrong quarter.
            for (int a = 0; a < size.columns; ++a)
                for (int b = 0; b < size.rows; ++b)
                    ASSERT_TRUE(
                        SameBits(PlaneDensity(q.n, q.l, q.m, -a, -b, pixelsPerUnit),
                                 quarter.Density(static_cast<std::size_t>(a) * size.rows + b)))
                        << Name(q) << " " << size.columns << "x" << size.rows << " at " << a << ","
                        << b;
        }
    }
}

TEST(SearchMaxima, BatchSearchesMatchTheOnePointSearch) {
    for (const QuantumCase& q : States) {
        // The last range has no length, so the search is also tried where start and end coincide.
        for (const RadialRange range : {DotRadialRange(q.n, 400), ColoredRadialRange(q.l),
                                        SurfaceRadialRange(q.l, 3), RadialRange{0.0, 0.0}}) {
            // To agree to the last bit, the batch search has to arrive at the same largest sample,
            // so the step of 0.01 here belongs to the expected result.
            const double expected = SearchMaximum(range.start, range.end, 0.01, [&](double r) {
                const double radial = RadialFunction(q.n, q.l, r);
                return radial * radial;
            });
            EXPECT_TRUE(SameBits(expected, RadialSquaredMaximum(q.n, q.l, range)))
                << Name(q) << " from " << range.start << " to " << range.end;
        }
        // The range runs past pi to 3.5. There the cosine rises again, so angles near the lower
        // pole are sampled a second time at slightly different places.
        const double angular = SearchMaximum(0.0, 3.5, 0.03, [&](double theta) {
            const double value = AngularFunction(q.l, q.m, std::cos(theta));
            return value * value;
        });
        EXPECT_TRUE(SameBits(angular, AngularSquaredMaximum(q.l, q.m))) << Name(q);
        double spherical = 0;
        // The degrees from 181 on mirror the first half only up to rounding. Because the result is
        // compared bit for bit, the loop must not be cut to 180.
        for (int i = 0; i <= 360; ++i) {
            const double value = AngularFunction(q.l, q.m, std::cos(i * std::numbers::pi / 180));
            spherical = std::max(spherical, value * value);
        }
        EXPECT_TRUE(SameBits(spherical, SphericalSquaredMaximum(q.l, q.m))) << Name(q);
    }
}

TEST(PseudoRandomSkip, LandsWhereSingleDrawsDo) {
    // A jump of 0 must leave the state as seeded. The other counts are small enough to be checked
    // by drawing one at a time.
    for (const std::uint64_t draws : {0ULL, 1ULL, 2ULL, 3ULL, 7ULL, 1000ULL, 65537ULL}) {
        PseudoRandom stepped(12345);
        for (std::uint64_t i = 0; i < draws; ++i)
            stepped.Next();
        PseudoRandom jumped(12345);
        jumped.Skip(draws);
        EXPECT_EQ(jumped.State(), stepped.State()) << draws << " draws";
    }
}

TEST(PseudoRandomSkip, FullPeriodAndSumsOfJumps) {
    // An increment that is odd and a multiplier of the form 4k + 1 give the full period 2^32.
    PseudoRandom period(99);
    // The state starts out as the seed, so a jump over one whole period has to bring back 99.
    // Drawing 2^32 numbers singly would take far longer.
    period.Skip(1ULL << 32);
    EXPECT_EQ(period.State(), 99u);
    PseudoRandom twice(5);
    // The parentheses matter, since + binds tighter than << and the shift would otherwise be by
    // 43.
    twice.Skip((1ULL << 40) + 3);
    twice.Skip(1ULL << 33);
    PseudoRandom once(5);
    // The jump 2^40 is 256 periods and 2^33 is 2, so neither moves the state and only the 3
    // counts.
    once.Skip((1ULL << 40) + (1ULL << 33) + 3);
    EXPECT_EQ(twice.State(), once.State());
    // 2^40 + 2^33 + 3 draws are 3 draws on from the start, modulo the period.
    PseudoRandom three(5);
    three.Skip(3);
    // This ties the huge jumps to a jump of 3, a count that the test above compares with single
    // draws.
    EXPECT_EQ(once.State(), three.State());
}

} // namespace
