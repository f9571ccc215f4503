// PictureRules: the rules of Lumora's pictures that need no canvas (scales, search ranges,
// tick tables, colour bands, the expectation value).
#include "lumora/core/PictureRules.h"

#include "lumora/core/Formeln.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

int ClampIndex(int coordSizeIndex) { return std::clamp(coordSizeIndex, 0, 399); }

} // namespace

int AxisTickStep(int coordSizeIndex) {
    const int i = ClampIndex(coordSizeIndex);
    if (i <= 5) return 1;
    if (i <= 10) return 2;
    if (i <= 20) return 4;
    if (i <= 30) return 8;
    if (i <= 50) return 10;
    if (i <= 70) return 20;
    if (i <= 150) return 40;
    if (i <= 249) return 50;
    return 100;
}

int AxisVerticalLabelX(int coordSizeIndex) { return ClampIndex(coordSizeIndex) <= 150 ? 1 : 0; }

int AxisTickFontPoints(int coordSizeIndex) { return ClampIndex(coordSizeIndex) <= 150 ? 8 : 7; }

int RadialTickStep(int coordSizeIndex) {
    const int i = ClampIndex(coordSizeIndex);
    if (i <= 5) return 1;
    if (i <= 10) return 2;
    if (i <= 20) return 4;
    if (i <= 40) return 8;
    if (i <= 60) return 10;
    if (i <= 90) return 20;
    if (i <= 150) return 40;
    if (i <= 249) return 50;
    return 100;
}

int TickCountBeyondZero(int coordSizeIndex, int step) {
    return ClampIndex(coordSizeIndex) / step + 1;
}

double PlaneScale(double coordScale, int halfWidth, int halfHeight) {
    return coordScale * std::min(halfWidth, halfHeight) / 4;
}

double RadialPlotScale(double coordScale, int width) { return width * coordScale / 4; }

RadialRange DotRadialRange(int n, int coordSize) {
    double end = (n + 2) * (n + 2) + 1;
    if (end > 400) end = 400;
    if (coordSize > end) end = coordSize;
    const double start = n >= 2 ? (n - 1) * (n - 1) - 1 : 0;
    return {start, end};
}

RadialRange ColoredRadialRange(int l) {
    double end = (l + 1) * (l + 1) + 1;
    if (end > 400) end = 400;
    const double start = l >= 2 ? (l - 1) * (l - 1) - 1 : 0;
    return {start, end};
}

RadialRange SurfaceRadialRange(int l, int coordSize) {
    double end = (l + 2) * (l + 2) + 1;
    if (coordSize > end) end = coordSize;
    const double start = l >= 2 ? (l - 1) * (l - 1) - 1 : 0;
    return {start, end};
}

double RadialSearchStep(int coordSize) {
    const double step = coordSize / 2000.0;
    return step < 0.01 ? 0.01 : step;
}

double RadialPlotSearchEnd(int n) {
    const double end = 2.0 * (n + 1) * (n + 1);
    return end > 400 ? 400 : end;
}

double RadialSquaredMaximum(int n, int l, RadialRange range) {
    return SearchMaximum(range.start, range.end, 0.01, [n, l](double r) {
        const double radial = RadialFunction(n, l, r);
        return radial * radial;
    });
}

double AngularSquaredMaximum(int l, int m) {
    return SearchMaximum(0.0, 3.5, 0.03, [l, m](double theta) {
        const double angular = AngularFunction(l, m, std::cos(theta));
        return angular * angular;
    });
}

double SphericalSquaredMaximum(int l, int m) {
    double best = 0.0;
    for (int i = 0; i <= 360; ++i) {
        const double theta = i * std::numbers::pi / 180;
        const double angular = AngularFunction(l, m, std::cos(theta));
        best = std::max(best, angular * angular);
    }
    return best;
}

double PlaneTheta(int dx, int dy) {
    if (dy == 0) return std::numbers::pi / 2;
    return std::atan(static_cast<double>(dx) / static_cast<double>(dy));
}

double PlaneDensity(int n, int l, int m, int dx, int dy, double pixelsPerUnit) {
    const long long squares = static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
    const double r = std::sqrt(static_cast<double>(squares)) / pixelsPerUnit;
    const double radial = RadialFunction(n, l, r);
    const double angular = AngularFunction(l, m, std::cos(PlaneTheta(dx, dy)));
    return radial * radial * (angular * angular);
}

int ColorIndex(double value, double maximum) {
    if (!(maximum > 0.0)) return 0;
    const long long index = platform::TruncToInt(10 * value / maximum);
    return static_cast<int>(std::clamp(index, 0LL, 13LL));
}

double RadialExpectationValue(int n, int l) { return (3 * n * n - l * (l + 1)) * 0.5; }

std::string ExpectationHint(double expectation, const std::string& lengthUnitName) {
    return "radialer Erwartungswert :" + platform::FormatFixed(expectation, 3, 1) + " [" +
           lengthUnitName + "]";
}

int ExpectationMarkerLeft(double pixelsPerUnit, double expectation) {
    return static_cast<int>(platform::RoundHalfEven(pixelsPerUnit * expectation + 14));
}

int TruncToScreen(double value) {
    constexpr long long limit = 1000000;
    return static_cast<int>(std::clamp(platform::TruncToInt(value), -limit, limit));
}

int HorizonLastColumn(int usedWidth, int halfHeight) {
    return std::max(2000, usedWidth - 5 + halfHeight);
}
