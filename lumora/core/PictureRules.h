// PictureRules: the rules of Lumora's pictures that need no canvas (scales, search ranges,
// tick tables, colour bands, the expectation value).
#pragma once

#include "lumora/core/Formeln.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

// Step between axis ticks of the dot and colour pictures for CoordSizeIndex I (clamped 0..399).
int AxisTickStep(int coordSizeIndex);
// x of the labels beside the vertical axis: 1, or 0 for the two largest steps.
int AxisVerticalLabelX(int coordSizeIndex);
// Point size of the tick labels: 8, or 7 for the two largest steps. Unit labels are always 7.
int AxisTickFontPoints(int coordSizeIndex);
// Step between the ticks of the radial window's one-sided axis.
int RadialTickStep(int coordSizeIndex);
// Ticks run over k * step for |k| <= (I div step) + 1.
int TickCountBeyondZero(int coordSizeIndex, int step);

// Pixels per length unit of the plane pictures: coordScale * min(hw, hh) / 4.
double PlaneScale(double coordScale, int halfWidth, int halfHeight);
// Pixels per length unit of the radial window: width * coordScale / 4.
double RadialPlotScale(double coordScale, int width);

// Interval [start, end] in length units over which a picture searches the maximum of R^2.
struct RadialRange {
    double start;
    double end;
};
// Dots: end (n+2)^2 + 1 capped at 400, then raised to P; start (n-1)^2 - 1 from n = 2.
RadialRange DotRadialRange(int n, int coordSize);
// Colour map: end (l+1)^2 + 1 capped at 400; start (l-1)^2 - 1 from l = 2.
RadialRange ColoredRadialRange(int l);
// 3-D surface: end (l+2)^2 + 1 raised to P, no cap; start (l-1)^2 - 1 from l = 2.
RadialRange SurfaceRadialRange(int l, int coordSize);
// Radial window: sample step P / 2000, at least 0.01, and end 2 (n+1)^2 capped at 400.
double RadialSearchStep(int coordSize);
double RadialPlotSearchEnd(int n);

// Largest g(r) for r = start, start + step, ... while r <= end, the steps accumulated, so the
// last sample may fall short of end by rounding. start is always sampled.
template <typename F> double SearchMaximum(double start, double end, double step, F g) {
    double best = 0.0;
    double r = start;
    do {
        const double value = g(r);
        if (value > best) best = value;
        r = r + step;
    } while (!(r > end));
    return best;
}

// The same search with the samples evaluated in runs: values(r, out, count) sets out[i] = g(r[i])
// for `count` consecutive samples. The result is SearchMaximum's.
template <typename Values>
double SearchMaximumInRuns(double start, double end, double step, Values values) {
    constexpr int run = 256;
    double best = 0.0;
    double r = start;
    bool more = true;
    while (more) {
        double samples[run];
        double sampled[run];
        int count = 0;
        do {
            samples[count++] = r;
            r = r + step;
            more = !(r > end);
        } while (more && count < run);
        values(samples, sampled, count);
        for (int i = 0; i < count; ++i)
            if (sampled[i] > best) best = sampled[i];
    }
    return best;
}

// Largest R(r)^2 over a range with steps of 0.01.
double RadialSquaredMaximum(int n, int l, RadialRange range);
// Largest P(cos theta)^2 for theta = 0, 0.03, ... while theta <= 3.5 (117 samples).
double AngularSquaredMaximum(int l, int m);
// Largest P(cos theta)^2 over whole degrees 0..360, the scale of the polar diagram.
double SphericalSquaredMaximum(int l, int m);

// Angle from the vertical axis of a plane point dx right, dy down of the centre:
// atan(dx / dy), pi/2 on the centre row.
double PlaneTheta(int dx, int dy);
// cos(PlaneTheta(dx, dy)), computed without the angle: 1 / sqrt(1 + (dx/dy)^2) off the centre row.
double PlaneCosine(int dx, int dy);
// |psi|^2 = R(r)^2 P(cos theta)^2 at r = sqrt(dx^2 + dy^2) / scale, cos theta = PlaneCosine.
double PlaneDensity(int n, int l, int m, int dx, int dy, double pixelsPerUnit);

// A straight run of `count` plane points (dx + i stepX, dy + i stepY), i = 0 .. count-1, as
// offsets in pixels from the picture centre (right and down positive).
struct PlaneRun {
    int dx;
    int dy;
    int stepX;
    int stepY;
    int count;
};
// R(r)^2 at every point of the run, r = sqrt(dx^2 + dy^2) / pixelsPerUnit as in PlaneDensity.
void PlaneRadialSquares(int n, int l, const PlaneRun& run, double pixelsPerUnit, double* out);
// PlaneCosine and the sine's square at every point of the run, as PlaneDensity takes them.
void PlaneAngles(const PlaneRun& run, double* cosines, double* sineSquares);
// The same with the build of the formulas chosen (the tests run each).
void PlaneAngles(VectorBuild build, const PlaneRun& run, double* cosines, double* sineSquares);
// PlaneDensity at every point of the run, the same to the last bit, many points at a time.
void PlaneDensities(int n, int l, int m, const PlaneRun& run, double pixelsPerUnit, double* out);

