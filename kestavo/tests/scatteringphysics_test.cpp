// Tests of the scattering physics: the integrator against the closed-form Coulomb orbit and the
// deflection formula, the head-on case, finite values for the extreme particles, the angle
// texts, the simulation and demonstration angles and the pixel mapping.
#include "kestavo/core/ScatteringPhysics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace kestavo;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double RadToDeg = 180 / Pi;
constexpr double ZoomRanges[] = {100, 200, 400, 800, 1600, 3200, 6400};

// Runs a trajectory to its end with the stop test after every step, as the family does.
TrajectoryState RunToEnd(TrajectoryState state, double zoomRange) {
    int steps = 0;
    do {
        StepTrajectory(state);
    } while (!TrajectoryFinished(state, zoomRange) && ++steps < 100000);
    return state;
}

// Polar angle of the position above the +x axis in degrees, as PositionAngleText shows it.
double PolarAngleOfPositionDeg(const TrajectoryState& s) {
    const double phi = std::atan(std::abs(s.PosX / s.PosY)) * RadToDeg;
    return s.PosX > 0 ? 90 - phi : 90 + phi;
}

// The closed-form repulsive Coulomb orbit through the start state (Goldstein, Classical
// Mechanics, ch. 3.10: 1/r = (e cos(phi - phi0) - 1) / p, p = L^2 / alpha, e^2 = 1 + 2 E L^2 /
// alpha^2, per unit mass, alpha = Z * 0.06944 m^3/s^2): the polar angle in degrees, y up, at
// distance rEndM on the way out. The start state lies above the axis (b > 0).
double OrbitAngleDeg(const TrajectoryState& start, double rEndM) {
    const double x = start.PosX, y = -start.PosY, vx = start.VelX;
    const double alpha = start.ChargeZ * CoulombAccelCoeff;
    const double r0 = std::hypot(x, y);
    const double l = y * vx; // |x vy - y vx|
    const double energy = 0.5 * vx * vx + alpha / r0;
    const double p = l * l / alpha;
    const double e = std::sqrt(1 + 2 * energy * l * l / (alpha * alpha));
    const double phi0 = std::atan2(y, x) - std::acos((1 + p / r0) / e);
    return (phi0 - std::acos((1 + p / rEndM) / e)) * RadToDeg;
}

bool Finite(const TrajectoryState& s) {
    return std::isfinite(s.PosX) && std::isfinite(s.PosY) && std::isfinite(s.VelX) &&
           std::isfinite(s.VelY) && std::isfinite(s.Dist) && std::isfinite(s.Accel);
}

TEST(StartTrajectory, PlacesTheParticleLeftOfTheViewWithTheRunKindsSpeed) {
    const TrajectoryState single = StartSingleRun(200, 4.0, 79, 3200);
    EXPECT_EQ(single.PosX, -2 * 1.2e-12);
    EXPECT_EQ(single.PosY, -200 * 1e-15);
    EXPECT_EQ(single.VelX, std::sqrt(2 * 4.0 * 2.411136e13));
    EXPECT_EQ(single.VelY, 0);
    EXPECT_EQ(single.TimeStep, 5e-22);
    EXPECT_EQ(single.ChargeZ, 79);
    const TrajectoryState automatic = StartAutomaticRun(200, 4.0, 79, 3200);
    // The family's factor has fewer digits on purpose.
    EXPECT_EQ(automatic.VelX, std::sqrt(2 * 4.0 * 2.4111e13));
    EXPECT_NE(automatic.VelX, single.VelX);
    EXPECT_EQ(automatic.TimeStep, 1e-21);
}

TEST(StepTrajectory, UpdatesTheVelocityFirstAndMovesWithTheNewVelocity) {
    TrajectoryState s;
    s.PosX = -3e-13;
    s.PosY = -4e-13;
    s.VelX = 1e7;
    s.VelY = 0;
    s.TimeStep = 1e-21;
    s.ChargeZ = 50;
    StepTrajectory(s);
    const double dist = 5e-13;
    const double accel = 50 * 0.06944 / (dist * dist);
    const double vx = 1e7 + (-3e-13 / dist) * accel * 1e-21;
    const double vy = 0 + (-4e-13 / dist) * accel * 1e-21;
    EXPECT_EQ(s.Dist, dist);
    EXPECT_EQ(s.Accel, accel);
    EXPECT_EQ(s.VelX, vx);
    EXPECT_EQ(s.VelY, vy);
    EXPECT_EQ(s.PosX, -3e-13 + vx * 1e-21);
    EXPECT_EQ(s.PosY, -4e-13 + vy * 1e-21);
}

