// PictureRules: the rules of Lumora's pictures that need no canvas (scales, search ranges,
// tick tables, colour bands, the expectation value).
#pragma once

#include <string>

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
template <typename F>
double SearchMaximum(double start, double end, double step, F g) {
    double best = 0.0;
    double r = start;
    do {
        const double value = g(r);
        if (value > best) best = value;
        r = r + step;
    } while (!(r > end));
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
// |psi|^2 = R(r)^2 P(cos theta)^2 at r = sqrt(dx^2 + dy^2) / scale, theta = PlaneTheta.
double PlaneDensity(int n, int l, int m, int dx, int dy, double pixelsPerUnit);

// Colour index Trunc(10 v / M), kept within the 14 entries of the colour table (0..13).
int ColorIndex(double value, double maximum);

// Radial expectation value <r> = (3 n^2 - l (l+1)) / 2 in length units.
double RadialExpectationValue(int n, int l);
// "radialer Erwartungswert :" + E with one decimal in 3 characters + " [" + unit + "]".
std::string ExpectationHint(double expectation, const std::string& lengthUnitName);
// Left edge of the 2-px bar: Round(s E + 14), halves to even.
int ExpectationMarkerLeft(double pixelsPerUnit, double expectation);

// A computed screen coordinate cut toward zero and kept far outside any picture when it
// overshoots, so that clipped lines keep their visible part.
int TruncToScreen(double value);
// Columns -10 .. last of the 3-D horizon: at least up to 2000, and up to the widest column
// W - 5 + hh that a surface of used width W and half-height hh reaches.
int HorizonLastColumn(int usedWidth, int halfHeight);
