// Formeln: the unnormalised radial and angular factors of the hydrogen-like eigenfunctions.
#include "lumora/core/Formeln.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Inputs no picture would ever pass (a half-typed quantum number, a radius far outside every
// window) may overflow on the way; the callers get a finite value all the same.
double Finite(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value))
        return value < 0 ? std::numeric_limits<double>::lowest()
                         : std::numeric_limits<double>::max();
    return value;
}

} // namespace

double Power(double x, double y) {
    if (std::trunc(y) == y) {
        // Whole exponent: square-and-multiply. Exponents beyond 64 bits cannot be whole numbers
        // of any practical size; they saturate instead of overflowing the counter.
        const double magnitude = std::fabs(y);
        std::uint64_t k = magnitude >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(magnitude);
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
    const double x = 2.0 * rho / n;
    const double order = 2.0 * l + 1.0;
    double l0 = 1.0;
    double l1 = order + 1.0 - x;
    double poly = 1.0;
    if (k == 1) {
        poly = l1;
    } else if (k > 1) {
        for (int j = 1; j <= k - 1; ++j) {
            const double next = ((2.0 * j + order + 1.0 - x) * l1 - (order + j) * l0) / (j + 1.0);
            l0 = l1;
            l1 = next;
        }
        poly = l1;
    }
    return Finite(Power(rho, l) * std::exp(-rho / n) * poly);
}

double AngularFunction(int l, int m, double x) {
    const double a = std::fabs(static_cast<double>(m));
    const double s = 1.0 - x * x;
    double pPrev = 0.0;
    double pCur = Power(s > 0.0 ? std::sqrt(s) : 0.0, a);
    // |m| > l: no step, the start value stands (also keeps the counter inside the int range).
    for (int k = a < l ? static_cast<int>(a) : l; k < l; ++k) {
        const double pNext = ((2.0 * k + 1.0) * x * pCur - (k + a) * pPrev) / (k - a + 1.0);
        pPrev = pCur;
        pCur = pNext;
    }
    return Finite(pCur);
}