TEST(TrajectoryFinished, ComparesTheDistanceBeforeTheLastStep) {
    TrajectoryState s;
    s.Dist = 3e-12;
    EXPECT_FALSE(TrajectoryFinished(s, 1600));
    s.Dist = 3.0000001e-12;
    EXPECT_TRUE(TrajectoryFinished(s, 1600));
    EXPECT_FALSE(TrajectoryFinished(s, 3200));
}

// The view's start values b = 200 fm, E = 4.0 MeV, Z = 79:
// 2 atan(79 * 2.880 / (2 * 200 * 4.0)) = 16.2 degrees.
TEST(FormulaAngle, GivesSixteenPointTwoForTheStartValuesAndEitherSignOfB) {
    constexpr double toleranceDeg = 0.05;
    EXPECT_NEAR(FormulaAngleDeg(79, 200, 4.0), 16.2, toleranceDeg);
    EXPECT_EQ(FormulaAngleDeg(79, -200, 4.0), FormulaAngleDeg(79, 200, 4.0));
    EXPECT_EQ(FormulaAngleDeg(79, 0, 4.0), 180);

    TrajectoryState end = StartSingleRun(200, 4.0, 79, 1600);
    end.PosY = -1e-12;
    EXPECT_EQ(FormulaAngleText(end), "16.2");
    end.PosY = 0;
    EXPECT_EQ(FormulaAngleText(end), "180");
}

// The deflection of the textbook hyperbola, theta = pi - 2 acos(1/e) with
// e = sqrt(1 + (2 E b / alpha)^2) (Goldstein ch. 3.10), against the formula angle.
TEST(FormulaAngle, AgreesWithTheEccentricityOfTheOrbit) {
    constexpr double toleranceDeg = 0.01; // 2.880 versus 4.61428 / 1.6022 MeV fm
    for (const int z : {40, 79, 99})
        for (const double bFm : {5.0, 50.0, 200.0, 400.0})
            for (const double energyMeV : {1.0, 4.0, 7.0}) {
                const double alphaMeVFm = z * 2.880;
                const double e = std::hypot(1.0, 2 * energyMeV * bFm / alphaMeVFm);
                EXPECT_NEAR(FormulaAngleDeg(z, bFm, energyMeV),
                            (Pi - 2 * std::acos(1 / e)) * RadToDeg, toleranceDeg)
                    << "Z = " << z << ", b = " << bFm << " fm, E = " << energyMeV << " MeV";
            }
}

// The integrated position angle at the stop distance against the closed-form orbit through the
// same start state, at the same distance.
TEST(Integration, FollowsTheClosedFormOrbitToTheStopDistance) {
    constexpr double toleranceDeg = 0.25; // Euler error of the single run's 5e-22 s step
    for (const double zoomRange : {1600.0, 6400.0})
        for (const double bFm : {50.0, 100.0, 200.0, 400.0})
            for (const double energyMeV : {1.0, 2.5, 4.0, 7.0}) {
                const TrajectoryState start = StartSingleRun(bFm, energyMeV, 79, zoomRange);
                const TrajectoryState end = RunToEnd(start, zoomRange);
                EXPECT_NEAR(PolarAngleOfPositionDeg(end),
                            OrbitAngleDeg(start, std::hypot(end.PosX, end.PosY)), toleranceDeg)
                    << "zoom " << zoomRange << ", b = " << bFm << " fm, E = " << energyMeV;
            }
}

// "Comes close": at the stop distance the particle, seen from the nucleus, still lies off its
// outgoing asymptote (whose direction the formula gives) by up to asin(b / r) = 3.8 degrees.
TEST(Integration, EndsCloseToTheFormulaAngleForTheStartValues) {
    constexpr double toleranceDeg = 4.0;
    const TrajectoryState end = RunToEnd(StartSingleRun(200, 4.0, 79, 1600), 1600);
    EXPECT_NEAR(PolarAngleOfPositionDeg(end), FormulaAngleDeg(79, 200, 4.0), toleranceDeg);
    EXPECT_GT(PolarAngleOfPositionDeg(end), FormulaAngleDeg(79, 200, 4.0));
    EXPECT_EQ(PositionAngleText(end), "19.5");
}

