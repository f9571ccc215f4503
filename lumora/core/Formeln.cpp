// Formeln: the unnormalised radial and angular factors of the hydrogen-like eigenfunctions.
#include "lumora/core/Formeln.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace lumora {

namespace {

// Inputs no picture would ever pass (a half-typed quantum number, a radius far outside every
// window) may overflow on the way; the callers get a finite value all the same.
[[gnu::always_inline]] inline double Finite(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value))
        return value < 0 ? std::numeric_limits<double>::lowest()
                         : std::numeric_limits<double>::max();
    return value;
}

// 1/j for the whole numbers the recurrences divide by, so that a step multiplies instead of
// dividing. Quotients are rounded alike at compile time and at run time, so a j beyond the table
// gets the same bits.
constexpr int ReciprocalCount = 128;
constexpr std::array<double, ReciprocalCount> Reciprocals = [] {
    std::array<double, ReciprocalCount> table{};
    for (int j = 1; j < ReciprocalCount; ++j)
        table[j] = 1.0 / j;
    return table;
}();

[[gnu::always_inline]] inline double Reciprocal(int j) {
    return j < ReciprocalCount ? Reciprocals[j] : 1.0 / j;
}

// One step of the Laguerre recurrence, L(j+1) = ((A - x) L(j) - B L(j-1)) / (j + 1), as
// L(j+1) = (A/(j+1) - x/(j+1)) L(j) - B/(j+1) L(j-1): the dependent chain is a multiply and a
// subtraction. The one-point and many-point functions take the same three numbers.
struct LaguerreStep {
    double a, b, c;
};
[[gnu::always_inline]] inline LaguerreStep LaguerreCoefficients(int j, double order) {
    const double c = Reciprocal(j + 1);
    return {(2.0 * j + order + 1.0) * c, (order + j) * c, c};
}

// One step of the Legendre recurrence, P(k+1) = ((2k+1) x P(k) - (k+|m|) P(k-1)) / (k-|m|+1),
// with the division taken into the two coefficients: the dependent chain is a multiply and a
// subtraction.
struct LegendreStep {
    double alpha, beta;
};
[[gnu::always_inline]] inline LegendreStep LegendreCoefficients(int k, int a) {
    const double c = Reciprocal(k - a + 1);
    return {(2.0 * k + 1.0) * c, (static_cast<double>(k) + a) * c};
}

// Points evaluated side by side: a few vector registers' worth, so that the independent
// recurrences of neighbouring points overlap.
constexpr int Block = 16;

// out[i] = base[i]^k for a whole k >= 0 by the square-and-multiply steps of Power; base is used up.
[[gnu::always_inline]] inline void WholePowers(double* base, double* out, std::uint64_t k) {
    for (int i = 0; i < Block; ++i)
        out[i] = 1.0;
    for (; k > 0; k >>= 1) {
        if (k & 1u)
            for (int i = 0; i < Block; ++i)
                out[i] *= base[i];
        for (int i = 0; i < Block; ++i)
            base[i] *= base[i];
    }
}

// The whole exponent Power works with for a whole y (saturating beyond 64 bits).
[[gnu::always_inline]] inline std::uint64_t WholeExponent(double y) {
    const double magnitude = std::fabs(y);
    return magnitude >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(magnitude);
}

} // namespace

double Power(double x, double y) {
    if (std::trunc(y) == y) {
        // Whole exponent: square-and-multiply. Exponents beyond 64 bits cannot be whole numbers
        // of any practical size; they saturate instead of overflowing the counter.
        std::uint64_t k = WholeExponent(y);
        double result = 1.0;
        while (k > 0) {
            if (k & 1u) result *= x;
            x *= x;
            k >>= 1;
        }
        if (y < 0 && result != 0.0) result = 1.0 / result;
        return result;
    }
    if (!(x > 0.0)) return 0.0;
    return std::exp(y * std::log(x));
}

