// Tests of the orbit model's energies, photons, selection rule, orbits, time law and series.
#include "tamrin/core/OrbitPhysics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tamrin;

namespace {

// The documented photon values are printed with five decimals of eV and three of Angstrom;
// they must agree to half a unit of the last printed digit.
constexpr double EnergyToleranceEv = 0.5e-5;
constexpr double WavelengthToleranceA = 0.5e-3;
// Series lines are printed to the thousandth of an Angstrom.
constexpr double LineToleranceA = 0.5e-3;

OrbitState Transition(OrbitModel model, int n, int k, int newN, int newK, bool coMotion = false) {
    OrbitState s;
    s.Model = model;
    s.CurrentN = n;
    s.CurrentK = k;
    s.NewN = newN;
    s.NewK = newK;
    SetNucleusCoMotion(s, coMotion);
    return s;
}

constexpr auto Circular = OrbitModel::Circular;
constexpr auto Elliptic = OrbitModel::Elliptic;

TEST(Photon, DocumentedTransitions) {
    struct Case {
        const char* name;
        OrbitState state;
        double energyEv;
        double wavelengthA; // 0: not documented
    };
    const Case cases[] = {
        {"1 -> 2", Transition(Circular, 1, 1, 2, 2), 10.20435, 1215.023},
        {"2 -> 3", Transition(Circular, 2, 2, 3, 3), 1.88970, 6561.122},
        {"1 -> ionised", Transition(Circular, 1, 1, 7, 7), 13.60580, 911.267},
        {"1 -> 2 co-moving nucleus", Transition(Circular, 1, 1, 2, 2, true), 10.19880, 1215.684},
        {"emission 3 -> 2", Transition(Circular, 3, 3, 2, 2), 1.88970, 6561.122},
        {"elliptic (1,1) -> (2,1)", Transition(Elliptic, 1, 1, 2, 1), 10.20448, 0},
    };
    for (const Case& c : cases) {
        const PhotonValues photon = PhotonOf(c.state);
        EXPECT_NEAR(photon.energyEv, c.energyEv, EnergyToleranceEv) << c.name;
        if (c.wavelengthA > 0) {
            EXPECT_NEAR(photon.wavelengthA, c.wavelengthA, WavelengthToleranceA) << c.name;
        }
    }
}

TEST(Photon, FineStructureOfShellTwo) {
    // (2, 1) -> (2, 2): 4.528e-5 eV and 2.738e8 Angstrom, printed to four significant digits.
    const PhotonValues photon = PhotonOf(Transition(Elliptic, 2, 1, 2, 2));
    EXPECT_NEAR(photon.energyEv, 4.528e-5, 0.0005e-5);
    EXPECT_NEAR(photon.wavelengthA, 2.738e8, 0.0005e8);
}

TEST(Photon, NoEnergyDifferenceGivesNoWavelength) {
    const PhotonValues photon = PhotonOf(Transition(Elliptic, 7, 7, 7, 7));
    EXPECT_EQ(photon.energyEv, 0.0);
    EXPECT_EQ(photon.wavelengthA, 0.0);
}

TEST(Energy, RydbergOfBothMasses) {
    // 13.605805 eV with the electron mass, 13.598399 eV with the reduced mass.
    EXPECT_NEAR(RydbergEnergy(ElectronMass) / ElementaryCharge, 13.605805, 0.5e-6);
    EXPECT_NEAR(RydbergEnergy(ReducedElectronMass()) / ElementaryCharge, 13.598399, 0.5e-6);
    // The Rydberg constant of hydrogen in the same units: R_H h c is the reduced-mass energy
    // to within the difference of the constants' vintages (1e-4 relative).
    EXPECT_NEAR(RydbergH * PlanckH * SpeedOfLight / RydbergEnergy(ReducedElectronMass()), 1.0,
                1e-4);
}

TEST(Energy, IonisedAndOutOfModelStates) {
    for (const OrbitModel model : {Circular, Elliptic}) {
        EXPECT_EQ(BindingEnergy(7, 7, model, ElectronMass), 0.0);
        // States outside the model are taken as the nearest model state, never k = 0.
        EXPECT_EQ(BindingEnergy(3, 0, model, ElectronMass),
                  BindingEnergy(3, 1, model, ElectronMass));
        EXPECT_EQ(BindingEnergy(2, 9, model, ElectronMass),
                  BindingEnergy(2, 2, model, ElectronMass));
        EXPECT_EQ(BindingEnergy(-4, 1, model, ElectronMass),
                  BindingEnergy(1, 1, model, ElectronMass));
        EXPECT_EQ(BindingEnergy(100, 1, model, ElectronMass), 0.0);
    }
    // The circle k = n lies below the circular level by alpha^2 / (4 n^2) of it.
    const double circular = BindingEnergy(3, 3, Circular, ElectronMass);
    EXPECT_NEAR(BindingEnergy(3, 3, Elliptic, ElectronMass) / circular - 1,
                FineStructure * FineStructure / 9 * 0.25, 1e-15);
}

TEST(Rule, TransitionAllowed) {
    struct Case {
        const char* name;
        OrbitState state;
        bool rule;
        bool allowed;
    };
    const Case cases[] = {
        {"same state", Transition(Circular, 2, 2, 2, 2), false, false},
        {"circular other shell", Transition(Circular, 2, 2, 3, 3), false, true},
        {"circular same shell other k", Transition(Circular, 2, 2, 2, 1), false, false},
        {"ionised to ionised with rule", Transition(Elliptic, 7, 7, 7, 7), true, false},
        {"elliptic without rule", Transition(Elliptic, 3, 1, 2, 1), false, true},
        {"rule: (3,1) -> (2,1)", Transition(Elliptic, 3, 1, 2, 1), true, false},
        {"rule: (3,2) -> (2,1)", Transition(Elliptic, 3, 2, 2, 1), true, true},
        {"rule: (2,1) -> ionised", Transition(Elliptic, 2, 1, 7, 7), true, true},
        {"rule: ionised -> (6,6)", Transition(Elliptic, 7, 7, 6, 6), true, true},
        {"rule: ionised -> (6,5)", Transition(Elliptic, 7, 7, 6, 5), true, false},
    };
    for (Case c : cases) {
        c.state.SelectionRule = c.rule;
        EXPECT_EQ(TransitionAllowed(c.state), c.allowed) << c.name;
    }
}

TEST(Rule, ValidNewStates) {
    OrbitState s;
    s.Model = Elliptic;
    const struct {
        int n, k;
        bool valid;
    } cases[] = {{1, 1, true},   {6, 1, true},  {7, 7, true},  {3, 4, false}, {0, 1, false},
                 {-2, 1, false}, {7, 6, false}, {8, 8, false}, {2, 0, false}};
    for (const auto& c : cases) {
        s.NewN = c.n;
        s.NewK = c.k;
        EXPECT_EQ(NewStateValid(s), c.valid) << c.n << "," << c.k;
    }
    // The circular model ignores k', which every transition sets to n'.
    s.Model = Circular;
    s.NewN = 3;
    s.NewK = 6;
    EXPECT_TRUE(NewStateValid(s));
    s.NewN = 9;
    EXPECT_FALSE(NewStateValid(s));
}

TEST(Orbit, EllipseAboutItsFocus) {
    // r(phi) = p / (1 - eps cos phi): aphelion a (1 + eps) at phi = 0, perihelion a (1 - eps),
    // and the semi-minor axis from a and eps, b = a sqrt(1 - eps^2).
    for (int n = 1; n <= 6; ++n)
        for (int k = 1; k <= n; ++k) {
            const OrbitGeometry o = OrbitOf(n, k);
            const double a = o.semiMajorA0, e = o.eccentricity;
            EXPECT_NEAR(OrbitRadius(o.semiLatusA0, e, 0), a * (1 + e), 1e-9);
            EXPECT_NEAR(OrbitRadius(o.semiLatusA0, e, std::numbers::pi), a * (1 - e), 1e-9);
            EXPECT_NEAR(a * std::sqrt(1 - e * e), o.semiMinorA0, 1e-9);
        }
    EXPECT_EQ(OrbitOf(3, 3).eccentricity, 0.0);
    EXPECT_EQ(OrbitOf(3, 3).semiMajorA0, 9.0);
}

// Sub-steps of the time law until the angle has gone once round.
int SubStepsPerRevolution(int n, int k, double pixelsPerA0) {
    const OrbitGeometry o = OrbitOf(n, k);
    const double p = o.semiLatusA0 * pixelsPerA0;
    double angle = 0;
    int steps = 0;
    while (angle < 2 * std::numbers::pi) {
        angle += KeplerAngleStepRad(pixelsPerA0, k, OrbitRadius(p, o.eccentricity, angle));
        ++steps;
    }
    return steps;
}

TEST(TimeLaw, PeriodGrowsAsTheCubeOfTheShell) {
    // The areal speed r^2 dphi / 2 = KeplerStep k / 2 sweeps the ellipse's area pi n^3 k in
    // 2 pi n^3 / KeplerStep sub-steps, about 304 n^3: 1.52 n^3 s at 20 sub-steps per 100 ms.
    // Stepping meets the area law to within a few sub-steps (0.5 % of a revolution).
    for (int n = 1; n <= 6; ++n)
        for (const int k : {1, n}) {
            const double areaLaw = 2 * std::numbers::pi * n * n * n / KeplerStep;
            const int stepped = SubStepsPerRevolution(n, k, 17.0);
            EXPECT_NEAR(stepped, areaLaw, 0.005 * areaLaw + 2) << "n=" << n << " k=" << k;
            const double seconds = stepped / 20.0 * 0.1;
            EXPECT_NEAR(seconds, 1.52 * n * n * n, 0.01 * 1.52 * n * n * n) << "n=" << n;
        }
    // The scale of the view does not change the speed.
    EXPECT_EQ(SubStepsPerRevolution(2, 1, 4.0), SubStepsPerRevolution(2, 1, 40.0));
}

TEST(TimeLaw, NoStepFromAVanishingRadius) {
    EXPECT_EQ(KeplerAngleStepRad(17, 1, 0.0), 0.0);
    EXPECT_EQ(KeplerAngleStepRad(0, 1, 0.0), 0.0);
}

TEST(Series, LinesAndLimits) {
    EXPECT_NEAR(SeriesLine(1, 2), 1215.685, LineToleranceA);
    EXPECT_NEAR(SeriesLine(2, 3), 6564.697, LineToleranceA);
    EXPECT_NEAR(SeriesLimit(1), 911.763, LineToleranceA);
    // The lines of a series crowd towards its limit from above.
    for (int b = 1; b <= 5; ++b) {
        EXPECT_GT(SeriesLine(b, 30 * b - 1), SeriesLimit(b));
        EXPECT_NEAR(SeriesLine(b, 100000), SeriesLimit(b), 1e-3);
    }
    EXPECT_EQ(SeriesLine(2, 2), 0.0);
    EXPECT_EQ(SeriesLine(0, 3), 0.0);
}

TEST(Series, LevelLabels) {
    EXPECT_NEAR(LevelLabelEnergyEv(1), -13.5985, 1e-12);
    EXPECT_NEAR(LevelLabelEnergyEv(3), -13.5985 / 9, 1e-12);
}

} // namespace
