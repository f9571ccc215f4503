// ScatteringPhysics: one alpha particle in the Coulomb field of a fixed nucleus, the closed-form
// deflection, the counting simulation's angle and the demonstration characteristic.
#include "kestavo/core/ScatteringPhysics.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestavo {

// Follows one particle through the field in fixed time steps, and separately gives deflection
// angles in closed form. A start function fills a TrajectoryState; StepTrajectory then advances it
// in place, and TrajectoryFinished is meant to be asked after a step, because it reads the Dist
// that step stored. Start and finish need the same zoomRange, since both distances scale with it.
// The angle functions change no state.
TrajectoryState StartTrajectory(double impactParamFm, double energyMeV, std::int32_t chargeZ,
                                double zoomRange, double speedFactor, double timeStepS) {
    TrajectoryState state;
    state.PosX = -(zoomRange / 1600) * StartDistanceM;
    state.PosY = -impactParamFm * 1e-15;
    // The floor at 0 keeps the root of a negative energy from being NaN. 4 MeV in a single run
    // gives sqrt(1.929e14), about 1.389e7 m/s.
    state.VelX = std::sqrt(std::max(0.0, 2 * energyMeV * speedFactor));
    state.VelY = 0;
    state.TimeStep = timeStepS;
    state.ImpactParamFm = impactParamFm;
    state.EnergyMeV = energyMeV;
    state.ChargeZ = chargeZ;
    return state;
}

TrajectoryState StartSingleRun(double impactParamFm, double energyMeV, std::int32_t chargeZ,
                               double zoomRange) {
    return StartTrajectory(impactParamFm, energyMeV, chargeZ, zoomRange, SingleRunSpeedFactor,
                           SingleRunTimeStepS);
}

TrajectoryState StartAutomaticRun(double impactParamFm, double energyMeV, std::int32_t chargeZ,
                                  double zoomRange) {
    return StartTrajectory(impactParamFm, energyMeV, chargeZ, zoomRange, AutoRunSpeedFactor,
                           AutoRunTimeStepS);
}

void StepTrajectory(TrajectoryState& s) {
    s.Dist = std::sqrt(s.PosX * s.PosX + s.PosY * s.PosY);
    // Only the force uses the limited distance; Dist keeps the true one, so PosX / Dist and PosY /
    // Dist still form a unit vector.
    const double forceDist = std::max(s.Dist, MinForceDistanceM);
    s.Accel = s.ChargeZ * CoulombAccelCoeff / (forceDist * forceDist);
    if (s.Dist > 0) {
        s.VelX = s.VelX + (s.PosX / s.Dist) * s.Accel * s.TimeStep;
        s.VelY = s.VelY + (s.PosY / s.Dist) * s.Accel * s.TimeStep;
    } else {
        // On the nucleus the field has no direction; a particle can only get here head-on, and
        // a head-on particle is turned back the way it came.
        const double speed = std::sqrt(s.VelX * s.VelX + s.VelY * s.VelY);
        const double dirX = speed > 0 ? -s.VelX / speed : -1.0;
        const double dirY = speed > 0 ? -s.VelY / speed : 0.0;
        s.VelX = s.VelX + dirX * s.Accel * s.TimeStep;
        s.VelY = s.VelY + dirY * s.Accel * s.TimeStep;
    }
    // Moves with the velocity just updated; moving first would make this explicit Euler, whose
    // energy error tends to grow.
    s.PosX = s.PosX + s.VelX * s.TimeStep;
    s.PosY = s.PosY + s.VelY * s.TimeStep;
}

bool TrajectoryFinished(const TrajectoryState& state, double zoomRange) {
    // Dist is still 0 before the first step, which reads as not finished.
    return state.Dist > (zoomRange / 1600) * StopDistanceM;
}

double PositionAngleDeg(const TrajectoryState& state) {
    if (state.PosY == 0) return state.VelX >= 0 ? 0 : 180;
    const double phiDeg = std::atan(std::abs(state.PosX / state.PosY)) * 180 / std::numbers::pi;
    // phiDeg is measured from the vertical axis without sign: PosX = 1, PosY = -1 gives 45, PosX =
    // -1 gives 135. Above and below the axis give the same angle.
    return state.PosX > 0 ? 90 - phiDeg : 90 + phiDeg;
}

std::string PositionAngleText(const TrajectoryState& state) {
    if (state.PosY == 0) return state.VelX >= 0 ? "0" : "180";
    return platform::FormatFixed(PositionAngleDeg(state), 0, 1);
}

double FormulaAngleDeg(std::int32_t chargeZ, double impactParamFm, double energyMeV) {
    if (impactParamFm == 0 || energyMeV == 0) return 180;
    // Z = 79, b = 30 fm and E = 4 MeV give 0.948, so an angle of about 86.9 degrees.
    const double halfTan =
        chargeZ * FormulaNumeratorJFm / 2 / impactParamFm / energyMeV / FormulaEnergyUnitJPerMeV;
    return std::abs(2 * std::atan(halfTan)) * 180 / std::numbers::pi;
}

std::string FormulaAngleText(const TrajectoryState& state) {
    if (!(std::abs(state.PosY) > 0)) return "180";
    return platform::FormatFixed(
        FormulaAngleDeg(state.ChargeZ, state.ImpactParamFm, state.EnergyMeV), 0, 1);
}

double CoulombFactorFor(std::int32_t chargeZ) {
    return (2.0 * chargeZ) * ElementaryChargeC / 4 / std::numbers::pi / VacuumPermittivity;
}

double SimulationAngleDeg(double coulombFactor, double impactParamM) {
    if (impactParamM == 0) return 180;
    // Unlike FormulaAngleDeg this keeps the sign of the impact parameter.
    return std::atan(coulombFactor / TwiceSimulationEnergyEv / impactParamM) *
           TwiceDegreesPerRadian;
}

double DemoAngleDeg(double u) {
    // A negative u would make pow return NaN. u = 0.5 gives about 28.6 degrees.
    u = std::clamp(u, 0.0, 1.0);
    return 180 - std::pow(u * DemoCharacteristicScale, 0.25);
}

int PositionToPixel(double positionM, double pixelsPerFm, int originPx) {
    const long long offset = platform::RoundHalfEven(MetresToFm * positionM * pixelsPerFm);
    // Limiting the offset before adding the origin keeps the sum small; the second clamp covers
    // what the origin adds.
    const long long pixel =
        std::clamp<long long>(offset, -PixelCoordinateLimit, PixelCoordinateLimit) + originPx;
    return static_cast<int>(
        std::clamp<long long>(pixel, -PixelCoordinateLimit, PixelCoordinateLimit));
}

} // namespace kestavo
