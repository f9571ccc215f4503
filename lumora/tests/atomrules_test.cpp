// Tests of the derived values and texts of the atom state and of the field readings.
#include "lumora/core/AtomRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace lumora;

namespace {

// Masses are compared to the digits the particle dialogs show (five significant digits).
constexpr double MassToleranceKg = 1e-35;
// Length units to the four decimals of the length field.
constexpr double LengthToleranceM = 1e-15;
// Hydrogen ground state to the two decimals of the energy label.
constexpr double EnergyToleranceEv = 0.005;

AtomState Muonic() {
    AtomState state;
    state.OrbitMass = state.MuonMass;
    state.ReducedMass = ReducedMass(state.OrbitMass, state.NucleusMass);
    return state;
}

struct EnergyCase {
    const char* name;
    bool muon;
    int n;
    const char* number;
};

TEST(Energy, LevelTextsOfElectronAndMuon) {
    // Level energies as the energy label shows them for the documented particle pairs.
    const EnergyCase cases[] = {
        {"electron n=1", false, 1, "-13.60"},
        {"electron n=2", false, 2, "-3.40"},
        {"electron n=20", false, 20, "-0.03"},
        {"muon n=1", true, 1, "-2527.75"},
    };
    for (const auto& c : cases) {
        const AtomState state = c.muon ? Muonic() : AtomState{};
        EXPECT_EQ(EnergyNumberText(LevelEnergyEv(state, c.n)), c.number) << c.name;
    }
}

TEST(Energy, LabelsOfTheQuantumAndParticleHandlers) {
    AtomState state;
    EXPECT_EQ(QuantumEnergyLabel(state), "Energy: -13.60eV");
    state.QuantumN = 20;
    EXPECT_EQ(QuantumEnergyLabel(state), "Energy: -0.03eV");
    AtomState muon = Muonic();
    EXPECT_EQ(ParticleEnergyLabel(muon, "eV  "), "Energy:-2527.75eV  ");
    state.QuantumN = 2;
    EXPECT_EQ(ParticleEnergyLabel(state, "eV   "), "Energy:-3.40eV   ");
}

TEST(Energy, AgreesWithTheHydrogenIonisationEnergy) {
    // NIST: the ionisation energy of hydrogen (reduced-mass corrected) is 13.598 eV, and a
    // nucleus of charge Z scales it by Z^2 (He+: 54.42 eV).
    AtomState state;
    EXPECT_NEAR(LevelEnergyEv(state, 1), -13.598, EnergyToleranceEv);
    state.NucleusCharge = 2;
    EXPECT_NEAR(LevelEnergyEv(state, 1), 4 * LevelEnergyEv(AtomState{}, 1), 1e-9);
    state.OrbitCharge = -2;
    EXPECT_NEAR(LevelEnergyEv(state, 3), 16 * LevelEnergyEv(AtomState{}, 3), 1e-9);
}

TEST(Energy, FiniteForStatesWithoutALevel) {
    AtomState state;
    EXPECT_EQ(LevelEnergyEv(state, 0), 0.0);
    EXPECT_EQ(LevelEnergyEv(state, -1), LevelEnergyEv(state, 1));
    EXPECT_TRUE(std::isfinite(LevelEnergyEv(state, INT_MIN)));
    state.ReducedMass = 0.0;
    EXPECT_EQ(EnergyNumberText(LevelEnergyEv(state, 1)), "0.00");
    state.ReducedMass = std::numeric_limits<double>::max();
    state.NucleusCharge = 1e100;
    EXPECT_TRUE(std::isfinite(LevelEnergyEv(state, 1)));
    EXPECT_EQ(EnergyNumberText(std::numeric_limits<double>::quiet_NaN()), "0.00");
}

// A user's particle of 1e300 GeV/c^2 about a nucleus of 1e300 MeV/c^2, as the dialogs make them.
AtomState HugeUserPair() {
    AtomState state;
    state.OrbitMass = MassFromUnit(1e300, 2, state.ElementaryCharge);
    state.NucleusMass = MassFromUnit(1e300, 1, state.ElementaryCharge);
    state.ReducedMass = ReducedMass(state.OrbitMass, state.NucleusMass);
    return state;
}

TEST(Energy, HugeMassesDoNotOverflowOnTheWay) {
    // The level energy is linear in mu: E = E_hydrogen * mu / mu_hydrogen, here about
    // -13.6 eV * 1.78e270 kg / 9.1e-31 kg = -2.66e301 eV, far below the double limit.
    const AtomState huge = HugeUserPair();
    const AtomState hydrogen;
    const double byScaling = LevelEnergyEv(hydrogen, 1) * (huge.ReducedMass / hydrogen.ReducedMass);
    constexpr double RelativeTolerance = 1e-12;
    const double energy = LevelEnergyEv(huge, 1);
    EXPECT_NEAR(energy, byScaling, std::fabs(byScaling) * RelativeTolerance);
    EXPECT_NEAR(energy, -2.66e301, 0.005e301);
    // Where the plain product stays in range, the digits are the plain product's.
    const double q = hydrogen.ElementaryCharge * hydrogen.OrbitCharge * hydrogen.NucleusCharge /
                     hydrogen.Epsilon0 / hydrogen.PlanckH / 2;
    EXPECT_EQ(LevelEnergyEv(hydrogen, 2),
              -(q * q) * hydrogen.ReducedMass / 8.0 * hydrogen.ElementaryCharge);
}

TEST(Energy, LabelTurnsScientificOnlyWhereTheFixedFormDoesNotFit) {
    // A label as wide as 20 characters.
    const TextFits twentyCharacters = [](const std::string& text) { return text.size() <= 20; };
    const AtomState huge = HugeUserPair();
    const AtomState hydrogen;
    EXPECT_EQ(QuantumEnergyLabel(hydrogen, twentyCharacters), "Energy: -13.60eV");
    EXPECT_EQ(ParticleEnergyLabel(hydrogen, "eV  ", twentyCharacters), "Energy:-13.60eV  ");
    EXPECT_EQ(QuantumEnergyLabel(huge, twentyCharacters), "Energy: -2.66E+301eV");
    EXPECT_EQ(ParticleEnergyLabel(huge, "eV   ", twentyCharacters), "Energy:-2.66E+301eV   ");
    // A number just too long for the width: 15 characters.
    AtomState heavy = hydrogen;
    heavy.ReducedMass = hydrogen.ReducedMass * 1.956e9;
    EXPECT_EQ(QuantumEnergyLabel(heavy, twentyCharacters), "Energy: -2.66E+10eV");
    // Without a width the fixed form stands, as long as it is: "Energy: -", 302 digits, ".00eV".
    EXPECT_EQ(QuantumEnergyLabel(heavy), "Energy: -26598369579.56eV");
    EXPECT_EQ(QuantumEnergyLabel(huge).size(), 9u + 302u + 5u);
}

TEST(ReducedMass, ElectronProtonAndMasslessPairs) {
    // Textbook: the reduced electron mass in hydrogen is 0.99946 m_e.
    const AtomState state;
    EXPECT_NEAR(ReducedMass(state.ElectronMass, state.ProtonMass), 0.999456 * state.ElectronMass,
                MassToleranceKg);
    EXPECT_EQ(ReducedMass(0.0, state.ProtonMass), 0.0);
    EXPECT_EQ(ReducedMass(0.0, 0.0), 0.0);
    EXPECT_EQ(ReducedMass(1.0, -1.0), 0.0);
    // Two equal huge masses still halve: the product alone would overflow.
    EXPECT_DOUBLE_EQ(ReducedMass(1e200, 1e200), 0.5e200);
    EXPECT_DOUBLE_EQ(
        ReducedMass(std::numeric_limits<double>::max(), std::numeric_limits<double>::max()),
        std::numeric_limits<double>::max() / 2);
}

TEST(ReducedMass, ExtremeRatiosKeepTheLighterMass) {
    // mu -> the lighter mass when the other is overwhelmingly heavier, in either order.
    EXPECT_DOUBLE_EQ(ReducedMass(1e300, 1e-300), 1e-300);
    EXPECT_DOUBLE_EQ(ReducedMass(1e-300, 1e300), 1e-300);
    EXPECT_DOUBLE_EQ(ReducedMass(1e273, 1e270), 1e270 / 1.001);
}

TEST(LengthUnit, ScaleOfElectronAndMuonWithProton) {
    // Bohr radius 0.529177e-10 m divided by the reduced-mass factor 0.999456: 5.2947e-11 m;
    // muonic hydrogen 2.8483e-13 m.
    EXPECT_NEAR(LengthScaleMetres(AtomState{}), 5.2947e-11, LengthToleranceM);
    EXPECT_NEAR(LengthScaleMetres(Muonic()), 2.8483e-13, LengthToleranceM);
    EXPECT_EQ(LengthText("a0", LengthScaleMetres(AtomState{})), "a0 = 5.2947E-11 m");
    EXPECT_EQ(LengthText("r0", LengthScaleMetres(Muonic())), "r0 = 2.8483E-13 m");
}

TEST(LengthUnit, ChargesShrinkTheUnit) {
    AtomState state;
    state.OrbitCharge = -2;
    state.NucleusCharge = 3;
    EXPECT_NEAR(LengthScaleMetres(state), LengthScaleMetres(AtomState{}) / 6, LengthToleranceM);
}

TEST(LengthUnit, UnboundPairsHaveNoUnit) {
    // Without mass or charge nothing is bound: the scale is 0 and the text stays finite.
    AtomState massless;
    massless.ReducedMass = 0.0;
    AtomState uncharged;
    uncharged.NucleusCharge = 0.0;
    EXPECT_EQ(LengthScaleMetres(massless), 0.0);
    EXPECT_EQ(LengthScaleMetres(uncharged), 0.0);
    EXPECT_EQ(LengthText("r0", 0.0), "r0 = 0.0000E0 m");
}

struct LengthTextCase {
    double scaleM;
    const char* text;
};

TEST(LengthUnit, TextKeepsOneDigitMoreBeforeThePointAtPowersOfTen) {
    // The exponent is trunc(log10) - 1, so an exact power of ten shows the mantissa 10.
    const LengthTextCase cases[] = {
        {5.29468e-11, "r0 = 5.2947E-11 m"},
        {1e-10, "r0 = 10.0000E-11 m"},
        {1e-13, "r0 = 10.0000E-14 m"},
        {9.99994e-12, "r0 = 9.9999E-12 m"},
        {2.5, "r0 = 25.0000E-1 m"},
        {4.9e-324, "r0 = 4.9407E-324 m"},
        {std::numeric_limits<double>::infinity(), "r0 = 0.0000E0 m"},
        {std::numeric_limits<double>::quiet_NaN(), "r0 = 0.0000E0 m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LengthText("r0", c.scaleM), c.text) << c.scaleM;
}

TEST(TermLetter, SpectroscopicLettersSkipPAndS) {
    // Spectroscopic notation: S P D F, then alphabetical without P and S.
    const std::string letters = "SPDFGHIJKLMNOQRTUVWX";
    for (int l = 0; l < 20; ++l) {
        EXPECT_EQ(TermLetter(l), std::string(1, letters[l])) << "l=" << l;
    }
    EXPECT_EQ(TermLetter(-1), "S");
    EXPECT_EQ(TermLetter(INT_MIN), "S");
    EXPECT_EQ(TermLetter(20), "X");
    EXPECT_EQ(TermLetter(INT_MAX), "X");
}

struct SizeCase {
    int n;
    int l;
    int size;
};

TEST(AutomaticCoordSize, ThreeNSquaredMinusLLPlusOneWithinTheScrollRange) {
    const SizeCase cases[] = {
        {1, 0, 3},         {4, 3, 36},      {12, 0, 400},    {11, 0, 363},
        {20, 19, 400},     {0, 0, 1},       {1, 5, 1},       {INT_MAX, 0, 400},
        {INT_MIN, 0, 400}, {3, INT_MAX, 1}, {3, INT_MIN, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutomaticCoordSize(c.n, c.l), c.size) << "n=" << c.n << " l=" << c.l;
    }
}

TEST(Captions, SphericalWindow) {
    EXPECT_EQ(SphericalCaptionGerman(1, -1), "|Y(1,-1)|^2: |zugeordnete Kugelflächenfunktion|^2");
    EXPECT_EQ(SphericalCaptionGerman(3, 0), "|Y(3,0)|^2: |Kugelflächenfunktion|^2");
    EXPECT_EQ(SphericalCaptionEnglish(0, 0), "|Y(0,0)|^2: |Spherical Function|^2");
    EXPECT_EQ(SphericalCaptionEnglish(12, 7), "|Y(12,7)|^2: |associated Spherical Function|^2");
}

TEST(Captions, RadialWindowByMode) {
    const char* german[] = {"R(n,l): Radialfunktion", "R(n,l)^2 : Radialfunktion^2",
                            "r^2*R(n,l)^2: r^2*Radialfunktion^2"};
    const char* english[] = {"R(n,l): Radial Function", "R(n,l)^2 : Radial Function^2",
                             "r^2*R(n,l)^2: r^2*Radial Function^2"};
    for (int mode = 0; mode < 3; ++mode) {
        EXPECT_EQ(RadialCaptionGerman(mode), german[mode]) << mode;
        EXPECT_EQ(RadialCaptionEnglish(mode), english[mode]) << mode;
    }
    EXPECT_EQ(RadialCaptionGerman(-1), german[0]);
    EXPECT_EQ(RadialCaptionEnglish(7), english[2]);
}

struct MassCase {
    double number;
    int unit;
    double massKg;
};

TEST(MassFromUnit, EnergyEquivalentsInKilograms) {
    // m = E / c^2: 511 keV is the electron, 938.28 MeV the proton, 105 MeV about the muon.
    const AtomState state;
    const MassCase cases[] = {
        {511, 0, 9.1095e-31}, {938.28, 1, 1.6726e-27}, {0.5, 1, 8.9135e-31},
        {105, 1, 1.8718e-28}, {1, 2, 1.7827e-27},      {0, 1, 0.0},
        {1, 7, 1.7827e-27},   {1, -3, 1.7827e-33},
    };
    for (const auto& c : cases) {
        const double tolerance = std::max(MassToleranceKg, c.massKg * 1e-4);
        EXPECT_NEAR(MassFromUnit(c.number, c.unit, state.ElementaryCharge), c.massKg, tolerance)
            << c.number << " in unit " << c.unit;
    }
    EXPECT_TRUE(
        std::isfinite(MassFromUnit(std::numeric_limits<double>::max(), 2, state.ElementaryCharge)));
}

TEST(FieldReading, DecimalCommaOrPoint) {
    const std::pair<const char*, double> cases[] = {
        {"0,5", 0.5}, {"0.5", 0.5}, {"  12,25abc", 12.25}, {"1,5,7", 1.5},
        {"abc", 0.0}, {"", 0.0},    {"-3,5", -3.5},        {"938.28", 938.28},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(ReadDecimalCommaOrPoint(text), value) << '"' << text << '"';
    }
}

TEST(FieldReading, WholeNumbersOfTheQuantumFields) {
    const std::pair<const char*, int> cases[] = {
        {"25", 25},
        {" -3", -3},
        {"+7", 7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"2.9", 2},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ReadFieldInt(text), value) << '"' << text << '"';
    }
}

struct ChargeCase {
    const char* text;
    int orbit;
    int nucleus;
};

TEST(FieldReading, ChargesOfTheParticleDialogsKeepTheirSide) {
    // Orbit charge whole, from -99 to -1; nucleus charge whole, from 1 to 999.
    const ChargeCase cases[] = {
        {"-3", -3, 1},
        {"3", -1, 3},
        {"0", -1, 1},
        {"-1", -1, 1},
        {"", -1, 1},
        {"abc", -1, 1},
        {"-2.7", -2, 1},
        {" 12e", -1, 12},
        {"-99", -99, 1},
        {"-100", -99, 1},
        {"999", -1, 999},
        {"1000", -1, 999},
        {"-99999999999", -99, 1},
        {"99999999999", -1, 999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrbitChargeFromText(c.text), c.orbit) << '"' << c.text << '"';
        EXPECT_EQ(NucleusChargeFromText(c.text), c.nucleus) << '"' << c.text << '"';
    }
}

} // namespace

// The words a screen reader hears for the pictures' state: term in lower case, m with its sign,
// and the particles as the Particle menu names them.
TEST(DescribedState, NamesTermMAndParticles) {
    const struct {
        int n, l, m;
        const char* orbit;
        const char* nucleus;
        const char* words;
    } cases[] = {
        {3, 2, -1, "Elektron", "Proton", "3d, m = -1, electron around a proton"},
        {1, 0, 0, "Myon", "Proton", "1s, m = 0, muon around a proton"},
        {4, 3, 2, "User Def.", "User Def.", "4f, m = 2, particle of your own around a nucleus of your own"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribedState(c.n, c.l, c.m, c.orbit, c.nucleus), c.words) << c.words;
}
