// AtomRules: the derived values and texts of the atom state, and the rules of its controls.
#include "lumora/core/AtomRules.h"

#include "Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace lumora {

namespace {

// Speed of light in m/s, exact by definition of the metre.
constexpr double SpeedOfLightMs = 299792458.0;

// Keeps a derived value printable: NaN becomes 0, an overflow the largest finite value.
double FiniteOrLimit(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value))
        return value < 0 ? std::numeric_limits<double>::lowest()
                         : std::numeric_limits<double>::max();
    return value;
}

// 10^k for any whole k, split in two factors so that scale * 10^-k stays exact enough for
// exponents near the ends of the double range.
double ScaleByPowerOfTen(double value, long long k) {
    const long long half = k / 2;
    return value * std::pow(10.0, static_cast<double>(half)) *
           std::pow(10.0, static_cast<double>(k - half));
}

std::string IntText(int value) {
    return platform::FormatInt(value);
}

// f1 f2 ... fk, multiplied in this order on the binary mantissas with the exponents summed
// apart: powers of two scale exactly, so the digits are those of the plain product wherever
// that stays in range, and only a result beyond the double range overflows.
double ProductInOneRange(std::initializer_list<double> factors) {
    double mantissa = 1.0;
    long long exponent = 0;
    for (const double factor : factors) {
        int factorExponent = 0;
        mantissa *= std::frexp(factor, &factorExponent);
        int carry = 0;
        mantissa = std::frexp(mantissa, &carry);
        exponent += factorExponent + carry;
    }
    constexpr long long kFarBeyondRange = 4000;
    return std::ldexp(mantissa,
                      static_cast<int>(std::clamp(exponent, -kFarBeyondRange, kFarBeyondRange)));
}

std::string EnergyLabel(const std::string& prefix, double energyEv, const std::string& suffix,
                        const TextFits& fits) {
    const std::string fixed = prefix + EnergyNumberText(energyEv) + suffix;
    if (!fits || fits(fixed)) return fixed;
    return prefix + EnergyNumberTextScientific(energyEv) + suffix;
}

} // namespace

double LevelEnergyEv(const AtomState& state, int n) {
    if (n == 0) return 0.0;
    const double e = state.ElementaryCharge;
    const double q =
        e * state.OrbitCharge * state.NucleusCharge / state.Epsilon0 / state.PlanckH / n;
    // q^2 alone passes 1e50 and a user's mass may be 1e273 kg: the product mu q^2 would
    // overflow before the factor e brings it back.
    return FiniteOrLimit(-ProductInOneRange({q, q, state.ReducedMass, 1.0 / 8.0, e}));
}

std::string EnergyNumberText(double energyEv) {
    return platform::FormatFixed(FiniteOrLimit(energyEv), 4, 2);
}

std::string EnergyNumberTextScientific(double energyEv) {
    return platform::FormatScientific(FiniteOrLimit(energyEv), 0, 2);
}

std::string QuantumEnergyLabel(const AtomState& state, const TextFits& fits) {
    return EnergyLabel("Energy: ", LevelEnergyEv(state, state.QuantumN), "eV", fits);
}

std::string ParticleEnergyLabel(const AtomState& state, const std::string& suffix,
                                const TextFits& fits) {
    return EnergyLabel("Energy:", LevelEnergyEv(state, state.QuantumN), suffix, fits);
}

double ReducedMass(double orbitMass, double nucleusMass) {
    const double lighter = std::min(orbitMass, nucleusMass);
    const double heavier = std::max(orbitMass, nucleusMass);
    // A pair without mass has no reduced mass; 0 keeps 0/0 out of the state.
    if (!(heavier != 0.0)) return 0.0;
    const double denominator = 1.0 + lighter / heavier;
    if (denominator == 0.0) return 0.0;
    return FiniteOrLimit(lighter / denominator);
}

double LengthScaleMetres(const AtomState& state) {
    // Without mass or charge the pair is not bound and has no length unit: 0 stands for that.
    const double mu = state.ReducedMass;
    const double zo = std::fabs(state.OrbitCharge);
    const double zn = std::fabs(state.NucleusCharge);
    if (!(mu > 0.0) || !(zo > 0.0) || !(zn > 0.0)) return 0.0;
    const double hOverE = state.PlanckH / state.ElementaryCharge;
    const double scale = hOverE * hOverE * (state.Epsilon0 / mu) / std::numbers::pi / zo / zn;
    return std::isfinite(scale) ? scale : 0.0;
}

