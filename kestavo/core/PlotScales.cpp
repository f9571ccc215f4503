// PlotScales: the scale rules of the polar diagram and the logarithmic graph.
#include "kestavo/core/PlotScales.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace kestavo {

namespace {

double PowerOfTen(int exponent) {
    double power = 1;
    for (int k = 0; k < exponent; ++k)
        power *= 10;
    return power;
}

} // namespace

double PolarFullScale(std::int64_t maxCount) {
    const double m = static_cast<double>(maxCount);
    const int e = std::max(0, static_cast<int>(std::log10(m) - 0.01));
    const double decade = PowerOfTen(e);
    return std::trunc(m / decade + 1) * decade;
}

int PixelsPerDegree(int clientWidth) {
    return std::max(1, (clientWidth - 60) / 180);
}

int LogDecades(double pairCount) {
    return static_cast<int>(std::log10(pairCount) - 0.01) + 2;
}

int LogShift(int plotHeight, int decades) {
    return static_cast<int>(platform::RoundHalfEven(plotHeight / (2.0 * decades)));
}

double LogY(double value, int plotHeight, int decades, int shift) {
    return plotHeight - plotHeight * std::log10(value) / decades - shift;
}

} // namespace kestavo