double RadialFunction(int n, int l, double rho) {
    // No state has n < 1 or l < 0; their density is 0.
    if (n < 1 || l < 0) return 0.0;
    const int k = n - l - 1;
    const double inverseN = Reciprocal(n);
    const double x = rho * (2.0 * inverseN);
    const double order = 2.0 * l + 1.0;
    double l0 = 1.0;
    double l1 = order + 1.0 - x;
    double poly = 1.0;
    if (k == 1) {
        poly = l1;
    } else if (k > 1) {
        for (int j = 1; j <= k - 1; ++j) {
            const LaguerreStep step = LaguerreCoefficients(j, order);
            const double next = (step.a - x * step.c) * l1 - step.b * l0;
            l0 = l1;
            l1 = next;
        }
        poly = l1;
    }
    return Finite(Power(rho, l) * std::exp(-rho * inverseN) * poly);
}

double AngularFunction(int l, int m, double x) {
    return AngularFunction(l, m, x, 1.0 - x * x);
}

double AngularFunction(int l, int m, double x, double sineSquared) {
    const double a = std::fabs(static_cast<double>(m));
    const double s = sineSquared;
    double pPrev = 0.0;
    double pCur = Power(s > 0.0 ? std::sqrt(s) : 0.0, a);
    // |m| > l: no step, the start value stands (also keeps the counter inside the int range).
    const int first = a < l ? static_cast<int>(a) : l;
    for (int k = first; k < l; ++k) {
        const LegendreStep step = LegendreCoefficients(k, first);
        const double pNext = step.alpha * x * pCur - step.beta * pPrev;
        pPrev = pCur;
        pCur = pNext;
    }
    return Finite(pCur);
}