std::string LengthText(const std::string& prefix, double lengthScale) {
    long long k = 0;
    double mantissa = 0.0;
    if (std::isfinite(lengthScale) && lengthScale > 0.0) {
        k = platform::TruncToInt(std::log10(lengthScale)) - 1;
        mantissa = ScaleByPowerOfTen(lengthScale, -k);
    }
    return prefix + " = " + platform::FormatFixed(mantissa, 0, 4) + "E" + platform::FormatInt(k) +
           " m";
}

std::string TermLetter(int l) {
    const int clamped = std::clamp(l, 0, 19);
    static constexpr char firstFour[] = {'S', 'P', 'D', 'F'};
    if (clamped < 4) return std::string(1, firstFour[clamped]);
    // From G on in alphabetical order, leaving out P and S, which already stand for l = 1, 0.
    const int code = clamped < 13 ? 67 + clamped : clamped < 15 ? 68 + clamped : 69 + clamped;
    return std::string(1, static_cast<char>(code));
}

int AutomaticCoordSize(int n, int l) {
    // In double: 3n^2 overflows an int for the values a half-typed field can hold.
    const double size = 3.0 * n * n - static_cast<double>(l) * (l + 1.0);
    return static_cast<int>(std::clamp(size, 1.0, 400.0));
}

std::string SphericalCaptionGerman(int l, int m) {
    return "|Y(" + IntText(l) + "," + IntText(m) + ")|^2: " +
           (m != 0 ? "|zugeordnete Kugelflächenfunktion|^2" : "|Kugelflächenfunktion|^2");
}

std::string SphericalCaptionEnglish(int l, int m) {
    return "|Y(" + IntText(l) + "," + IntText(m) +
           ")|^2: " + (m != 0 ? "|associated Spherical Function|^2" : "|Spherical Function|^2");
}

std::string RadialCaptionGerman(int mode) {
    switch (std::clamp(mode, 0, 2)) {
    case 1:
        return "R(n,l)^2 : Radialfunktion^2";
    case 2:
        return "r^2*R(n,l)^2: r^2*Radialfunktion^2";
    default:
        return "R(n,l): Radialfunktion";
    }
}

std::string RadialCaptionEnglish(int mode) {
    switch (std::clamp(mode, 0, 2)) {
    case 1:
        return "R(n,l)^2 : Radial Function^2";
    case 2:
        return "r^2*R(n,l)^2: r^2*Radial Function^2";
    default:
        return "R(n,l): Radial Function";
    }
}

double MassFromUnit(double number, int unitIndex, double elementaryCharge) {
    const int unit = std::clamp(unitIndex, 0, 2);
    // The factor (at most 1e9 eV in kg, about 1.8e-27) first, so that no finite number overflows.
    const double kgPerUnit =
        std::pow(10.0, 3.0 * (unit + 1)) * elementaryCharge / (SpeedOfLightMs * SpeedOfLightMs);
    return FiniteOrLimit(number * kgPerUnit);
}

double ReadDecimalCommaOrPoint(const std::string& text) {
    std::string pointText = text;
    if (const auto comma = pointText.find(','); comma != std::string::npos) pointText[comma] = '.';
    return FiniteOrLimit(platform::ReadReal(pointText).value);
}

int ReadFieldInt(const std::string& text) {
    const long long value = platform::ReadInt(text).value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int OrbitChargeFromText(const std::string& text) {
    return std::clamp(ReadFieldInt(text), LowestOrbitCharge, -1);
}

int NucleusChargeFromText(const std::string& text) {
    return std::clamp(ReadFieldInt(text), 1, HighestNucleusCharge);
}


std::string DescribedState(int n, int l, int m, const std::string& orbitParticle,
                           const std::string& nucleus) {
    std::string letter = TermLetter(l);
    for (char& c : letter) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string particle = orbitParticle == "Elektron" ? "electron"
                                 : orbitParticle == "Myon"   ? "muon"
                                                             : "particle of your own";
    const std::string core = nucleus == "Proton" ? "a proton" : "a nucleus of your own";
    return std::to_string(n) + letter + ", m = " + std::to_string(m) + ", " + particle +
           " around " + core;
}

} // namespace lumora
