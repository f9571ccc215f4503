// FormulaTable: the closed form of every normalised hydrogen eigenfunction psi(n,l,m) with n <= 4.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace lumora {

// psi(n,l,m) = N a0^(a0PowerTimesTwo/2) P(r/a0) exp(-r/(expDenominator a0))
//              sin^sinPower(theta) Q(cos theta) exp(i m phi)
// with the normalisation factor N = coefNumerator sqrt(coefNumeratorRoot)
//                                   / (coefDenominator sqrt(coefDenominatorRoot pi)),
// P(x) = sum radial[k] x^k and Q(x) = sum cosPoly[k] x^k. The sign of N carries the
// Condon-Shortley phase of the complex spherical harmonic; the radial factor is positive near r =
// 0. widthPx x heightPx is the size of the picture that shows the formula.
struct FormulaEntry {
    int n;
    int l;
    int m;
    int widthPx;
    int heightPx;
    int coefNumerator;
    int coefNumeratorRoot;
    int coefDenominator;
    int coefDenominatorRoot;
    int a0PowerTimesTwo;
    std::array<int, 4> radial;
    int expDenominator;
    int sinPower;
    std::array<int, 4> cosPoly;
};

inline constexpr std::array<FormulaEntry, 30> kFormulaTable{{
    {1, 0, 0, 200, 54, 1, 1, 1, 1, -3, {1, 0, 0, 0}, 1, 0, {1, 0, 0, 0}},
    {2, 0, 0, 314, 57, 1, 1, 4, 2, -3, {2, -1, 0, 0}, 2, 0, {1, 0, 0, 0}},
    {2, 1, -1, 349, 52, 1, 1, 8, 1, -3, {0, 1, 0, 0}, 2, 1, {1, 0, 0, 0}},
    {2, 1, 0, 290, 50, 1, 1, 4, 2, -3, {0, 1, 0, 0}, 2, 0, {0, 1, 0, 0}},
    {2, 1, 1, 325, 48, -1, 1, 8, 1, -3, {0, 1, 0, 0}, 2, 1, {1, 0, 0, 0}},
    {3, 0, 0, 352, 56, 1, 1, 81, 3, -3, {27, -18, 2, 0}, 3, 0, {1, 0, 0, 0}},
    {3, 1, -1, 401, 56, 1, 1, 81, 1, -3, {0, 6, -1, 0}, 3, 1, {1, 0, 0, 0}},
    {3, 1, 0, 358, 54, 1, 2, 81, 1, -3, {0, 6, -1, 0}, 3, 0, {0, 1, 0, 0}},
    {3, 1, 1, 380, 55, -1, 1, 81, 1, -3, {0, 6, -1, 0}, 3, 1, {1, 0, 0, 0}},
    {3, 2, -2, 363, 51, 1, 1, 162, 1, -3, {0, 0, 1, 0}, 3, 2, {1, 0, 0, 0}},
    {3, 2, -1, 394, 51, 1, 1, 81, 1, -3, {0, 0, 1, 0}, 3, 1, {0, 1, 0, 0}},
    {3, 2, 0, 367, 49, 1, 1, 81, 6, -3, {0, 0, 1, 0}, 3, 0, {-1, 0, 3, 0}},
    {3, 2, 1, 378, 51, -1, 1, 81, 1, -3, {0, 0, 1, 0}, 3, 1, {0, 1, 0, 0}},
    {3, 2, 2, 355, 49, 1, 1, 162, 1, -3, {0, 0, 1, 0}, 3, 2, {1, 0, 0, 0}},
    {4, 0, 0, 357, 53, 1, 1, 1536, 1, -3, {192, -144, 24, -1}, 4, 0, {1, 0, 0, 0}},
    {4, 1, -1, 454, 53, 1, 1, 512, 10, -3, {0, 80, -20, 1}, 4, 1, {1, 0, 0, 0}},
    {4, 1, 0, 413, 53, 1, 1, 512, 5, -3, {0, 80, -20, 1}, 4, 0, {0, 1, 0, 0}},
    {4, 1, 1, 443, 53, -1, 1, 512, 10, -3, {0, 80, -20, 1}, 4, 1, {1, 0, 0, 0}},
    {4, 2, -2, 440, 53, 1, 1, 1024, 6, -3, {0, 0, 12, -1}, 4, 2, {1, 0, 0, 0}},
    {4, 2, -1, 471, 53, 1, 1, 512, 6, -3, {0, 0, 12, -1}, 4, 1, {0, 1, 0, 0}},
    {4, 2, 0, 433, 55, 1, 1, 3072, 1, -3, {0, 0, 12, -1}, 4, 0, {-1, 0, 3, 0}},
    {4, 2, 1, 457, 55, -1, 1, 512, 6, -3, {0, 0, 12, -1}, 4, 1, {0, 1, 0, 0}},
    {4, 2, 2, 432, 53, 1, 1, 1024, 6, -3, {0, 0, 12, -1}, 4, 2, {1, 0, 0, 0}},
    {4, 3, -3, 333, 50, 1, 1, 6144, 1, -3, {0, 0, 0, 1}, 4, 3, {1, 0, 0, 0}},
    {4, 3, -2, 381, 48, 1, 1, 1024, 6, -3, {0, 0, 0, 1}, 4, 2, {0, 1, 0, 0}},
    {4, 3, -1, 381, 47, 1, 1, 2048, 15, -3, {0, 0, 0, 1}, 4, 1, {-1, 0, 5, 0}},
    {4, 3, 0, 378, 48, 1, 1, 3072, 5, -3, {0, 0, 0, 1}, 4, 0, {0, -3, 0, 5}},
    {4, 3, 1, 365, 49, -1, 1, 2048, 15, -3, {0, 0, 0, 1}, 4, 1, {-1, 0, 5, 0}},
    {4, 3, 2, 371, 47, 1, 1, 1024, 6, -3, {0, 0, 0, 1}, 4, 2, {0, 1, 0, 0}},
    {4, 3, 3, 319, 47, -1, 1, 6144, 1, -3, {0, 0, 0, 1}, 4, 3, {1, 0, 0, 0}},
}};

// N, the dimensionless factor in front of the power of a0.
inline double FormulaNormalisation(const FormulaEntry& e) {
    return e.coefNumerator * std::sqrt(double(e.coefNumeratorRoot)) /
           (e.coefDenominator * std::sqrt(e.coefDenominatorRoot * std::numbers::pi));
}

// "FORMEL" + digits of n and l + digit of m, or "M" + digit of |m| for negative m.
inline std::string FormulaResourceName(const FormulaEntry& e) {
    std::string name = "FORMEL";
    name += char('0' + e.n);
    name += char('0' + e.l);
    if (e.m < 0) name += 'M';
    name += char('0' + (e.m < 0 ? -e.m : e.m));
    return name;
}

} // namespace lumora
