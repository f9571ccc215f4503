// PictureRules: the rules of Lumora's pictures that need no canvas (scales, search ranges,
// tick tables, colour bands, the expectation value).
#include "lumora/core/PictureRules.h"

#include "lumora/core/Formeln.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <numbers>
#include <vector>

namespace lumora {

namespace {

// Turns quantum numbers, coordinate sizes and pixel offsets into tick steps, search ranges,
// maxima, squared densities and colour indices. Runs of points go through the batch functions of
// Formeln and are squared in place, unnormalised, so a colour index depends on the maximum handed
// in. QuarterDensities keeps its tables in the caller's vector and needs two passes:
// ComputeColumns must be finished for all columns before ShareColumns copies values between them.
int ClampIndex(int coordSizeIndex) { return std::clamp(coordSizeIndex, 0, 399); }

// Points per pass of the batch functions: their working arrays stay in the first-level cache.
constexpr int Chunk = 256;

// P(l, |m|; x) is 1 everywhere for l <= 0 and m = 0 (the start value Power(., 0), no steps).
bool AngularIsOne(int l, int m) {
    return l <= 0 && m == 0;
}

// The cosine of the centre row's angle pi/2, the centre itself included.
const double HorizontalCosine = std::cos(std::numbers::pi / 2);

// cos(theta) and sin^2(theta) of a plane point: cos(atan(t)) = 1 / sqrt(1 + t^2) and
// sin^2 = t^2 cos^2 with t = dx/dy. Like the angle, both are functions of the ratio alone, so
// points with the same ratio share their values to the last bit; and the sine keeps its digits
// near the vertical axis, where 1 - cos^2 would lose them.
struct PlaneAngle {
    double cosine, sineSquared;
};

PlaneAngle AngleOf(int dx, int dy) {
    if (dy == 0) return {HorizontalCosine, 1.0 - HorizontalCosine * HorizontalCosine};
    const double t = static_cast<double>(dx) / static_cast<double>(dy);
    const double tt = t * t;
    const double cosine = 1.0 / std::sqrt(1.0 + tt);
    return {cosine, tt * (cosine * cosine)};
}

void AngleRunsBaseline(const PlaneRun& run, double* cosines, double* sineSquares) {
    int dx = run.dx;
    int dy = run.dy;
    for (int i = 0; i < run.count; ++i, dx += run.stepX, dy += run.stepY) {
        const PlaneAngle angle = AngleOf(dx, dy);
        cosines[i] = angle.cosine;
        sineSquares[i] = angle.sineSquared;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// AngleOf four points at a time: the same operations, each rounded once, so the same bits.
__attribute__((target("avx2"))) void AngleRunsAvx2(const PlaneRun& run, double* cosines,
                                                   double* sineSquares) {
    const PlaneAngle centreRow = AngleOf(0, 0);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d zero = _mm256_setzero_pd();
    const __m256d centreCosine = _mm256_set1_pd(centreRow.cosine);
    const __m256d centreSineSquared = _mm256_set1_pd(centreRow.sineSquared);
    const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
    const __m128i stepX = _mm_set1_epi32(run.stepX);
    const __m128i stepY = _mm_set1_epi32(run.stepY);
    int i = 0;
    for (; i + 4 <= run.count; i += 4) {
        const __m128i index = _mm_add_epi32(_mm_set1_epi32(i), lanes);
        const __m256d x = _mm256_cvtepi32_pd(
            _mm_add_epi32(_mm_set1_epi32(run.dx), _mm_mullo_epi32(index, stepX)));
        const __m256d y = _mm256_cvtepi32_pd(
            _mm_add_epi32(_mm_set1_epi32(run.dy), _mm_mullo_epi32(index, stepY)));
        // The centre row divides by 1 instead of 0 and takes its own values.
        const __m256d centre = _mm256_cmp_pd(y, zero, _CMP_EQ_OQ);
        const __m256d t = _mm256_div_pd(x, _mm256_blendv_pd(y, one, centre));
        const __m256d tt = _mm256_mul_pd(t, t);
        const __m256d cosine = _mm256_div_pd(one, _mm256_sqrt_pd(_mm256_add_pd(one, tt)));
        const __m256d sineSquared = _mm256_mul_pd(tt, _mm256_mul_pd(cosine, cosine));
        _mm256_storeu_pd(cosines + i, _mm256_blendv_pd(cosine, centreCosine, centre));
        _mm256_storeu_pd(sineSquares + i, _mm256_blendv_pd(sineSquared, centreSineSquared, centre));
    }
    const PlaneRun rest{run.dx + i * run.stepX, run.dy + i * run.stepY, run.stepX, run.stepY,
                        run.count - i};
    AngleRunsBaseline(rest, cosines + i, sineSquares + i);
}
#else
void AngleRunsAvx2(const PlaneRun& run, double* cosines, double* sineSquares) {
    AngleRunsBaseline(run, cosines, sineSquares);
}
#endif

double PlaneRoot(long long dx, long long dy) {
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// mark[b] = -gcd(a, b) for b = 0 .. rows-1 (so mark[0] = -a), built by multiplying the
// multiples of every prime power in a; on the vertical axis a = 0, where gcd(0, b) = b, the
// points b = 0 and 1 get -1 (each has an angle of its own).
void MarkGcds(int a, int rows, double* mark) {
    if (a == 0) {
        for (int b = 0; b < rows; ++b)
            mark[b] = b <= 1 ? -1.0 : -b;
        return;
    }
    std::fill(mark, mark + rows, -1.0);
    const auto multiply = [&](int prime, long long power) {
        for (long long b = 0; b < rows; b += power)
            mark[b] *= prime;
    };
    int rest = a;
    // For a = 12 the loop applies 2 at the powers 2 and 4 and leaves rest = 3, a single prime
    // applied after the loop. Row 8 ends at -4 and row 6 at -6.
    for (int prime = 2; prime <= rest / prime; ++prime) {
        for (long long power = prime; rest % prime == 0; power *= prime) {
            rest /= prime;
            multiply(prime, power);
        }
    }
    if (rest > 1) multiply(rest, rest);
}

} // namespace

// The index is the size minus 1, so the first case covers sizes 1 to 6.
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

// Differs from AxisTickStep only at indices 31-40, 51-60 and 71-90, where the step is 8, 10 and 20
// instead of 10, 20 and 40.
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

// Equals size / step rounded up, so the last tick lies at or beyond the end of the axis: index 20
// with step 4 gives 6 ticks, the last at 24 for size 21. The step must not be 0.
int TickCountBeyondZero(int coordSizeIndex, int step) {
    return ClampIndex(coordSizeIndex) / step + 1;
}

// With coordScale = 4 / size this is pixels per length unit, and the smaller half extent makes the
// system fit both ways: size 3 and a half extent of 300 give 100.
double PlaneScale(double coordScale, int halfWidth, int halfHeight) {
    return coordScale * std::min(halfWidth, halfHeight) / 4;
}

double RadialPlotScale(double coordScale, int width) { return width * coordScale / 4; }

// n = 3 gives 3 to 26. The limit of 400 comes before the comparison with coordSize, so a larger
// coordinate system still widens the range.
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

// Unlike the two ranges above, the end is not limited to 400: l = 19 gives 442.
RadialRange SurfaceRadialRange(int l, int coordSize) {
    double end = (l + 2) * (l + 2) + 1;
    if (coordSize > end) end = coordSize;
    const double start = l >= 2 ? (l - 1) * (l - 1) - 1 : 0;
    return {start, end};
}

// The lower bound 0.01 holds up to size 20; size 400 gives 0.2.
double RadialSearchStep(int coordSize) {
    const double step = coordSize / 2000.0;
    return step < 0.01 ? 0.01 : step;
}

double RadialPlotSearchEnd(int n) {
    const double end = 2.0 * (n + 1) * (n + 1);
    return end > 400 ? 400 : end;
}

double RadialSquaredMaximum(int n, int l, RadialRange range) {
    return SearchMaximumInRuns(range.start, range.end, 0.01,
                               [n, l](const double* r, double* out, int count) {
                                   RadialFunctions(n, l, r, out, count);
                                   for (int i = 0; i < count; ++i)
                                       out[i] = out[i] * out[i];
                               });
}

double AngularSquaredMaximum(int l, int m) {
    // The angles run past pi, so the whole range of theta is spanned. The cosines are written to
    // out and replaced there by P, which AngularFunctions permits.
    return SearchMaximumInRuns(0.0, 3.5, 0.03, [l, m](const double* theta, double* out, int count) {
        for (int i = 0; i < count; ++i)
            out[i] = std::cos(theta[i]);
        AngularFunctions(l, m, out, out, count);
        for (int i = 0; i < count; ++i)
            out[i] = out[i] * out[i];
    });
}

// Takes the largest square at whole degrees from 0 to 360, both ends included; nothing is
// interpolated between them.
double SphericalSquaredMaximum(int l, int m) {
    double angular[361];
    for (int i = 0; i <= 360; ++i)
        angular[i] = std::cos(i * std::numbers::pi / 180);
    AngularFunctions(l, m, angular, angular, 361);
    double best = 0.0;
    for (const double value : angular)
        best = std::max(best, value * value);
    return best;
}

// The angle is measured from the vertical and stays within -pi/2..pi/2; dy = 0, the centre
// included, gives pi/2. Opposite points share one quotient, and so do (1, 2) and (2, 4), which
// lets QuarterDensities reuse values. The lost sign of the cosine does not matter once P is
// squared.
double PlaneTheta(int dx, int dy) {
    if (dy == 0) return std::numbers::pi / 2;
    return std::atan(static_cast<double>(dx) / static_cast<double>(dy));
}

double PlaneCosine(int dx, int dy) {
    return AngleOf(dx, dy).cosine;
}

double PlaneDensity(int n, int l, int m, int dx, int dy, double pixelsPerUnit) {
    const double radial = RadialFunction(n, l, PlaneRoot(dx, dy) / pixelsPerUnit);
    // Multiplying by 1 * 1 changes no bit, so the angle need not be computed.
    if (AngularIsOne(l, m)) return radial * radial;
    const PlaneAngle angle = AngleOf(dx, dy);
    const double angular = AngularFunction(l, m, angle.cosine, angle.sineSquared);
    return radial * radial * (angular * angular);
}

void PlaneRadialSquares(int n, int l, const PlaneRun& run, double pixelsPerUnit, double* out) {
    long long dx = run.dx;
    long long dy = run.dy;
    for (int i = 0; i < run.count; ++i, dx += run.stepX, dy += run.stepY)
        out[i] = PlaneRoot(dx, dy) / pixelsPerUnit;
    RadialFunctions(n, l, out, out, run.count);
    for (int i = 0; i < run.count; ++i)
        out[i] = out[i] * out[i];
}

void PlaneAngles(VectorBuild build, const PlaneRun& run, double* cosines, double* sineSquares) {
    if (build == VectorBuild::Avx2 && HasVectorBuild(VectorBuild::Avx2))
        AngleRunsAvx2(run, cosines, sineSquares);
    else
        AngleRunsBaseline(run, cosines, sineSquares);
}

void PlaneAngles(const PlaneRun& run, double* cosines, double* sineSquares) {
    PlaneAngles(VectorBuild::Avx2, run, cosines, sineSquares);
}

void PlaneDensities(int n, int l, int m, const PlaneRun& run, double pixelsPerUnit, double* out) {
    PlaneRadialSquares(n, l, run, pixelsPerUnit, out);
    // Multiplying by 1 * 1 changes no bit, so the angles need not be computed.
    if (AngularIsOne(l, m)) return;
    for (int start = 0; start < run.count; start += Chunk) {
        const int count = std::min(Chunk, run.count - start);
        const PlaneRun part{run.dx + start * run.stepX, run.dy + start * run.stepY, run.stepX,
                            run.stepY, count};
        double angular[Chunk], sineSquares[Chunk];
        PlaneAngles(part, angular, sineSquares);
        AngularFunctions(l, m, angular, sineSquares, angular, count);
        for (int i = 0; i < count; ++i)
            out[start + i] = out[start + i] * (angular[i] * angular[i]);
    }
}

QuarterDensities::QuarterDensities(int n, int l, int m, int columns, int rows, double pixelsPerUnit,
                                   std::vector<double>& storage)
    : n_(n), l_(l), m_(m), columns_(std::max(columns, 0)), rows_(std::max(rows, 0)),
      pixelsPerUnit_(pixelsPerUnit) {
    const std::size_t entries = static_cast<std::size_t>(columns_) * rows_;
    const bool angles = !AngularIsOne(l, m);
    // The vector only grows, so it can be reused between pictures. Both tables point into it and
    // store column a, row b at a * rows_ + b, so it must not be resized or destroyed while this
    // object is in use.
    if (storage.size() < (angles ? 2 : 1) * entries) storage.resize((angles ? 2 : 1) * entries);
    radial_ = storage.data();
    if (angles) angular_ = storage.data() + entries;
}

void QuarterDensities::ComputeColumns(int begin, int end) {
    std::vector<double> cosines(static_cast<std::size_t>(rows_));
    std::vector<double> sineSquares(static_cast<std::size_t>(rows_));
    std::vector<double> columnCosines(static_cast<std::size_t>(rows_));
    std::vector<double> columnSineSquares(static_cast<std::size_t>(rows_));
    std::vector<int> direct(static_cast<std::size_t>(rows_));
    for (int a = begin; a < end; ++a) {
        double* radial = radial_ + static_cast<std::size_t>(a) * rows_;
        // R^2 for b <= a and for the rows beyond the last column, which have no mirror point.
        const int near = std::min(a + 1, rows_);
        PlaneRadialSquares(n_, l_, PlaneRun{-a, 0, 0, -1, near}, pixelsPerUnit_, radial);
        if (columns_ < rows_)
            PlaneRadialSquares(n_, l_, PlaneRun{-a, -columns_, 0, -1, rows_ - columns_},
                               pixelsPerUnit_, radial + columns_);
        if (!angular_) continue;
        // P^2 at the points whose ratio dx/dy is in lowest terms. The others keep their mark
        // -gcd(a, b) until the second pass; no square is negative.
        double* angular = angular_ + static_cast<std::size_t>(a) * rows_;
        MarkGcds(a, rows_, angular);
        // The angles of the whole column in vectors, then those of the direct points together.
        PlaneAngles(PlaneRun{-a, 0, 0, -1, rows_}, columnCosines.data(), columnSineSquares.data());
        int count = 0;
        for (int b = 0; b < rows_; ++b) {
            if (angular[b] != -1.0) continue;
            direct[count] = b;
            cosines[count] = columnCosines[b];
            sineSquares[count++] = columnSineSquares[b];
        }
        AngularFunctions(l_, m_, cosines.data(), sineSquares.data(), cosines.data(), count);
        for (int k = 0; k < count; ++k)
            angular[direct[k]] = cosines[k] * cosines[k];
    }
}

void QuarterDensities::ShareColumns(int begin, int end) {
    for (int a = begin; a < end; ++a) {
        double* radial = radial_ + static_cast<std::size_t>(a) * rows_;
        const int mirrored = std::min(columns_, rows_);
        // R depends only on a^2 + b^2, so row b of column a equals row a of column b. That entry
        // lies in the part the first pass computed, and this pass never writes it.
        for (int b = a + 1; b < mirrored; ++b)
            radial[b] = radial_[static_cast<std::size_t>(b) * rows_ + a];
        if (!angular_) continue;
        // The rows b = g k marked with their gcd g take the value at (a/g, k), which is in
        // lowest terms. On the vertical axis (a = 0) that is (0, 1) for every b >= 2.
        double* angular = angular_ + static_cast<std::size_t>(a) * rows_;
        const auto share = [&](int g) {
            const double* source = angular_ + static_cast<std::size_t>(a / g) * rows_;
            const double mark = -g;
            // For a = 6 and g = 2 the source is column 3: rows 2 and 4 take its rows 1 and 2,
            // while rows 0 and 6 carry the mark -6 and wait for g = 6.
            for (int k = 0, b = 0; b < rows_; ++k, b += g)
                if (angular[b] == mark) angular[b] = source[k];
        };
        if (a == 0) {
            for (int b = 2; b < rows_; ++b)
                angular[b] = angular[1];
            continue;
        }
        // Divisors are visited in pairs: 12 gives 12, then 2 and 6, then 3 and 4. The divisor 1 is
        // left out because those rows are already computed, and a square root is shared once.
        for (int d = 1; d <= a / d; ++d) {
            if (a % d != 0) continue;
            if (d > 1) share(d);
            if (a / d != d) share(a / d);
        }
    }
}

int ColorIndex(double value, double maximum) {
    // Written as a negation so that a NaN maximum also gives 0. A value equal to the maximum gives
    // 10; 11 to 13 occur only for values above it, and 1.5 times the maximum is held at 13.
    if (!(maximum > 0.0)) return 0;
    const long long index = platform::TruncToInt(10 * value / maximum);
    return static_cast<int>(std::clamp(index, 0LL, 13LL));
}

void PlaneColorIndices(int n, int l, int m, const PlaneRun& run, double pixelsPerUnit, double maxR,
                       double maximum, std::uint8_t* out) {
    const bool angularIsOne = AngularIsOne(l, m);
    for (int start = 0; start < run.count; start += Chunk) {
        const int count = std::min(Chunk, run.count - start);
        const int dx = run.dx + start * run.stepX;
        const int dy = run.dy + start * run.stepY;
        double radial[Chunk];
        PlaneRadialSquares(n, l, PlaneRun{dx, dy, run.stepX, run.stepY, count}, pixelsPerUnit,
                           radial);
        // The points that pass the radial test, and the angle at each of them.
        int passing[Chunk];
        double angular[Chunk], sineSquares[Chunk];
        int passed = 0;
        for (int i = 0; i < count; ++i) {
            out[start + i] = 0;
            if (10 * radial[i] <= maxR) continue;
            passing[passed] = i;
            const PlaneAngle angle = angularIsOne ? PlaneAngle{1.0, 0.0}
                                                  : AngleOf(dx + i * run.stepX, dy + i * run.stepY);
            angular[passed] = angle.cosine;
            sineSquares[passed++] = angle.sineSquared;
        }
        if (!angularIsOne) AngularFunctions(l, m, angular, sineSquares, angular, passed);
        for (int k = 0; k < passed; ++k) {
            const int i = passing[k];
            const double v = radial[i] * (angular[k] * angular[k]);
            out[start + i] = static_cast<std::uint8_t>(ColorIndex(v, maximum));
        }
    }
}

// The numerator is a whole number and the factor 0.5 keeps the half: n = 1, l = 0 gives 1.5, and n
// = 2, l = 1 gives 5 length units.
double RadialExpectationValue(int n, int l) { return (3 * n * n - l * (l + 1)) * 0.5; }

std::string ExpectationHint(double expectation, const std::string& lengthUnitName) {
    return "radialer Erwartungswert :" + platform::FormatFixed(expectation, 3, 1) + " [" +
           lengthUnitName + "]";
}

// 100 pixels per unit and an expectation of 1.5 give 164, the fixed 14 pixels included.
int ExpectationMarkerLeft(double pixelsPerUnit, double expectation) {
    return static_cast<int>(platform::RoundHalfEven(pixelsPerUnit * expectation + 14));
}

// A width of 1920 with half height 540 gives 2455; 800 with 300 gives only 1095, so 2000 is used.
int HorizonLastColumn(int usedWidth, int halfHeight) {
    return std::max(2000, usedWidth - 5 + halfHeight);
}

std::vector<FlowPlace> FlowBoxes(const std::vector<int>& widths, int firstX, int lineX, int room) {
    std::vector<FlowPlace> places;
    int x = firstX;
    int line = 0;
    bool lineEmpty = true;
    for (const int width : widths) {
        if (!lineEmpty && x + width > room) {
            x = lineX;
            ++line;
        }
        places.push_back({x, line});
        x += width;
        lineEmpty = false;
    }
    return places;
}

} // namespace lumora