// |psi|^2 over the upper left quarter of a plane picture as the dot picture walks it: the points
// dx = -a, dy = -b for a = 0 .. columns-1 and b = 0 .. rows-1, stored column by column (entry
// a * rows + b). Values that points share are computed once: R^2 at (a, b) with a < b < columns
// is the one at (b, a), the same dx^2 + dy^2; P^2 at (a, b) with g = gcd(a, b) > 1 is the one at
// (a/g, b/g), the same ratio dx/dy and so the same angle. Every value is the one PlaneDensity
// gives, to the last bit.
//
// The values come in two passes over the columns. Bands of columns of one pass may run side by
// side; the second pass must wait until the first has been run for every column. The values
// live in `storage`, which grows as needed and may be kept for the next quarter: memory the
// system has to map afresh costs more than the densities of a large picture.
class QuarterDensities {
public:
    QuarterDensities(int n, int l, int m, int columns, int rows, double pixelsPerUnit,
                     std::vector<double>& storage);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // First pass: the values the columns begin .. end-1 compute themselves.
    void ComputeColumns(int begin, int end);
    // Second pass: the values the columns begin .. end-1 take from other points.
    void ShareColumns(int begin, int end);
    // |psi|^2 = R^2 P^2 at an entry, once both passes are done.
    double Density(std::size_t entry) const {
        return angular_ ? radial_[entry] * angular_[entry] : radial_[entry];
    }

private:
    int n_, l_, m_;
    int columns_, rows_;
    double pixelsPerUnit_;
    double* radial_;
    // Null where P^2 is 1 everywhere (l = 0), since multiplying by 1 changes no bit.
    double* angular_ = nullptr;
};

// Colour index Trunc(10 v / M), kept within the 14 entries of the colour table (0..13).
int ColorIndex(double value, double maximum);
// Colour indices of the colour map along a run: 0 where 10 R^2 <= maxR (no angle needed there),
// else ColorIndex(R^2 P^2, maximum), each as the one-point functions give it.
void PlaneColorIndices(int n, int l, int m, const PlaneRun& run, double pixelsPerUnit, double maxR,
                       double maximum, std::uint8_t* out);

// Radial expectation value <r> = (3 n^2 - l (l+1)) / 2 in length units.
double RadialExpectationValue(int n, int l);
// "radialer Erwartungswert :" + E with one decimal in 3 characters + " [" + unit + "]".
std::string ExpectationHint(double expectation, const std::string& lengthUnitName);
// Left edge of the 2-px bar: Round(s E + 14), halves to even.
int ExpectationMarkerLeft(double pixelsPerUnit, double expectation);

// Whether a draw that left the generator at `state` sets a dot of density v (v != 0, a product
// of squares) under the threshold t: u t / v <= 1 with u = state / 2^32, rounded as written.
// For v > 0 that is exactly fl(u t) <= v: above v, fl(u t) is at least v's next double, so the
// quotient exceeds 1 by more than half an ulp and cannot round down to 1. Only t and v both
// infinite tell the two apart, so an infinite t keeps the division.
inline bool DrawsDot(std::uint32_t state, double threshold, double v) {
    const double scaled = state * (1.0 / 4294967296.0) * threshold;
    return std::isfinite(threshold) ? scaled <= v : scaled / v <= 1;
}

// A computed screen coordinate cut toward zero and kept far outside any picture when it
// overshoots (within +-1000000), so that clipped lines keep their visible part; NaN gives 0.
// Inline: the 3-D surface cuts every one of its points.
inline int TruncToScreen(double value) {
    constexpr double limit = 1000000;
    if (std::isnan(value)) return 0;
    if (value <= -limit) return -static_cast<int>(limit);
    if (value >= limit) return static_cast<int>(limit);
    return static_cast<int>(value);
}
// Columns -10 .. last of the 3-D horizon: at least up to 2000, and up to the widest column
// W - 5 + hh that a surface of used width W and half-height hh reaches.
int HorizonLastColumn(int usedWidth, int halfHeight);

// Where a row of boxes of these widths stands in `room` pixels: side by side from `firstX` on
// the first line; where the next box would pass the room's edge, a new line starts at `lineX`.
// A line holds at least one box.
struct FlowPlace {
    int x;
    int line;
};
std::vector<FlowPlace> FlowBoxes(const std::vector<int>& widths, int firstX, int lineX, int room);

} // namespace lumora
