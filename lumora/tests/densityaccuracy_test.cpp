// Tests that |psi|^2 over the plane stays within a relative 1e-12 of a long-double evaluation of
// the textbook recurrences, one point at a time and a column at a time.
#include "lumora/core/Formeln.h"
#include "lumora/core/PictureRules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

using namespace lumora;

namespace {

// The density in long double with the divisions of the recurrences as they are written, the
// cosine as |dy| / sqrt(dx^2 + dy^2) and the sine as |dx| / sqrt(dx^2 + dy^2). rScale and tScale
// stretch r and dx/dy, to measure how strongly the value reacts to them.
long double Reference(int n, int l, int m, int dx, int dy, double pixelsPerUnit,
                      long double rScale = 1, long double tScale = 1) {
    const long double root =
        std::sqrt(static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy);
    const long double r = root / pixelsPerUnit * rScale;
    const long double x = 2 * r / n;
    const long double order = 2.0L * l + 1;
    long double l0 = 1, l1 = order + 1 - x;
    const int k = n - l - 1;
    long double poly = k == 0 ? 1 : l1;
    for (int j = 1; j <= k - 1; ++j) {
        const long double next = ((2.0L * j + order + 1 - x) * l1 - (order + j) * l0) / (j + 1);
        l0 = l1;
        l1 = next;
        poly = l1;
    }
    const long double radial = std::pow(r, static_cast<long double>(l)) * std::exp(-r / n) * poly;
    long double cosine, sine;
    if (dy == 0) {
        // The centre row and the centre take the angle pi/2 as a double.
        cosine = std::cos(static_cast<long double>(std::numbers::pi / 2));
        sine = std::sqrt(1 - cosine * cosine);
    } else {
        const long double t = static_cast<long double>(dx) / dy * tScale;
        cosine = 1 / std::sqrt(1 + t * t);
        sine = std::fabs(t) * cosine;
    }
    const int a = std::abs(m);
    long double pPrev = 0, pCur = std::pow(sine, static_cast<long double>(a));
    for (int step = a; step < l; ++step) {
        const long double next =
            ((2.0L * step + 1) * cosine * pCur - (step + a) * pPrev) / (step - a + 1);
        pPrev = pCur;
        pCur = next;
    }
    return radial * radial * pCur * pCur;
}

// How many times the relative change of r or of dx/dy the density changes by. Both are rounded
// before any formula can start, so near a node the last bit of r or of the ratio alone moves the
// value by kappa * 1e-16, however the rest is computed.
long double Condition(int n, int l, int m, int dx, int dy, double pixelsPerUnit,
                      long double value) {
    constexpr long double h = 1e-7L;
    const auto change = [&](long double rScale, long double tScale) {
        return std::fabs(Reference(n, l, m, dx, dy, pixelsPerUnit, 1 + rScale, 1 + tScale) -
                         Reference(n, l, m, dx, dy, pixelsPerUnit, 1 - rScale, 1 - tScale));
    };
    return (change(h, 0) + change(0, h)) / (2 * h * std::fabs(value));
}

struct State {
    int n, l, m;
};

// l = n - 1 at every size, m = 0 and m = +-l, large n, and states between.
const State States[] = {{1, 0, 0},     {2, 1, 1},   {3, 1, 0},    {3, 2, 2},   {5, 4, 3},
                        {5, 4, -4},    {10, 9, 0},  {10, 9, 9},   {20, 0, 0},  {20, 13, 0},
                        {20, 13, -13}, {20, 19, 0}, {20, 19, 19}, {20, 19, -7}};

std::string Name(const State& s) {
    return "n=" + std::to_string(s.n) + " l=" + std::to_string(s.l) + " m=" + std::to_string(s.m);
}

constexpr int Reach = 660;

// A quarter of a large dot picture and more: both axes, the points next to them and to the
// centre, the diagonals, and a coarse grid on every side.
std::vector<int> Offsets() {
    std::vector<int> offsets = {0, 1, -1, 2, -2, 3, -3, 5, -7, 11};
    for (int d = 19; d <= 640; d += 23) {
        offsets.push_back(d);
        offsets.push_back(-d - 4);
    }
    return offsets;
}

TEST(PlaneDensityAccuracy, WithinRelative1e12OfLongDouble) {
    const std::vector<int> offsets = Offsets();
    for (const State& s : States) {
        // The dot picture's scale: the state's outermost shell near the picture's edge.
        const double rEnd = std::min((s.n + 2) * (s.n + 2) + 1, 400);
        const double pixelsPerUnit = 634.0 / rEnd * 1.3;
        int nearNodes = 0;
        for (const int dx : offsets) {
            // The whole column from top to bottom, as the pictures evaluate it.
            std::vector<double> column(2 * Reach + 1);
            PlaneDensities(s.n, s.l, s.m, PlaneRun{dx, -Reach, 0, 1, 2 * Reach + 1}, pixelsPerUnit,
                           column.data());
            for (const int dy : offsets) {
                const double value = PlaneDensity(s.n, s.l, s.m, dx, dy, pixelsPerUnit);
                ASSERT_EQ(std::bit_cast<std::uint64_t>(value),
                          std::bit_cast<std::uint64_t>(column[dy + Reach]))
                    << Name(s) << " at " << dx << "," << dy;
                const long double expected = Reference(s.n, s.l, s.m, dx, dy, pixelsPerUnit);
                if (expected == 0) {
                    // The nucleus for l > 0, the vertical axis for m != 0.
                    EXPECT_EQ(value, 0.0) << Name(s) << " at " << dx << "," << dy;
                    continue;
                }
                const long double kappa = Condition(s.n, s.l, s.m, dx, dy, pixelsPerUnit, expected);
                // Away from the nodes 1e-12; at a node the rounding of r and dx/dy allows
                // more, as much as it would to any double evaluation.
                long double bound = 1e-12L;
                if (kappa > 100) {
                    bound = kappa * 2e-14L;
                    ++nearNodes;
                }
                EXPECT_LE(std::fabs((value - expected) / expected), bound)
                    << Name(s) << " at " << dx << "," << dy << ", condition " << kappa;
            }
        }
        // The allowance must stay the exception, or the bound would say nothing.
        EXPECT_LT(nearNodes, static_cast<int>(offsets.size() * offsets.size() / 4)) << Name(s);
    }
}

TEST(PlaneDensityAccuracy, AxesKeepTheirAngles) {
    // The centre row and the centre take cos(pi/2) as before, the vertical axis exactly 1.
    for (const int dx : {0, 1, -1, 7, -640})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(PlaneCosine(dx, 0)),
                  std::bit_cast<std::uint64_t>(std::cos(std::numbers::pi / 2)))
            << dx;
    for (const int dy : {1, -1, 5, -659})
        EXPECT_EQ(PlaneCosine(0, dy), 1.0) << dy;
    // A 3-4-5 point: the cosine is 4/5 to the last bit or one off.
    EXPECT_NEAR(PlaneCosine(3, -4), 0.8, 1.2e-16);
    EXPECT_NEAR(PlaneCosine(-4, 3), 0.6, 1.2e-16);
}

} // namespace