TEST(Integration, NegativeImpactParameterMirrorsTheTrajectory) {
    for (const bool automatic : {false, true}) {
        TrajectoryState up =
            automatic ? StartAutomaticRun(150, 3.0, 60, 1600) : StartSingleRun(150, 3.0, 60, 1600);
        TrajectoryState down = automatic ? StartAutomaticRun(-150, 3.0, 60, 1600)
                                         : StartSingleRun(-150, 3.0, 60, 1600);
        for (int step = 0; step < 3000; ++step) {
            StepTrajectory(up);
            StepTrajectory(down);
            ASSERT_EQ(up.PosX, down.PosX) << "step " << step;
            ASSERT_EQ(up.PosY, -down.PosY) << "step " << step;
        }
        EXPECT_EQ(PositionAngleText(up), PositionAngleText(down));
    }
}

// Head-on, the particle turns where E_start + Z alpha / r0 = Z alpha / r (energy conservation
// from the finite start distance r0), which is Z * 2.88 / E fm for a far start.
TEST(Integration, HeadOnTurnsBackNearTheClosestApproach) {
    constexpr double relativeTolerance = 0.03; // distance sampled at steps of up to 9 fm
    for (const double zoomRange : ZoomRanges)
        for (const int z : {40, 79, 99})
            for (const double energyMeV : {1.0, 4.0, 7.0}) {
                TrajectoryState s = StartSingleRun(0, energyMeV, z, zoomRange);
                const double r0Fm = -s.PosX * 1e15;
                const double turnFm = z * 2.88 / (energyMeV + z * 2.88 / r0Fm);
                double closestFm = r0Fm;
                bool turned = false;
                do {
                    EXPECT_EQ(PositionAngleText(s), turned ? "180" : "0");
                    StepTrajectory(s);
                    EXPECT_EQ(s.PosY, 0);
                    closestFm = std::min(closestFm, s.Dist * 1e15);
                    turned = s.VelX < 0;
                } while (!TrajectoryFinished(s, zoomRange));
                EXPECT_TRUE(turned);
                EXPECT_EQ(PositionAngleText(s), "180");
                EXPECT_EQ(FormulaAngleText(s), "180");
                if (turnFm < r0Fm) {
                    EXPECT_NEAR(closestFm, turnFm, relativeTolerance * turnFm)
                        << "zoom " << zoomRange << ", Z = " << z << ", E = " << energyMeV;
                }
            }
    EXPECT_NEAR(79 * 2.88 / 4.0, 56.88, 0.01);
}

// The fastest head-on particle and the slowest ones at every zoom, with both run kinds: every
// value of every step finite, every pixel within range, and the run ends.
TEST(Integration, ExtremeParticlesStayFiniteAtEveryZoom) {
    struct Case {
        double bFm, energyMeV;
        int z;
    };
    const Case cases[] = {{0, 7.0, 40}, {0, 1.0, 99}, {1, 7.0, 40}, {-25, 1.0, 99}, {400, 1.0, 99}};
    for (const double zoomRange : ZoomRanges)
        for (const Case& c : cases)
            for (const bool automatic : {false, true}) {
                TrajectoryState s = automatic
                                        ? StartAutomaticRun(c.bFm, c.energyMeV, c.z, zoomRange)
                                        : StartSingleRun(c.bFm, c.energyMeV, c.z, zoomRange);
                int steps = 0;
                do {
                    StepTrajectory(s);
                    ASSERT_TRUE(Finite(s)) << "zoom " << zoomRange << ", step " << steps;
                    const int px = PositionToPixel(s.PosX, 900 / zoomRange, 955);
                    EXPECT_LE(std::abs(px), PixelCoordinateLimit);
                } while (!TrajectoryFinished(s, zoomRange) && ++steps < 20000);
                EXPECT_LT(steps, 20000) << "zoom " << zoomRange << ", b = " << c.bFm;
            }
}

