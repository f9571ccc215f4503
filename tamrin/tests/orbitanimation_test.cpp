// Tests of the orbit view's scale and figures, the electron's tick and the photon's flight.
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/OrbitAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

using namespace tamrin;

namespace {

// A 585-pixel view with the documented numbers at P = 40: R = 272, s = 17 pixels per a0.
const Box Image1{1, 85, 585, 585};

TEST(View, ScaleOfTheDocumentedView) {
    const OrbitView view = MakeOrbitView(585, 585, 40);
    EXPECT_EQ(view.originX, 292);
    EXPECT_EQ(view.radiusPx, 272);
    EXPECT_DOUBLE_EQ(view.pixelsPerA0, 17.0);
    EXPECT_EQ(ElectronSizePx(40), 5);
    EXPECT_EQ(NucleusRadiusPx(view), 2); // Round(1.7), at least 2
    EXPECT_EQ(NucleusBox(view, Image1), (Box{1 + 292 - 2, 85 + 292 - 2, 4, 4}));
    EXPECT_EQ(HalfWidthText(40), "16.0");
    EXPECT_EQ(HalfWidthText(30), "9.0");
    EXPECT_EQ(HalfWidthText(10), "1.0");
    EXPECT_EQ(HalfWidthText(82), "67.2");
    // A large scale gives a large nucleus: s = 272 at P = 10, radius Round(27.2).
    EXPECT_EQ(NucleusRadiusPx(MakeOrbitView(585, 585, 10)), 27);
}

TEST(View, TinyPictureKeepsAPositiveScale) {
    const OrbitView view = MakeOrbitView(10, 0, 0);
    EXPECT_EQ(view.scalePosition, MassStabMin);
    EXPECT_EQ(view.radiusPx, 1);
    EXPECT_GT(view.pixelsPerA0, 0);
}

TEST(Ticks, LabelStepsAndRange) {
    // P = 40: every a0 from -16 to 16, labels every 4 a0, 4 a0 = 68 pixels.
    const std::vector<AxisTick> ticks = OrbitTicks(MakeOrbitView(585, 585, 40), 1);
    ASSERT_EQ(ticks.size(), 33u);
    EXPECT_EQ(ticks.front().valueA0, -16);
    std::vector<int> labelled;
    for (const AxisTick& t : ticks)
        if (t.labelled) labelled.push_back(t.valueA0);
    EXPECT_EQ(labelled, (std::vector<int>{-16, -12, -8, -4, 0, 4, 8, 12, 16}));
    EXPECT_EQ(ticks[20].offsetPx, 68);
    // P = 10: ticks -1..1 with step 1; raised to the current shell, -9..9 for n = 3.
    EXPECT_EQ(OrbitTicks(MakeOrbitView(585, 585, 10), 1).size(), 3u);
    EXPECT_EQ(OrbitTicks(MakeOrbitView(585, 585, 10), 3).size(), 19u);
    EXPECT_EQ(OrbitTicks(MakeOrbitView(585, 585, 10), 7).size(), 3u); // ionised: not raised
    EXPECT_EQ(TickLabelStep(19), 1);
    EXPECT_EQ(TickLabelStep(25), 2); // Round(2.5)
    EXPECT_EQ(TickLabelStep(82), 8);
}

TEST(Shells, WhichAreDrawn) {
    const auto shellsOf = [](int p, int n, OrbitModel model) {
        std::vector<std::pair<int, int>> out;
        for (const ShellEllipse& s : OrbitShells(MakeOrbitView(585, 585, p), n, model))
            out.emplace_back(s.shell, s.k);
        return out;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(shellsOf(40, 1, OrbitModel::Circular), (V{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(shellsOf(10, 2, OrbitModel::Circular), (V{{1, 1}, {2, 2}}));
    EXPECT_EQ(shellsOf(82, 1, OrbitModel::Circular).size(), 6u); // at most six shells
    EXPECT_EQ(shellsOf(10, 7, OrbitModel::Circular), V{});
    EXPECT_EQ(shellsOf(30, 1, OrbitModel::Elliptic), (V{{1, 1}, {2, 1}, {2, 2}}));
    // Only the current shell is solid, each in its level colour.
    for (const ShellEllipse& s :
         OrbitShells(MakeOrbitView(585, 585, 40), 2, OrbitModel::Elliptic)) {
        EXPECT_EQ(s.solid, s.shell == 2);
        EXPECT_EQ(s.color, LevelColor(s.shell));
    }
}

TEST(Shells, EllipsesMatchTheOrbitGeometry) {
    // Shell 3 at P = 40 in the elliptic model: the boxes' half-axes are a and b in pixels, and
    // the centre lies a eps to the right of the nucleus, which is the left focus.
    const OrbitView view = MakeOrbitView(585, 585, 40);
    const double s = view.pixelsPerA0;
    int count = 0;
    for (const ShellEllipse& e : OrbitShells(view, 3, OrbitModel::Elliptic)) {
        if (e.shell != 3) continue;
        ++count;
        const OrbitGeometry o = OrbitOf(3, e.k);
        const double halfWidth = (e.x2 - e.x1) / 2.0, halfHeight = (e.y2 - e.y1) / 2.0;
        const double centreX = (e.x1 + e.x2) / 2.0 - view.originX;
        EXPECT_NEAR(halfWidth, o.semiMajorA0 * s, 0.5) << e.k;
        EXPECT_NEAR(halfHeight, o.semiMinorA0 * s, 0.5) << e.k;
        EXPECT_NEAR(centreX, o.semiMajorA0 * o.eccentricity * s, 1.0) << e.k;
        EXPECT_EQ((e.y1 + e.y2) / 2, view.originY);
    }
    EXPECT_EQ(count, 3);
}

TEST(Electron, TickPlacesAndHides) {
    const OrbitView view = MakeOrbitView(585, 585, 40);
    OrbitMotion motion;
    SetOrbit(motion, 1, 1, view.pixelsPerA0);
    EXPECT_DOUBLE_EQ(motion.SemiLatusPx, 17.0);
    ElectronPlacement placed = StepElectron(motion, view, 1, 1, Image1, 5);
    // A circle of 17 pixels: 20 sub-steps of KeplerStep each (s^2 k / r^2 = 1).
    EXPECT_NEAR(motion.OrbitAngle, 20 * KeplerStep, 1e-12);
    EXPECT_EQ(placed.topLeft.x,
              1 + 292 + static_cast<int>(std::lround(17 * std::cos(0.41342))) - 2);
    EXPECT_EQ(placed.topLeft.y,
              85 + 292 + static_cast<int>(std::lround(17 * std::sin(0.41342))) - 2);
    EXPECT_TRUE(placed.visible);
    // Clockwise on the screen: y grows while the angle is small.
    EXPECT_GT(placed.topLeft.y, 85 + 292 - 2);
    // Ionised: hidden; far right of the picture: hidden.
    EXPECT_FALSE(StepElectron(motion, view, 7, 7, Image1, 5).visible);
    OrbitMotion wide;
    SetOrbit(wide, 6, 6, view.pixelsPerA0);
    EXPECT_FALSE(StepElectron(wide, view, 6, 6, Image1, 5).visible);
    // Nor above, left of or below the view, where the panels and the status line are.
    for (const double angle : {-std::numbers::pi / 2, std::numbers::pi, std::numbers::pi / 2}) {
        wide.OrbitAngle = angle;
        const ElectronPlacement outside = StepElectron(wide, view, 6, 6, Image1, 5);
        EXPECT_FALSE(outside.visible) << "angle " << angle;
    }
}

TEST(Electron, RevolutionsAndWrap) {
    // Shell 1 goes round in about 15 ticks, shell 2 in about 8 times as many; the angle stays
    // below 8 + one tick's advance.
    const OrbitView view = MakeOrbitView(585, 585, 40);
    for (const auto& [n, k, ticks] :
         {std::tuple{1, 1, 15.2}, std::tuple{2, 1, 121.6}, std::tuple{2, 2, 121.6}}) {
        OrbitMotion motion;
        SetOrbit(motion, n, k, view.pixelsPerA0);
        double unwrapped = 0, previous = 0;
        int count = 0;
        while (unwrapped < 2 * std::numbers::pi) {
            StepElectron(motion, view, n, k, Image1, 5);
            double step = motion.OrbitAngle - previous;
            if (step < 0) step += 2 * std::numbers::pi;
            unwrapped += step;
            previous = motion.OrbitAngle;
            EXPECT_LT(motion.OrbitAngle, 8 + 20 * 0.1);
            ++count;
        }
        EXPECT_NEAR(count, ticks, 1.0) << n << "," << k;
    }
}

// Runs a whole flight and returns the segments of each tick.
std::vector<FlightTickResult> Fly(PhotonFlight flight, const FlightFrame& frame, int series) {
    std::vector<FlightTickResult> ticks;
    for (int i = 0; i < 30 && flight.InFlight; ++i)
        ticks.push_back(FlightTick(flight, frame, series));
    return ticks;
}

const FlightFrame Frame{600, Box{600, 960, 950, 50}};

PhotonFlight Emission(int lowerN, int deltaN) {
    PhotonFlight f;
    f.Kind = FlightKind::Emission;
    f.LowerN = lowerN;
    f.DeltaN = deltaN;
    f.LowerLevelY = 800;
    f.UpperLevelY = 300;
    StartFlight(f, {400, 500}, {683 + 7 * deltaN, 550});
    return f;
}

TEST(Flight, PointsAndSteps) {
    PhotonFlight f;
    StartFlight(f, {10, 20}, {50, 10});
    EXPECT_EQ(f.HeadStep, 0);
    EXPECT_EQ(f.TailStep, -7);
    EXPECT_DOUBLE_EQ(f.StepX, 2.0);
    EXPECT_DOUBLE_EQ(f.StepY, -0.5);
    EXPECT_EQ(FlightPoint(f, 20), (PointPx{50, 10}));
    EXPECT_EQ(FlightPoint(f, 1), (PointPx{12, 20}));  // Round(-0.5) = 0
    EXPECT_EQ(FlightPoint(f, 3), (PointPx{16, 18}));  // Round(-1.5) = -2
    EXPECT_EQ(FlightPoint(f, -7), (PointPx{-4, 24})); // Round(3.5) = 4
}

TEST(Flight, TwentyTicksWithAtMostSevenVisibleSegments) {
    // Segments toggle in not-XOR mode: a segment drawn twice is gone. The photon's visible
    // part is at most seven segments long and moves one step per tick.
    PhotonFlight f;
    f.Kind = FlightKind::SameShell;
    StartFlight(f, {0, 300}, {400, 500});
    const std::vector<FlightTickResult> ticks = Fly(f, Frame, 1);
    ASSERT_EQ(ticks.size(), 20u);
    EXPECT_TRUE(ticks.back().finished);
    std::map<std::tuple<int, int, int, int>, int> drawn;
    for (std::size_t t = 0; t < ticks.size(); ++t) {
        EXPECT_EQ(ticks[t].finished, t + 1 == ticks.size());
        for (const Segment& s : ticks[t].segments) {
            EXPECT_EQ(s.color, 0xff000000u);
            EXPECT_EQ(s.widthPx, 2);
            ++drawn[{s.from.x, s.from.y, s.to.x, s.to.y}];
        }
        int visible = 0;
        for (const auto& [key, times] : drawn)
            visible += times % 2;
        EXPECT_EQ(visible, std::min<int>(static_cast<int>(t) + 1, 7)) << "tick " << t + 1;
    }
}

TEST(Flight, EmissionArrowPointsDownAndMarkerStands) {
    const std::vector<FlightTickResult> ticks = Fly(Emission(2, 3), Frame, 1);
    ASSERT_EQ(ticks.size(), 20u);
    const std::vector<Segment>& first = ticks.front().segments;
    ASSERT_EQ(first.size(), 5u); // three of the arrow, the marker, the head
    const int xA = 600 + 83 + 21;
    EXPECT_EQ(first[0], (Segment{{xA, 300}, {xA, 800}, LevelColor(2), 2}));
    // The head's two strokes leave the lower level upwards: it points down onto it.
    EXPECT_EQ(first[1].from, (PointPx{xA, 800}));
    EXPECT_EQ(first[1].to, (PointPx{xA - 3, 797}));
    EXPECT_EQ(first[2].to, (PointPx{xA + 3, 797}));
    EXPECT_EQ(first[3], (Segment{{600 + 475 + 1, 975}, {1076, 999}, LevelColor(2), 2}));
    // The same figures every tick, so each tick toggles them.
    for (const FlightTickResult& tick : ticks)
        EXPECT_TRUE(std::equal(first.begin(), first.begin() + 4, tick.segments.begin()));
}

TEST(Flight, AbsorptionArrowPointsUpAndNoArrowBelowTheSeries) {
    PhotonFlight f = Emission(1, 7);
    f.Kind = FlightKind::Absorption;
    const std::vector<Segment> up = FlightTick(f, Frame, 1).segments;
    const int xA = 600 + 83 + 49;
    EXPECT_EQ(up[0].from, (PointPx{xA, 800}));
    EXPECT_EQ(up[0].to, (PointPx{xA, 300}));
    EXPECT_EQ(up[1].to, (PointPx{xA - 3, 303}));
    EXPECT_EQ(up[0].color, LevelColor(1));
    // Series 2 shown: the lower level 1 lies below it, only the marker and the head remain.
    PhotonFlight g = Emission(1, 1);
    EXPECT_EQ(FlightTick(g, Frame, 2).segments.size(), 2u);
}

} // namespace
