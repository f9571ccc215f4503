// PlotScales: the scale rules of the polar diagram and the logarithmic graph.
#include "kestavo/core/PlotScales.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestavo {

namespace {

// An exponent of 0 or less skips the loop and gives 1.
double PowerOfTen(int exponent) {
    double power = 1;
    for (int k = 0; k < exponent; ++k)
        power *= 10;
    return power;
}

} // namespace

double PolarFullScale(std::int64_t maxCount) {
    const double m = static_cast<double>(maxCount);
    // Below 1 the logarithm is negative or -inf, and no integer holds -inf: the first decade.
    const int e = m >= 1 ? static_cast<int>(std::log10(m) - 0.01) : 0;
    const double decade = PowerOfTen(e);
    return std::trunc(m / decade + 1) * decade;
}

int PixelsPerDegree(int clientWidth) {
    return std::max(1, (clientWidth - 60) / 180);
}

int LogDecades(double pairCount) {
    // No pair (0 gives -inf, a negative or NaN count NaN) draws on the scale of one pair, and a
    // count beyond every double on the largest.
    if (!(pairCount >= 1)) return 2;
    return static_cast<int>(std::min(std::log10(pairCount), 400.0) - 0.01) + 2;
}

int LogShift(int plotHeight, int decades) {
    return static_cast<int>(platform::RoundHalfEven(plotHeight / (2.0 * decades)));
}

double LogY(double value, int plotHeight, int decades, int shift) {
    // Rows count downward, so larger values get smaller rows: with height 400, 10 decades and
    // shift 20, the value 1 lands on row 380 and 1000 on row 260.
    return plotHeight - plotHeight * std::log10(value) / decades - shift;
}

namespace {

double SinToTheFourth(double angleRad) {
    const double s = std::sin(angleRad);
    return s * s * s * s;
}

constexpr double DegToRad = std::numbers::pi / 180;
// 7.5 degrees in radians, half the angle at which the reference points meet the curve.
constexpr double HalfOfFifteenDegRad = 0.13089969389957471828;

} // namespace

double CoulombCurveAmplitude(bool hasData, double pairCount, int minPlotAngle) {
    return hasData ? pairCount * SinToTheFourth((minPlotAngle + 0.4) * DegToRad / 2)
                   : EmptyGraphCount * SinToTheFourth(minPlotAngle * DegToRad / 2);
}

double CoulombCurveValue(double amplitude, int thetaDeg) {
    return amplitude / SinToTheFourth((thetaDeg + 0.4) * DegToRad / 2);
}

double ReferenceScale(double amplitude) {
    return amplitude / SinToTheFourth(HalfOfFifteenDegRad) / GMCounts[0];
}

} // namespace kestavo