namespace {

// The many-point bodies, written once and built for two instruction sets below.
[[gnu::always_inline]] inline void RadialRuns(int n, int l, const double* rho, double* out,
                                              int count) {
    if (n < 1 || l < 0) {
        std::fill(out, out + std::max(count, 0), 0.0);
        return;
    }
    const int k = n - l - 1;
    const double order = 2.0 * l + 1.0;
    const double inverseN = Reciprocal(n);
    const double twoOverN = 2.0 * inverseN;
    const std::uint64_t powerExponent = WholeExponent(l);
    for (int start = 0; start < count; start += Block) {
        const int points = std::min(Block, count - start);
        // Unused lanes of the last block compute on 0 and are not stored.
        double r[Block], x[Block], l0[Block], l1[Block], decay[Block], power[Block];
        for (int i = 0; i < Block; ++i)
            r[i] = i < points ? rho[start + i] : 0.0;
        for (int i = 0; i < Block; ++i)
            decay[i] = i < points ? std::exp(-r[i] * inverseN) : 0.0;
        for (int i = 0; i < Block; ++i) {
            x[i] = r[i] * twoOverN;
            l0[i] = 1.0;
            l1[i] = order + 1.0 - x[i];
        }
        if (k > 1) {
            for (int j = 1; j <= k - 1; ++j) {
                const LaguerreStep step = LaguerreCoefficients(j, order);
                for (int i = 0; i < Block; ++i) {
                    const double next = (step.a - x[i] * step.c) * l1[i] - step.b * l0[i];
                    l0[i] = l1[i];
                    l1[i] = next;
                }
            }
        } else if (k < 1) {
            std::fill(l1, l1 + Block, 1.0);
        }
        WholePowers(r, power, powerExponent);
        for (int i = 0; i < points; ++i)
            out[start + i] = Finite(power[i] * decay[i] * l1[i]);
    }
}

// sineSquared may be null: then 1 - x^2.
[[gnu::always_inline]] inline void AngularRuns(int l, int m, const double* x,
                                               const double* sineSquared, double* out, int count) {
    const double a = std::fabs(static_cast<double>(m));
    const std::uint64_t startExponent = WholeExponent(a);
    const int first = a < l ? static_cast<int>(a) : l;
    for (int start = 0; start < count; start += Block) {
        const int points = std::min(Block, count - start);
        double xs[Block], root[Block], pPrev[Block], pCur[Block];
        for (int i = 0; i < Block; ++i)
            xs[i] = i < points ? x[start + i] : 0.0;
        if (sineSquared)
            for (int i = 0; i < Block; ++i)
                root[i] = i < points ? sineSquared[start + i] : 0.0;
        else
            for (int i = 0; i < Block; ++i)
                root[i] = 1.0 - xs[i] * xs[i];
        for (int i = 0; i < Block; ++i) {
            root[i] = root[i] > 0.0 ? std::sqrt(root[i]) : 0.0;
            pPrev[i] = 0.0;
        }
        WholePowers(root, pCur, startExponent);
        for (int k = first; k < l; ++k) {
            const LegendreStep step = LegendreCoefficients(k, first);
            for (int i = 0; i < Block; ++i) {
                const double next = step.alpha * xs[i] * pCur[i] - step.beta * pPrev[i];
                pPrev[i] = pCur[i];
                pCur[i] = next;
            }
        }
        for (int i = 0; i < points; ++i)
            out[start + i] = Finite(pCur[i]);
    }
}

void RadialBaseline(int n, int l, const double* rho, double* out, int count) {
    RadialRuns(n, l, rho, out, count);
}

void AngularBaseline(int l, int m, const double* x, const double* sineSquared, double* out,
                     int count) {
    AngularRuns(l, m, x, sineSquared, out, count);
}

#if defined(__x86_64__) && defined(__GNUC__)
// AVX2 doubles the lanes of every vector operation; it has no fused multiply-add, so each lane
// rounds as the baseline build does.
__attribute__((target("avx2"))) void RadialAvx2(int n, int l, const double* rho, double* out,
                                                int count) {
    RadialRuns(n, l, rho, out, count);
}

__attribute__((target("avx2"))) void
AngularAvx2(int l, int m, const double* x, const double* sineSquared, double* out, int count) {
    AngularRuns(l, m, x, sineSquared, out, count);
}

bool ProcessorHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
void RadialAvx2(int n, int l, const double* rho, double* out, int count) {
    RadialRuns(n, l, rho, out, count);
}

void AngularAvx2(int l, int m, const double* x, const double* sineSquared, double* out, int count) {
    AngularRuns(l, m, x, sineSquared, out, count);
}

bool ProcessorHasAvx2() {
    return false;
}
#endif

} // namespace

bool HasVectorBuild(VectorBuild build) {
    return build == VectorBuild::Baseline || ProcessorHasAvx2();
}

void RadialFunctions(VectorBuild build, int n, int l, const double* rho, double* out, int count) {
    if (build == VectorBuild::Avx2 && ProcessorHasAvx2())
        RadialAvx2(n, l, rho, out, count);
    else
        RadialBaseline(n, l, rho, out, count);
}

void AngularFunctions(VectorBuild build, int l, int m, const double* x, double* out, int count) {
    AngularFunctions(build, l, m, x, nullptr, out, count);
}

void AngularFunctions(VectorBuild build, int l, int m, const double* x, const double* sineSquared,
                      double* out, int count) {
    if (build == VectorBuild::Avx2 && ProcessorHasAvx2())
        AngularAvx2(l, m, x, sineSquared, out, count);
    else
        AngularBaseline(l, m, x, sineSquared, out, count);
}

void RadialFunctions(int n, int l, const double* rho, double* out, int count) {
    RadialFunctions(VectorBuild::Avx2, n, l, rho, out, count);
}

void AngularFunctions(int l, int m, const double* x, double* out, int count) {
    AngularFunctions(VectorBuild::Avx2, l, m, x, nullptr, out, count);
}

void AngularFunctions(int l, int m, const double* x, const double* sineSquared, double* out,
                      int count) {
    AngularFunctions(VectorBuild::Avx2, l, m, x, sineSquared, out, count);
}

} // namespace lumora
