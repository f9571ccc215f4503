// Tests of the formula table against the physics: normalisation, the program's
// own wave-function factors and a textbook table.
#include "lumora/core/Formeln.h"
#include "lumora/formulas/FormulaTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <tuple>

using namespace lumora;

namespace {

constexpr double kPi = std::numbers::pi;

double Polynomial(const std::array<int, 4>& c, double x) {
    return c[0] + x * (c[1] + x * (c[2] + x * c[3]));
}

// The table's factor in r with its normalisation, r and a0 in the same length
// unit.
double TableRadial(const FormulaEntry& e, double r, double a0) {
    const double rho = r / a0;
    return FormulaNormalisation(e) * std::pow(a0, e.a0PowerTimesTwo / 2.0) *
           Polynomial(e.radial, rho) * std::exp(-rho / e.expDenominator);
}

double TableAngular(const FormulaEntry& e, double theta) {
    return std::pow(std::sin(theta), e.sinPower) * Polynomial(e.cosPoly, std::cos(theta));
}

// psi at (r, theta, phi = 0); the factor exp(i m phi) has modulus 1.
double TablePsi(const FormulaEntry& e, double r, double theta, double a0) {
    return TableRadial(e, r, a0) * TableAngular(e, theta);
}

// Composite Simpson rule on [a, b] with an even number of intervals.
double Simpson(const std::function<double(double)>& f, double a, double b, int intervals) {
    const double h = (b - a) / intervals;
    double sum = f(a) + f(b);
    for (int i = 1; i < intervals; ++i)
        sum += (i % 2 ? 4.0 : 2.0) * f(a + i * h);
    return sum * h / 3.0;
}

std::string EntryName(const testing::TestParamInfo<FormulaEntry>& info) {
    return FormulaResourceName(info.param);
}

class FormulaEntryTest : public testing::TestWithParam<FormulaEntry> {};

// The integral of |psi|^2 over all space is 1. A length unit other than 1 also
// checks the power of a0: only a0^(-3/2) makes the integral independent of the
// unit.
TEST_P(FormulaEntryTest, IsNormalisedOverAllSpace) {
    const FormulaEntry& e = GetParam();
    constexpr double kTolerance = 1e-9;
    for (const double a0 : {1.0, 0.529}) {
        // dV = r^2 dr sin(theta) dtheta dphi; the phi integral of |exp(i m phi)|^2
        // is 2 pi.
        const double radial =
            Simpson([&](double r) { return std::pow(TableRadial(e, r, a0) * r, 2); }, 0.0,
                    60.0 * e.n * a0, 20000);
        const double angular = Simpson(
            [&](double theta) { return std::pow(TableAngular(e, theta), 2) * std::sin(theta); },
            0.0, kPi, 2000);
        EXPECT_NEAR(radial * angular * 2.0 * kPi, 1.0, kTolerance) << "a0 = " << a0;
    }
}

// Radial times angular part of the table is a constant multiple of the
// program's unnormalised RadialFunction x AngularFunction; the constant's sign
// is the Condon-Shortley phase (-1)^m for m > 0 and + otherwise, since both
// program factors are positive near r = 0 and theta = 0.
TEST_P(FormulaEntryTest, IsProportionalToTheProgramsWaveFunction) {
    const FormulaEntry& e = GetParam();
    constexpr double kRelativeTolerance = 1e-10;
    double ratio = 0.0;
    int samples = 0;
    for (const double rho : {0.3, 1.1, 2.7, 5.9, 11.3, 23.0})
        for (const double theta : {0.2, 0.9, 1.4, 2.1, 2.9}) {
            const double reference =
                RadialFunction(e.n, e.l, rho) * AngularFunction(e.l, e.m, std::cos(theta));
            if (std::fabs(reference) < 1e-6) continue;
            const double q = TablePsi(e, rho, theta, 1.0) / reference;
            if (samples++ == 0) ratio = q;
            EXPECT_NEAR(q / ratio, 1.0, kRelativeTolerance) << "rho " << rho << " theta " << theta;
        }
    ASSERT_GE(samples, 10);
    const double expectedSign = e.m > 0 && e.m % 2 ? -1.0 : 1.0;
    EXPECT_EQ(std::copysign(1.0, ratio), expectedSign);
}

INSTANTIATE_TEST_SUITE_P(AllStates, FormulaEntryTest, testing::ValuesIn(kFormulaTable), EntryName);

TEST(FormulaTable, HoldsEveryStateUpToNFourOnce) {
    std::set<std::tuple<int, int, int>> states;
    for (const FormulaEntry& e : kFormulaTable)
        states.insert({e.n, e.l, e.m});
    std::set<std::tuple<int, int, int>> expected;
    for (int n = 1; n <= 4; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m)
                expected.insert({n, l, m});
    EXPECT_EQ(states, expected);
    EXPECT_EQ(states.size(), kFormulaTable.size());
}

// Products R_nl(r) Y_lm(theta, 0) from Griffiths, Introduction to Quantum
// Mechanics (2nd ed.), Table 4.7 (radial functions, a = a0 = 1) and Table 4.3
// (spherical harmonics).
TEST(FormulaTable, MatchesGriffithsTables) {
    struct Case {
        int n, l, m;
        std::function<double(double, double)> psi;
    };
    const Case cases[] = {
        {1, 0, 0, [](double r, double) { return std::exp(-r) / std::sqrt(kPi); }},
        {2, 1, 1,
         [](double r, double t) {
             return r * std::exp(-r / 2) / std::sqrt(24.0) * -std::sqrt(3 / (8 * kPi)) *
                    std::sin(t);
         }},
        {3, 0, 0,
         [](double r, double) {
             return 2 / std::sqrt(27.0) * (1 - 2 * r / 3 + 2 * r * r / 27) * std::exp(-r / 3) /
                    std::sqrt(4 * kPi);
         }},
        {3, 2, -1,
         [](double r, double t) {
             return 4 / (81 * std::sqrt(30.0)) * r * r * std::exp(-r / 3) *
                    std::sqrt(15 / (8 * kPi)) * std::sin(t) * std::cos(t);
         }},
        {4, 1, 0,
         [](double r, double t) {
             return std::sqrt(5.0) / (16 * std::sqrt(3.0)) * (1 - r / 4 + r * r / 80) * r *
                    std::exp(-r / 4) * std::sqrt(3 / (4 * kPi)) * std::cos(t);
         }},
        {4, 2, 0,
         [](double r, double t) {
             return 1 / (64 * std::sqrt(5.0)) * (1 - r / 12) * r * r * std::exp(-r / 4) *
                    std::sqrt(5 / (16 * kPi)) * (3 * std::cos(t) * std::cos(t) - 1);
         }},
        {4, 3, 3,
         [](double r, double t) {
             return 1 / (768 * std::sqrt(35.0)) * r * r * r * std::exp(-r / 4) *
                    -std::sqrt(35 / (64 * kPi)) * std::pow(std::sin(t), 3);
         }},
    };
    constexpr double kRelativeTolerance = 1e-12;
    for (const Case& c : cases) {
        const FormulaEntry* entry = nullptr;
        for (const FormulaEntry& e : kFormulaTable)
            if (e.n == c.n && e.l == c.l && e.m == c.m) entry = &e;
        ASSERT_NE(entry, nullptr);
        for (const double r : {0.5, 2.0, 7.5})
            for (const double theta : {0.4, 1.3, 2.5}) {
                const double expected = c.psi(r, theta);
                EXPECT_NEAR(TablePsi(*entry, r, theta, 1.0), expected,
                            kRelativeTolerance * std::fabs(expected))
                    << FormulaResourceName(*entry) << " r " << r << " theta " << theta;
            }
    }
}

} // namespace
