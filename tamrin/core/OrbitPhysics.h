// OrbitPhysics: the state of Tamrin's atom, its constants, energies, orbits and spectral lines.
#pragma once

namespace tamrin {

// Physical constants in SI units, with exactly the digits the program was calibrated with.
inline constexpr double RydbergH = 10967757.0;            // 1/m, Rydberg constant of hydrogen
inline constexpr double SpeedOfLight = 299792458.0;       // m/s
inline constexpr double FineStructure = 0.0072973506;     // alpha
inline constexpr double PlanckH = 6.626176e-34;           // J s
inline constexpr double ElementaryCharge = 1.6021892e-19; // C
inline constexpr double Epsilon0 = 8.85418718e-12;        // F/m
inline constexpr double ElectronMass = 9.109534e-31;      // kg
inline constexpr double ProtonMass = 1.6726485e-27;       // kg
inline constexpr int NuclearCharge = 1;                   // Z, used by the level labels only
inline constexpr double KeplerStep = 0.020671;            // a0^2 per sub-step of the time law

// n = k = 7 stands for the ionised state (n = infinity).
inline constexpr int IonisedN = 7;
// Highest bound shell.
inline constexpr int HighestShell = 6;

enum class OrbitModel { Circular, Elliptic };

// The atom and the switches of the main window's menus.
struct OrbitState {
    int CurrentN = 1;
    int CurrentK = 1; // k = l + 1
    int NewN = 1;
    int NewK = 1;
    double OrbitingMass = ElectronMass; // kg
    OrbitModel Model = OrbitModel::Circular;
    bool SelectionRule = false;   // "&Rule l'=l±1"
    bool NucleusCoMotion = false; // "Rotation of &nucleus"
    // Wavelength of the last photon shown, in Angstrom.
    double PhotonWavelength = 0.0;
};

// mu = m_e m_p / (m_e + m_p) in kg.
double ReducedElectronMass();
// Sets the co-motion switch and the mass that goes with it.
void SetNucleusCoMotion(OrbitState& state, bool on);

// E_R = (e / (2 eps0 h))^2 (m / 2) e^2 in joule, evaluated in that order.
double RydbergEnergy(double massKg);

// 1 <= k <= n <= 6, or the ionised state (7, 7).
bool IsModelState(int n, int k);
// The chosen new state can take part in a computation: in the circular model any n' of
// 1..6 or the ionised 7 (k' follows n'), in the elliptic model a model state.
bool NewStateValid(const OrbitState& state);

// Binding energy W(n, k) in joule, non-negative: 0 when ionised; E_R / n^2 in the circular
// model; E_R / n^2 (1 + (alpha / n)^2 (n / k - 0.75)) in the elliptic model. Arguments outside
// the model are first brought to the nearest model state, so the result is always finite.
double BindingEnergy(int n, int k, OrbitModel model, double massKg);

// Photon of the transition (CurrentN, CurrentK) -> (NewN, NewK):
// dE = |W(current) - W(new)| / e in eV and lambda = |h c / dE / e * 1e10| in Angstrom.
// A transition without energy difference gives 0 for both.
struct PhotonValues {
    double energyEv = 0.0;
    double wavelengthA = 0.0;
};
PhotonValues PhotonOf(const OrbitState& state);

// The rule that enables the Photon button: never to the same state; circular model n' != n;
// elliptic model always without the selection rule, with it |k' - k| = 1 or n' ionised.
bool TransitionAllowed(const OrbitState& state);

// Orbit of (n, k) in units of a0: a = n^2, b = n k, eps = sqrt(n^2 - k^2) / n, p = k^2.
// r(phi) = p / (1 - eps cos phi) about the nucleus in the left focus; phi = 0 is the aphelion.
struct OrbitGeometry {
    double semiMajorA0 = 1;
    double semiMinorA0 = 1;
    double eccentricity = 0;
    double semiLatusA0 = 1;
};
OrbitGeometry OrbitOf(int n, int k);

// r = p / (1 - eps cos phi), in the unit of p.
double OrbitRadius(double semiLatus, double eccentricity, double angleRad);

// One sub-step of the time law: dphi = KeplerStep s^2 k / r^2 in radians, with s pixels per a0
// and r in pixels (s = 1 for r in a0). A vanishing or non-finite r gives no step.
double KeplerAngleStepRad(double pixelsPerA0, int k, double radiusPx);

// Wavelength in Angstrom of the line from upper level e down to lower level b:
// 1e10 / ((1 / b^2 - 1 / e^2) R_H). The series limit is 1e10 b^2 / R_H.
double SeriesLine(int lower, int upper);
double SeriesLimit(int lower);

// Energy of level i in the term-scheme labels: -Z^2 13.5985 / i^2 eV.
double LevelLabelEnergyEv(int level);

} // namespace tamrin
