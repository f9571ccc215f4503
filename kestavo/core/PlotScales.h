// PlotScales: the scale rules of the polar diagram and the logarithmic graph.
#pragma once

#include <array>
#include <cstdint>

namespace kestavo {

// Polar diagram: the full scale F for the largest one-sided count m > 1, the next step of its
// leading decade: e = Trunc(log10 m - 0.01), F = Trunc(m / 10^e + 1) 10^e
// (3456 -> 4000, 1000 -> 1100, 99 -> 100, 2 -> 3); below 1, e = 0.
double PolarFullScale(std::int64_t maxCount);

// Log graph: columns per degree, Trunc((client width - 60) / 180), at least 1.
int PixelsPerDegree(int clientWidth);
// Decades of the count axis for the pair count p at the largest angle:
// N = Trunc(log10 p - 0.01) + 2 (p = 1000 gives 4); 2 for p below 1, infinite or NaN.
int LogDecades(double pairCount);
// The fixed count on whose scale the empty graph is drawn: grid, curve and reference points all
// use N = LogDecades(1.9485e8) = 10 and its shift.
constexpr double EmptyGraphCount = 1.9485e8;
// Half a decade spacing: h = Round(PH / (2 N)), the height of the value 1 above the baseline.
int LogShift(int plotHeight, int decades);
// Row of a value v > 0: PH - PH log10(v) / N - h.
double LogY(double value, int plotHeight, int decades, int shift);

// The reference measurements of Geiger and Marsden: counts at the angles in degrees.
constexpr std::array<double, 11> GMAngles = {15, 22.5, 30, 37.5, 45, 60, 75, 105, 120, 135, 150};
constexpr std::array<double, 11> GMCounts = {132000, 27300, 7800, 3300, 1435, 477,
                                             211,    69.5,  51.9, 43,   33.1};

// The Coulomb curve of the log graph, c(theta) = A / sin^4((theta + 0.4) deg / 2), through the
// pair count p at the first angle: A = p sin^4((minPlotAngle + 0.4) deg / 2) when the graph has
// data, and A = EmptyGraphCount sin^4(minPlotAngle deg / 2) on the empty graph.
double CoulombCurveAmplitude(bool hasData, double pairCount, int minPlotAngle);
double CoulombCurveValue(double amplitude, int thetaDeg);
// The factor that puts the 15-degree reference measurement on the curve taken at exactly
// 15 degrees: G = A / sin^4(7.5 deg) / GMCounts[0]; a point shows G * GMCounts[k].
double ReferenceScale(double amplitude);

} // namespace kestavo
