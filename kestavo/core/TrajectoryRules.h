// TrajectoryRules: the rules of the trajectory view that need no canvas: zoom, ticks, steps per
// tick, the family's impact parameters, the source's place and the control texts.
#pragma once

#include <string>

namespace kestavo {

constexpr double StartZoomRange = 1600;
constexpr double MinZoomRange = 100;
constexpr double MaxZoomRange = 6400;
// Size of the source shape RadioProbe in pixels (25 x 9), and its left edge in the view.
constexpr int SourceShapeWidth = 25;
constexpr int SourceShapeHeight = 9;
constexpr int SourceLeftPx = 3;

// Status texts of the trajectory view (red while calculating, black when ready).
inline const std::string CalculatingTrajectoryStatus = "State: Calculating Trajectory";
inline const std::string CalculatingTrajectoriesStatus = "State: Calculating Trajectories";
inline const std::string ReadyStatus = "State: ready";

// Zoom in halves ZoomRange and is enabled above 190 fm; zoom out doubles it and is enabled below
// 6000 fm. A disabled direction leaves the range as it is, so it stays within 100..6400.
bool ZoomInEnabled(double zoomRange);
bool ZoomOutEnabled(double zoomRange);
double ZoomedIn(double zoomRange);
double ZoomedOut(double zoomRange);
// ScrollBar1 runs over -limit..limit with limit = Round(ZoomRange / 4) fm.
int ImpactLimitFm(double zoomRange);

// Axis ticks every 100 fm from ZoomRange 500, else 50 fm, and 25 fm below 110.
int TickStepFm(double zoomRange);
// Every n-th tick is long and labelled: n = Round(2 ZoomRange / 1600), at least 1.
int LabelStep(double zoomRange);
// Integration steps per timer tick of a single run: Round(7 ZoomRange / 1600), at least 1, so a
// particle crosses the view in the same time at every zoom.
int StepsPerTickFor(double zoomRange);

// Impact parameter of trajectory i (-10..10) of the automatic family:
// Round(ZoomRange * 50 / 1600 * i) fm, clamped to the scroll bar's range.
int FamilyImpactParamFm(double zoomRange, int i);

// RadioProbe's top: OriginYPx - Round(b * PixelsPerFm + height / 2).
int SourceTopPx(int originYPx, int impactParamFm, double pixelsPerFm);
// The impact parameter a dragged source stands for: -Round((DragY - OriginYPx) / PixelsPerFm),
// within +-2^30 (the scroll bar clamps it further).
int DragImpactParamFm(int dragY, int originYPx, double pixelsPerFm);

// The texts of SpeedPanel: "Impact param.:" b " fm", "Energy:" E with one decimal in four
// places " MeV" (position 40 gives "Energy: 4.0 MeV"), "Charge Number:" Z and
// "Radius of Circle:" r " fm".
std::string ImpactCaption(int impactParamFm);
std::string EnergyCaption(int energyPosition);
std::string ChargeNumberCaption(int chargeZ);
std::string CircleCaption(int radiusFm);
// The energy in MeV of the ScrollBar2 position (tenths of a MeV).
double EnergyMeVOf(int energyPosition);

} // namespace kestavo
