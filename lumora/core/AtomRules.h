// AtomRules: the derived values and texts of the atom state, and the rules of its controls.
#pragma once

#include "lumora/core/AtomState.h"

#include <functional>
#include <string>

namespace lumora {

// Level energy in eV: -mu e^4 Zo^2 Zn^2 / (8 eps0^2 h^2 n^2) / e, computed as
// q = e Zo Zn / eps0 / h / n, E = -q^2 mu / 8 e, without an intermediate overflow wherever
// the energy itself is a finite double. n = 0 gives 0 (nothing is shown then).
double LevelEnergyEv(const AtomState& state, int n);
// Energy number with two decimals, at least four characters: "-13.60".
std::string EnergyNumberText(double energyEv);
// The same in scientific form with two decimals, for numbers too long to show: "-2.66E+301".
std::string EnergyNumberTextScientific(double energyEv);

// Whether a label's whole text fits the label's width.
using TextFits = std::function<bool(const std::string& text)>;
// "Energy: " + number + "eV", the text of the quantum-number handlers. The number is in the
// scientific form when `fits` is given and the fixed form does not fit.
std::string QuantumEnergyLabel(const AtomState& state, const TextFits& fits = {});
// "Energy:" + number + suffix, the text of the particle handlers; `fits` as above.
std::string ParticleEnergyLabel(const AtomState& state, const std::string& suffix,
                                const TextFits& fits = {});

// mu = m1 m2 / (m1 + m2) in kg, computed as min / (1 + min / max), which neither overflows
// for huge masses nor loses the lighter mass's digits at extreme ratios.
double ReducedMass(double orbitMass, double nucleusMass);
// r0 = (h/e)^2 eps0 / mu / pi / |Zo| / Zn in metres.
double LengthScaleMetres(const AtomState& state);
// prefix + " = " + mantissa (4 decimals) + "E" + exponent + " m", with
// exponent = trunc(log10(scale)) - 1: "a0 = 5.2947E-11 m".
std::string LengthText(const std::string& prefix, double lengthScale);

// Spectroscopic letter of l: S, P, D, F, then G.. skipping P and S ("J" for 7, "Q" for 13,
// "T" for 15). Values outside 0..19 give the letter of the nearest valid l.
std::string TermLetter(int l);

// The state in words for a screen reader: "3d, m = -1, electron around a proton", from the
// quantum numbers and the particles' names as the menus set them ("Elektron", "Myon",
// "User Def."; "Proton", "User Def.").
std::string DescribedState(int n, int l, int m, const std::string& orbitParticle,
                           const std::string& nucleus);

// Automatic coordinate size 3n^2 - l(l+1), limited to 1..400.
int AutomaticCoordSize(int n, int l);

// Caption of the spherical window as the m handlers write it (German) and as its drawing
// writes it (English).
std::string SphericalCaptionGerman(int l, int m);
std::string SphericalCaptionEnglish(int l, int m);

// Captions of the radial window by mode (0 R, 1 R^2, 2 r^2R^2): German from the main window's
// mode selector, English from the drawing.
std::string RadialCaptionGerman(int mode);
std::string RadialCaptionEnglish(int mode);

// Mass in kg of `number` in the unit keV/c^2 (0), MeV/c^2 (1) or GeV/c^2 (2):
// number * 10^(3 (unit + 1)) * e / c^2 with c = 299792458 m/s.
double MassFromUnit(double number, int unitIndex, double elementaryCharge);

// Reads a decimal real after replacing the first comma by a point; no number reads as 0.
double ReadDecimalCommaOrPoint(const std::string& text);

// Reads a whole number the way the quantum-number fields do (blanks, sign, stop at the first
// invalid character, no number reads as 0), limited to the int range.
int ReadFieldInt(const std::string& text);

// The charges a particle dialog's charge field can show beside its arrows, in elementary
// charges: the orbiting particle's from -99 to -1, the nucleus's from 1 to 999 (every known
// element has Z <= 118).
constexpr int LowestOrbitCharge = -99;
constexpr int HighestNucleusCharge = 999;
// The charge typed into a particle dialog: a whole number read as above, kept in the range of
// its side.
int OrbitChargeFromText(const std::string& text);
int NucleusChargeFromText(const std::string& text);

} // namespace lumora
