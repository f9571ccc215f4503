// ScatteringPhysics: one alpha particle in the Coulomb field of a fixed nucleus, the closed-form
// deflection, the counting simulation's angle and the demonstration characteristic.
#pragma once

#include <cstdint>
#include <string>

namespace kestavo {

// The nucleus sits at the origin; the particle comes in from the left moving in +x. y grows
// downward on the screen, so a positive impact parameter starts above the axis (negative y).

// 2 e^2 / (4 pi eps0 m_alpha) in m^3/s^2: the acceleration is ChargeZ * 0.06944 / r^2.
constexpr double CoulombAccelCoeff = 0.06944;
// 1 MeV divided by the alpha mass, in m^2/s^2 per MeV; the start speed is sqrt(2 E factor).
// The single run and the automatic family use different digits of the same quantity.
constexpr double SingleRunSpeedFactor = 2.411136e13;
constexpr double AutoRunSpeedFactor = 2.4111e13;
constexpr double SingleRunTimeStepS = 5e-22;
constexpr double AutoRunTimeStepS = 1e-21;
constexpr double MetresToFm = 1e15;
// Start and stop distance at ZoomRange 1600, in metres; both scale with ZoomRange / 1600.
constexpr double StartDistanceM = 1.2e-12;
constexpr double StopDistanceM = 3e-12;
// 2 e^2 / (4 pi eps0) in J fm, and 1 MeV in J: tan(theta/2) = Z * 2.880 MeV fm / (2 b E).
constexpr double FormulaNumeratorJFm = 4.61428e-13;
constexpr double FormulaEnergyUnitJPerMeV = 1.6022e-13;
// The counting simulation's constants: e in C, eps0 in As/Vm, twice its energy of 4 MeV in eV,
// and 360 / pi.
constexpr double ElementaryChargeC = 1.6022e-19;
constexpr double VacuumPermittivity = 8.8542e-12;
constexpr double TwiceSimulationEnergyEv = 8e6;
constexpr double TwiceDegreesPerRadian = 114.591559;
// The demonstration characteristic: theta = 180 - (u * 1.0498e9)^(1/4) degrees.
constexpr double DemoCharacteristicScale = 1.0498e9;
// Below this distance the force is taken at this distance: a step that lands on or next to the
// nucleus must not give an infinite acceleration. 0.1 fm lies far inside every closest approach
// the program can set up (16 fm for Z = 40 at 7 MeV), so only a step that overshoots the turning
// point meets it.
constexpr double MinForceDistanceM = 1e-16;

// One alpha particle in SI units.
struct TrajectoryState {
    double PosX = 0;     // m, relative to the nucleus
    double PosY = 0;     // m
    double VelX = 0;     // m/s
    double VelY = 0;     // m/s
    double Dist = 0;     // m, distance at the beginning of the last step
    double Accel = 0;    // m/s^2, magnitude of the acceleration of the last step
    double TimeStep = 0; // s
    std::int32_t ChargeZ = 79;
    double ImpactParamFm = 0; // b of the run, kept for the formula angle
    double EnergyMeV = 0;     // E of the run, kept for the formula angle
};

// Start: PosX = -(zoomRange / 1600) * 1.2e-12 m, PosY = -b * 1e-15 m, VelX = sqrt(2 E factor)
// m/s, VelY = 0. Dist and Accel are set by the first step. A negative energy starts at rest.
TrajectoryState StartTrajectory(double impactParamFm, double energyMeV, std::int32_t chargeZ,
                                double zoomRange, double speedFactor, double timeStepS);
// The single animated run (2.411136e13, 5e-22 s) and the automatic family (2.4111e13, 1e-21 s).
TrajectoryState StartSingleRun(double impactParamFm, double energyMeV, std::int32_t chargeZ,
                               double zoomRange);
TrajectoryState StartAutomaticRun(double impactParamFm, double energyMeV, std::int32_t chargeZ,
                                  double zoomRange);

// One semi-implicit Euler step, a = Z * 0.06944 / r^2 away from the nucleus:
// Dist = |r|; Accel = a(Dist); v += (r / Dist) Accel dt; r += v dt.
// The force is never taken closer than MinForceDistanceM, and on the nucleus itself (Dist = 0,
// no direction) it pushes the particle back against its velocity, so every value stays finite.
void StepTrajectory(TrajectoryState& state);

// True when Dist, the distance at the beginning of the last step, exceeds the stop distance
// (zoomRange / 1600) * 3e-12 m.
bool TrajectoryFinished(const TrajectoryState& state, double zoomRange);

// Polar angle of the position seen from the nucleus, from +x, in degrees; on the axis 0 while
// the particle moves forward and 180 once it moves back. The text has one decimal ("16.2"),
// and on the axis "0" or "180".
double PositionAngleDeg(const TrajectoryState& state);
std::string PositionAngleText(const TrajectoryState& state);

// Closed form in degrees: theta = |2 atan(Z * 4.61428e-13 J fm / 2 / b / E / 1.6022e-13 J)| with
// b in fm and E in MeV; 180 for b = 0 or E = 0.
double FormulaAngleDeg(std::int32_t chargeZ, double impactParamFm, double energyMeV);
// The text shown at the end of a run: the formula angle with one decimal, or "180" when the
// particle ended on the axis (PosY = 0).
std::string FormulaAngleText(const TrajectoryState& state);

// 2 Z e / (4 pi eps0) in V m, for the counting simulation's charge.
double CoulombFactorFor(std::int32_t chargeZ);
// theta = atan(CoulombFactor / 8e6 eV / b) * 360 / pi in degrees for b in metres; 180 for b = 0.
double SimulationAngleDeg(double coulombFactor, double impactParamM);

// theta = 180 - (u * 1.0498e9)^(1/4) degrees for u uniform in [0, 1): in about (-0.002, 180],
// with density proportional to (180 - theta)^3. u outside [0, 1) is taken at the nearer end.
double DemoAngleDeg(double u);

// Pixel of a position: Round(1e15 * pos * pixelsPerFm) + origin, Round with halves to even.
// The result stays within +-PixelCoordinateLimit whatever the position, so a pixel plus a few
// pixels of sprite or pen never overflows an int.
constexpr int PixelCoordinateLimit = 1 << 30;
int PositionToPixel(double positionM, double pixelsPerFm, int originPx);

} // namespace kestavo
