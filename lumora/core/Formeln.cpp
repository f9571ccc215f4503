// Formeln: the unnormalised radial and angular factors of the hydrogen-like eigenfunctions.
#include "lumora/core/Formeln.h"

#include <cmath>
#include <cstdint>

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
    const int k = n - l - 1;
    const double x = n != 0 ? 2.0 * rho / n : 0.0;
    double l0 = 1.0;
    double l1 = 2.0 * l + 2.0 - x;
    double poly = 1.0;
    if (k == 1) {
        poly = l1;
    } else if (k > 1) {
        for (int j = 1; j <= k - 1; ++j) {
            const double next = ((2.0 * (j + l + 1) - x) * l1 - (2.0 * l + j + 1) * l0) / (j + 1);
            l0 = l1;
            l1 = next;
        }
        poly = l1;
    }
    const double decay = n != 0 ? std::exp(-rho / n) : 0.0;
    return Power(rho, l) * decay * poly;
}

double AngularFunction(int l, int m, double x) {
    const int a = m < 0 ? -m : m;
    const double s = 1.0 - x * x;
    double pPrev = 0.0;
    double pCur = Power(s > 0.0 ? std::sqrt(s) : 0.0, a);
    for (int k = a; k <= l - 1; ++k) {
        const double pNext = ((2.0 * k + 1) * x * pCur - (k + a) * pPrev) / (k - a + 1);
        pPrev = pCur;
        pCur = pNext;
    }
    return pCur;
}