// A step that starts on the nucleus or next to it gives finite values and turns the particle
// back against its motion.
TEST(Integration, StepOnTheNucleusStaysFinite) {
    struct Case {
        double posX, velX, velY;
    };
    const Case cases[] = {{0, 1.8e7, 0},
                          {0, 0, 0},
                          {0, -3e6, 4e6},
                          {1e-200, 1.8e7, 0},
                          {-std::numeric_limits<double>::denorm_min(), 1.8e7, 0}};
    for (const Case& c : cases) {
        TrajectoryState s = StartAutomaticRun(0, 7.0, 40, 1600);
        s.PosX = c.posX;
        s.VelX = c.velX;
        s.VelY = c.velY;
        StepTrajectory(s);
        ASSERT_TRUE(Finite(s)) << "x = " << c.posX << ", v = " << c.velX << ", " << c.velY;
        if (c.posX == 0 && c.velX > 0) {
            EXPECT_LT(s.VelX, 0);
        }
        const TrajectoryState end = RunToEnd(s, 1600);
        EXPECT_TRUE(Finite(end));
        EXPECT_TRUE(TrajectoryFinished(end, 1600));
    }
}

TEST(PositionAngleText, IsThePolarAngleSeenFromTheNucleus) {
    struct Case {
        double x, y, vx;
        const char* text;
    };
    const Case cases[] = {{-1e-12, -1e-12, 1, "135.0"}, {1e-12, -1e-12, 1, "45.0"},
                          {1e-12, -1e-14, 1, "0.6"},    {-1e-12, 1e-12, 1, "135.0"},
                          {0, -1e-13, 1, "90.0"},       {2e-13, 0, 1, "0"},
                          {2e-13, 0, 0, "0"},           {-2e-13, 0, -1, "180"}};
    for (const Case& c : cases) {
        TrajectoryState s;
        s.PosX = c.x;
        s.PosY = c.y;
        s.VelX = c.vx;
        EXPECT_EQ(PositionAngleText(s), c.text) << c.x << ", " << c.y;
    }
}

// The simulation angle atan(CF / 8e6 / b) * 360 / pi is the formula angle at 4 MeV, written with
// e and eps0 instead of 2.880 MeV fm.
TEST(SimulationAngle, IsTheFormulaAngleAtFourMeV) {
    constexpr double toleranceDeg = 0.01;
    for (const int z : {39, 79, 100})
        for (const double bFm : {1.0, 30.0, 500.0, 3260.0, 4400.0})
            EXPECT_NEAR(SimulationAngleDeg(CoulombFactorFor(z), bFm * 1e-15),
                        FormulaAngleDeg(z, bFm, 4.0), toleranceDeg)
                << "Z = " << z << ", b = " << bFm << " fm";
    EXPECT_EQ(SimulationAngleDeg(CoulombFactorFor(79), 0), 180);
    // With charge 79, impact parameters above about 3.26e-12 m give less than 1 degree.
    EXPECT_GT(SimulationAngleDeg(CoulombFactorFor(79), 3.25e-12), 1.0);
    EXPECT_LT(SimulationAngleDeg(CoulombFactorFor(79), 3.27e-12), 1.0);
}

TEST(DemoAngle, RunsFrom180DownToJustBelowZero) {
    EXPECT_EQ(DemoAngleDeg(0), 180);
    const double nearOne = DemoAngleDeg(std::nextafter(1.0, 0.0));
    EXPECT_LT(nearOne, 0);
    EXPECT_GT(nearOne, -0.003);
    // One particle in sixteen above 90 degrees: theta = 90 at u = 90^4 / 1.0498e9 = 0.0625.
    EXPECT_NEAR(DemoAngleDeg(std::pow(90.0, 4) / 1.0498e9), 90, 1e-9);
    EXPECT_NEAR(std::pow(90.0, 4) / 1.0498e9, 1.0 / 16, 1e-4);
    EXPECT_GT(DemoAngleDeg(0.3), DemoAngleDeg(0.6));
    EXPECT_EQ(DemoAngleDeg(-1), 180);
}

TEST(PositionToPixel, RoundsHalvesToEvenAndStaysInRange) {
    // 1e15 * pos * 0.5 px/fm: 5 fm -> 2.5 px -> 2, 7 fm -> 3.5 px -> 4.
    EXPECT_EQ(PositionToPixel(5e-15, 0.5, 100), 102);
    EXPECT_EQ(PositionToPixel(7e-15, 0.5, 100), 104);
    EXPECT_EQ(PositionToPixel(-5e-15, 0.5, 100), 98);
    EXPECT_EQ(PositionToPixel(1e300, 1, 100), PixelCoordinateLimit);
    EXPECT_EQ(PositionToPixel(-1e300, 1, -100), -PixelCoordinateLimit);
}

} // namespace
