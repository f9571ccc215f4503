// Tests of the wave-function factors against closed textbook forms and orthogonality.
#include "lumora/core/Formeln.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace lumora;

namespace {

// Relative agreement of two double evaluations of the same polynomial expression.
constexpr double RelTolerance = 1e-11;
// Agreement with a textbook shape after dividing out one constant, relative to the shape's size.
constexpr double ShapeTolerance = 1e-9;
// Cosine of the angle between two orthogonal functions after Simpson integration on the grids
// below; a wrong recurrence coefficient gives cosines of order 0.1.
constexpr double OrthogonalityTolerance = 1e-6;

struct PowerCase {
    double x;
    double y;
    double expected;
};

TEST(Power, WholeAndFractionalExponents) {
    const PowerCase cases[] = {
        {2, 10, 1024},
        {2, -2, 0.25},
        {-3, 3, -27},
        {0, 0, 1},
        {0, 0.5, 0},
        {-8, 1.0 / 3, 0},
        {4, 0.5, 2},
        {0, -3, 0},
        {-2, 0, 1},
        {-2, -3, -0.125},
        {1.5, 1e30, std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Power(c.x, c.y), c.expected) << "Power(" << c.x << ", " << c.y << ")";
    }
}

// Hydrogen radial functions R_nl(r) with Z = 1 and r in Bohr radii, without their
// normalisation constants (any textbook table, e.g. Griffiths, Introduction to Quantum
// Mechanics, table 4.7).
struct TextbookRadial {
    int n;
    int l;
    std::function<double(double)> shape;
};

std::vector<TextbookRadial> TextbookRadialTable() {
    return {
        {1, 0, [](double r) { return std::exp(-r); }},
        {2, 0, [](double r) { return (2 - r) * std::exp(-r / 2); }},
        {2, 1, [](double r) { return r * std::exp(-r / 2); }},
        {3, 0, [](double r) { return (27 - 18 * r + 2 * r * r) * std::exp(-r / 3); }},
        {3, 1, [](double r) { return r * (6 - r) * std::exp(-r / 3); }},
        {3, 2, [](double r) { return r * r * std::exp(-r / 3); }},
        {4, 0,
         [](double r) { return (192 - 144 * r + 24 * r * r - r * r * r) * std::exp(-r / 4); }},
        {4, 1, [](double r) { return r * (80 - 20 * r + r * r) * std::exp(-r / 4); }},
        {4, 2, [](double r) { return r * r * (12 - r) * std::exp(-r / 4); }},
        {4, 3, [](double r) { return r * r * r * std::exp(-r / 4); }},
    };
}

TEST(RadialFunction, ProportionalToTextbookFunctionsUpToN4) {
    const double radii[] = {0.0, 0.1, 0.7, 1.3, 2.9, 5.5, 9.0, 17.0, 31.0};
    for (const auto& t : TextbookRadialTable()) {
        // One constant per (n, l): the unnormalised routine may differ only by a factor.
        const double refRadius = 0.37;
        const double factor = RadialFunction(t.n, t.l, refRadius) / t.shape(refRadius);
        ASSERT_TRUE(std::isfinite(factor) && factor != 0.0) << "n=" << t.n << " l=" << t.l;
        for (double r : radii) {
            const double expected = factor * t.shape(r);
            const double scale = std::fabs(factor) * std::max(1.0, std::fabs(t.shape(r)));
            EXPECT_NEAR(RadialFunction(t.n, t.l, r), expected, ShapeTolerance * scale)
                << "n=" << t.n << " l=" << t.l << " r=" << r;
        }
    }
}

TEST(RadialFunction, ExactFormsOfTheLowStates) {
    // r^l exp(-r/n) L(n-l-1, 2l+1; 2r/n) with the standard (unscaled) Laguerre polynomials.
    for (double r : {0.0, 0.5, 2.0, 7.25}) {
        EXPECT_NEAR(RadialFunction(1, 0, r), std::exp(-r), RelTolerance);
        EXPECT_NEAR(RadialFunction(2, 0, r), (2 - r) * std::exp(-r / 2), RelTolerance);
        EXPECT_NEAR(RadialFunction(2, 1, r), r * std::exp(-r / 2), RelTolerance);
        const double x = 2 * r / 3;
        EXPECT_NEAR(RadialFunction(3, 0, r), std::exp(-r / 3) * (x * x - 6 * x + 6) / 2,
                    RelTolerance * 10);
    }
    EXPECT_DOUBLE_EQ(RadialFunction(1, 0, 0.0), 1.0);
}

TEST(RadialFunction, VanishesAtTheNucleusForEveryPositiveL) {
    for (int n = 2; n <= 20; ++n) {
        for (int l = 1; l < n; ++l) {
            EXPECT_EQ(RadialFunction(n, l, 0.0), 0.0) << "n=" << n << " l=" << l;
        }
    }
}

// Samples of f at the Simpson nodes of [0, length] with `steps` (even) intervals, each already
// multiplied by its Simpson weight, so that a dot product with plain samples is the integral.
std::vector<double> WeightedSamples(const std::function<double(double)>& f, double length,
                                    int steps) {
    const double h = length / steps;
    std::vector<double> samples(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double weight = (i == 0 || i == steps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        samples[i] = f(i * h) * weight * h / 3.0;
    }
    return samples;
}

std::vector<double> Samples(const std::function<double(double)>& f, double length, int steps) {
    std::vector<double> samples(steps + 1);
    for (int i = 0; i <= steps; ++i)
        samples[i] = f(i * length / steps);
    return samples;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

// Cosine of the angle between the functions i and j in the weighted inner product.
double Cosine(const std::vector<std::vector<double>>& weighted,
              const std::vector<std::vector<double>>& plain, std::size_t i, std::size_t j) {
    return Dot(weighted[i], plain[j]) /
           std::sqrt(Dot(weighted[i], plain[i]) * Dot(weighted[j], plain[j]));
}

TEST(RadialFunction, OrthogonalForEqualLUpToN10) {
    // Radial functions of one l are orthogonal with the weight r^2; an independent check of the
    // Laguerre recurrence for degrees beyond any textbook table.
    const double rMax = 400.0;
    const int steps = 20000;
    for (int l = 0; l <= 8; ++l) {
        std::vector<std::vector<double>> weighted, plain;
        for (int n = l + 1; n <= 10; ++n) {
            weighted.push_back(WeightedSamples(
                [&](double r) { return RadialFunction(n, l, r) * r * r; }, rMax, steps));
            plain.push_back(
                Samples([&](double r) { return RadialFunction(n, l, r); }, rMax, steps));
        }
        for (std::size_t i = 0; i < plain.size(); ++i) {
            for (std::size_t j = i + 1; j < plain.size(); ++j) {
                EXPECT_NEAR(Cosine(weighted, plain, i, j), 0.0, OrthogonalityTolerance)
                    << "l=" << l << " n=" << l + 1 + i << "," << l + 1 + j;
            }
        }
    }
}

// Associated Legendre functions P_l^a(x) divided by (2a-1)!!, without the Condon-Shortley sign
// (Abramowitz and Stegun, table 8.6 / any table of P_l^m), s = sqrt(1 - x^2).
struct TextbookLegendre {
    int l;
    int a;
    std::function<double(double, double)> value;
};

TEST(AngularFunction, EqualsTheScaledAssociatedLegendreFunctions) {
    const std::vector<TextbookLegendre> table = {
        {0, 0, [](double, double) { return 1.0; }},
        {1, 0, [](double x, double) { return x; }},
        {1, 1, [](double, double s) { return s; }},
        {2, 0, [](double x, double) { return (3 * x * x - 1) / 2; }},
        {2, 1, [](double x, double s) { return 3 * x * s; }},
        {2, 2, [](double, double s) { return s * s; }},
        {3, 0, [](double x, double) { return (5 * x * x * x - 3 * x) / 2; }},
        {3, 1, [](double x, double s) { return 1.5 * (5 * x * x - 1) * s; }},
        {3, 2, [](double x, double s) { return 5 * x * s * s; }},
        {3, 3, [](double, double s) { return s * s * s; }},
        {4, 0, [](double x, double) { return (35 * std::pow(x, 4) - 30 * x * x + 3) / 8; }},
        {4, 1, [](double x, double s) { return 2.5 * (7 * x * x * x - 3 * x) * s; }},
        {4, 2, [](double x, double s) { return 2.5 * (7 * x * x - 1) * s * s; }},
        {4, 3, [](double x, double s) { return 7 * x * s * s * s; }},
        {4, 4, [](double, double s) { return std::pow(s, 4); }},
    };
    for (const auto& t : table) {
        for (double x : {-1.0, -0.83, -0.3, 0.0, 0.21, 0.5, 0.97, 1.0}) {
            const double s = std::sqrt(1 - x * x);
            const double expected = t.value(x, s);
            EXPECT_NEAR(AngularFunction(t.l, t.a, x), expected, RelTolerance * 10)
                << "l=" << t.l << " m=" << t.a << " x=" << x;
            EXPECT_NEAR(AngularFunction(t.l, -t.a, x), expected, RelTolerance * 10)
                << "l=" << t.l << " m=" << -t.a << " x=" << x;
        }
    }
}

TEST(AngularFunction, ZeroAtThePolesForEveryNonzeroM) {
    for (int l = 1; l <= 19; ++l) {
        for (int m = 1; m <= l; ++m) {
            EXPECT_EQ(AngularFunction(l, m, 1.0), 0.0) << "l=" << l << " m=" << m;
            EXPECT_EQ(AngularFunction(l, -m, -1.0), 0.0) << "l=" << l << " m=" << -m;
        }
    }
}

TEST(AngularFunction, OrthogonalForEqualMUpToL12) {
    // Legendre functions of one order are orthogonal on -1..1; integrated over theta in 0..pi
    // with x = cos(theta), so the weight becomes sin(theta).
    const double pi = std::acos(-1.0);
    const int steps = 4000;
    for (int a = 0; a <= 6; ++a) {
        std::vector<std::vector<double>> weighted, plain;
        for (int l = a; l <= 12; ++l) {
            weighted.push_back(WeightedSamples(
                [&](double t) { return AngularFunction(l, a, std::cos(t)) * std::sin(t); }, pi,
                steps));
            plain.push_back(
                Samples([&](double t) { return AngularFunction(l, a, std::cos(t)); }, pi, steps));
        }
        for (std::size_t i = 0; i < plain.size(); ++i) {
            for (std::size_t j = i + 1; j < plain.size(); ++j) {
                EXPECT_NEAR(Cosine(weighted, plain, i, j), 0.0, OrthogonalityTolerance)
                    << "m=" << a << " l=" << a + i << "," << a + j;
            }
        }
    }
}

TEST(Formeln, FiniteForUnvalidatedInput) {
    // Half-typed quantum numbers and radii outside every picture reach the routines.
    const int ns[] = {INT_MIN, -3, 0, 1, 2, 20, 21};
    const int ls[] = {INT_MIN, -5, -1, 0, 1, 5, 19, 40, 300, INT_MAX};
    const double radii[] = {0.0, 1e-170, 0.5,  400.0,
                            1e5, 1e20,   -3.0, std::numeric_limits<double>::quiet_NaN()};
    for (int n : ns) {
        for (int l : ls) {
            for (double r : radii) {
                EXPECT_TRUE(std::isfinite(RadialFunction(n, l, r)))
                    << "n=" << n << " l=" << l << " r=" << r;
            }
        }
    }
    const int ms[] = {INT_MIN, -40, -3, 0, 2, 40, INT_MAX};
    const int angularLs[] = {-5, 0, 3, 19, 300};
    const double xs[] = {-1.0, 0.3, 1.0, 2.0, -1e200, std::numeric_limits<double>::quiet_NaN()};
    for (int l : angularLs) {
        for (int m : ms) {
            for (double x : xs) {
                EXPECT_TRUE(std::isfinite(AngularFunction(l, m, x)))
                    << "l=" << l << " m=" << m << " x=" << x;
            }
        }
    }
}

TEST(Formeln, InvalidStatesGiveSoundValues) {
    EXPECT_EQ(RadialFunction(0, 0, 1.0), 0.0);
    EXPECT_EQ(RadialFunction(3, -1, 1.0), 0.0);
    // l > n-1 keeps the power and decay with the polynomial taken as 1.
    EXPECT_NEAR(RadialFunction(1, 2, 2.0), 4.0 * std::exp(-2.0), RelTolerance);
    // |m| > l: the start value sqrt(1-x^2)^|m|, no recurrence step.
    EXPECT_NEAR(AngularFunction(1, 3, 0.6), std::pow(0.8, 3), RelTolerance);
    // Far outside every picture the exponential wins: 0 rather than inf * 0.
    EXPECT_EQ(RadialFunction(20, 19, 1e20), 0.0);
}

} // namespace
