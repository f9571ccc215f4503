// OrbitPhysics: the state of Tamrin's atom, its constants, energies, orbits and spectral lines.
#include "tamrin/core/OrbitPhysics.h"

#include <algorithm>
#include <cmath>

namespace tamrin {

// Computes energies, orbits and lines of a one-electron atom from quantum numbers, with no state
// beyond the OrbitState passed in. The mass chosen by SetNucleusCoMotion feeds BindingEnergy
// through RydbergEnergy, and PhotonOf takes the difference of two such energies. TransitionAllowed
// judges a pair of states, and NewStateValid judges the chosen one alone, so a caller needs both
// answers before it starts a transition. The orbit functions work with lengths in a0 or pixels,
// independent of the energies.
double ReducedElectronMass() {
    return ElectronMass * ProtonMass / (ElectronMass + ProtonMass);
}

void SetNucleusCoMotion(OrbitState& state, bool on) {
    state.NucleusCoMotion = on;
    state.OrbitingMass = on ? ReducedElectronMass() : ElectronMass;
}

double RydbergEnergy(double massKg) {
    const double e = ElementaryCharge;
    const double q = e / (2 * Epsilon0 * PlanckH);
    return q * q * (massKg / 2) * e * e;
}

bool IsModelState(int n, int k) {
    // The ionised 7 is accepted only as a pair: (7, 7) passes and (7, 3) does not.
    if (n == IonisedN) return k == IonisedN;
    return n >= 1 && n <= HighestShell && k >= 1 && k <= n;
}

bool NewStateValid(const OrbitState& state) {
    if (state.Model == OrbitModel::Circular) return state.NewN >= 1 && state.NewN <= IonisedN;
    return IsModelState(state.NewN, state.NewK);
}

double BindingEnergy(int n, int k, OrbitModel model, double massKg) {
    n = std::clamp(n, 1, IonisedN);
    if (n == IonisedN) return 0.0;
    k = std::clamp(k, 1, n);
    const double perShell = RydbergEnergy(massKg) / (static_cast<double>(n) * n);
    if (model == OrbitModel::Circular) return perShell;
    const double alphaOverN = FineStructure / n;
    // In shell 2 the last factor is 2 - 0.75 = 1.25 for k = 1 and 1 - 0.75 = 0.25 for k = 2. The
    // smaller k is therefore bound a little more tightly, which gives transitions within one shell
    // their energy.
    return perShell * (1 + alphaOverN * alphaOverN * (static_cast<double>(n) / k - 0.75));
}

PhotonValues PhotonOf(const OrbitState& s) {
    const double upper = BindingEnergy(s.CurrentN, s.CurrentK, s.Model, s.OrbitingMass);
    const double lower = BindingEnergy(s.NewN, s.NewK, s.Model, s.OrbitingMass);
    PhotonValues photon;
    photon.energyEv = std::abs(upper - lower) / ElementaryCharge;
    // Equal energies would divide by zero; the wavelength then keeps its initial 0.
    if (photon.energyEv > 0)
        photon.wavelengthA =
            std::abs(PlanckH * SpeedOfLight / photon.energyEv / ElementaryCharge * 1e10);
    return photon;
}

bool TransitionAllowed(const OrbitState& s) {
    // Without this test the elliptic model with the selection rule off would allow a transition to
    // the same state.
    if (s.NewN == s.CurrentN && s.NewK == s.CurrentK) return false;
    if (s.Model == OrbitModel::Circular) return s.NewN != s.CurrentN;
    return !s.SelectionRule || std::abs(s.NewK - s.CurrentK) == 1 || s.NewN == IonisedN;
}

OrbitGeometry OrbitOf(int n, int k) {
    n = std::clamp(n, 1, IonisedN);
    k = std::clamp(k, 1, n);
    OrbitGeometry orbit;
    orbit.semiMajorA0 = static_cast<double>(n) * n;
    orbit.semiMinorA0 = static_cast<double>(n) * k;
    // The clamps keep k within 1..n, so the root is never negative and the eccentricity stays
    // below 1. k = n gives 0, a circle; (2, 1) gives sqrt(3) / 2, about 0.866.
    orbit.eccentricity = std::sqrt(static_cast<double>(n * n - k * k)) / n;
    orbit.semiLatusA0 = static_cast<double>(k) * k;
    return orbit;
}

double OrbitRadius(double semiLatus, double eccentricity, double angleRad) {
    // The divisor stays positive for an eccentricity below 1. For the state (2, 1) r runs from
    // about 7.46 at angle 0 to 0.54 at pi.
    return semiLatus / (1 - eccentricity * std::cos(angleRad));
}

double KeplerAngleStepRad(double pixelsPerA0, int k, double radiusPx) {
    const double step = pixelsPerA0 * pixelsPerA0 * KeplerStep * k / (radiusPx * radiusPx);
    return std::isfinite(step) ? step : 0.0;
}

double SeriesLine(int lower, int upper) {
    if (lower < 1 || upper <= lower) return 0.0;
    const double b = lower, e = upper;
    // The factor 1e10 turns metres into Angstrom; lower 2 and upper 3 give about 6564.7.
    return 1e10 / ((1 / (b * b) - 1 / (e * e)) * RydbergH);
}

double SeriesLimit(int lower) {
    if (lower < 1) return 0.0;
    // The product starts with a double, so squaring a large level cannot overflow an int.
    return 1e10 * lower * lower / RydbergH;
}

double LevelLabelEnergyEv(int level) {
    if (level < 1) return 0.0;
    return -static_cast<double>(NuclearCharge * NuclearCharge) * 13.5985 /
           (static_cast<double>(level) * level);
}

} // namespace tamrin
