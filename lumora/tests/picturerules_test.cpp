// Tests of the picture rules that need no canvas: tick tables, search ranges, colour bands,
// the expectation value and the plane geometry.
#include "lumora/core/PictureRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

using namespace lumora;

namespace {

struct AxisTickCase {
    int coordSizeIndex;
    int step;
    int labelX;
    int points;
    int outermostTick;
};

// The tick table of the dot and colour pictures, with the three sizes of the examples
// (P = 3, 100, 400) and the rows either side of each boundary.
class AxisTickTable : public testing::TestWithParam<AxisTickCase> {};

TEST_P(AxisTickTable, StepLabelPlaceFontAndRange) {
    const AxisTickCase c = GetParam();
    EXPECT_EQ(AxisTickStep(c.coordSizeIndex), c.step);
    EXPECT_EQ(AxisVerticalLabelX(c.coordSizeIndex), c.labelX);
    EXPECT_EQ(AxisTickFontPoints(c.coordSizeIndex), c.points);
    EXPECT_EQ(TickCountBeyondZero(c.coordSizeIndex, c.step) * c.step, c.outermostTick);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AxisTickTable,
    testing::Values(AxisTickCase{2, 1, 1, 8, 3}, AxisTickCase{99, 40, 1, 8, 120},
                    AxisTickCase{399, 100, 0, 7, 400}, AxisTickCase{0, 1, 1, 8, 1},
                    AxisTickCase{5, 1, 1, 8, 6}, AxisTickCase{6, 2, 1, 8, 8},
                    AxisTickCase{30, 8, 1, 8, 32}, AxisTickCase{31, 10, 1, 8, 40},
                    AxisTickCase{150, 40, 1, 8, 160}, AxisTickCase{151, 50, 0, 7, 200},
                    AxisTickCase{249, 50, 0, 7, 250}, AxisTickCase{250, 100, 0, 7, 300}));

TEST(RadialTickTable, DiffersFromThePlaneTableAboveTwenty) {
    const struct {
        int index;
        int radialStep;
        int planeStep;
    } cases[] = {{0, 1, 1},     {10, 2, 2},    {20, 4, 4},    {40, 8, 10},  {41, 10, 10},
                 {60, 10, 20},  {61, 20, 20},  {90, 20, 40},  {91, 40, 40}, {150, 40, 40},
                 {151, 50, 50}, {399, 100, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(RadialTickStep(c.index), c.radialStep) << "I = " << c.index;
        EXPECT_EQ(AxisTickStep(c.index), c.planeStep) << "I = " << c.index;
    }
    // P = 1 gives the ticks 0 and 1, P = 400 the ticks 0 to 400.
    EXPECT_EQ(TickCountBeyondZero(0, RadialTickStep(0)), 1);
    EXPECT_EQ(TickCountBeyondZero(399, RadialTickStep(399)), 4);
}

TEST(TickTables, IndexOutsideTheScrollRangeUsesTheNearestRow) {
    EXPECT_EQ(AxisTickStep(-5), 1);
    EXPECT_EQ(AxisTickStep(100000), 100);
    EXPECT_EQ(TickCountBeyondZero(100000, 100), 4);
}

TEST(SearchRanges, ByPictureFromTheirRules) {
    const struct {
        const char* name;
        RadialRange range;
        double start;
        double end;
    } cases[] = {
        {"dots n=1 P=3", DotRadialRange(1, 3), 0, 10},
        {"dots n=3 P=3", DotRadialRange(3, 3), 3, 26},
        {"dots n=1 P=100 raised", DotRadialRange(1, 100), 0, 100},
        {"dots n=20 P=3 capped", DotRadialRange(20, 3), 360, 400},
        {"colored l=0", ColoredRadialRange(0), 0, 2},
        {"colored l=1", ColoredRadialRange(1), 0, 5},
        {"colored l=13", ColoredRadialRange(13), 143, 197},
        {"colored l=19 capped", ColoredRadialRange(19), 323, 400},
        {"3-D l=0 P=3", SurfaceRadialRange(0, 3), 0, 5},
        {"3-D l=0 P=200 raised", SurfaceRadialRange(0, 200), 0, 200},
        {"3-D l=19 not capped", SurfaceRadialRange(19, 3), 323, 442},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.range.start, c.start) << c.name;
        EXPECT_EQ(c.range.end, c.end) << c.name;
    }
}

TEST(SearchRanges, RadialWindowStepAndEnd) {
    EXPECT_EQ(RadialSearchStep(3), 0.01);
    EXPECT_EQ(RadialSearchStep(20), 0.01);
    EXPECT_EQ(RadialSearchStep(400), 0.2);
    EXPECT_EQ(RadialPlotSearchEnd(1), 8);
    EXPECT_EQ(RadialPlotSearchEnd(13), 392);
    EXPECT_EQ(RadialPlotSearchEnd(14), 400);
}

TEST(SearchMaximum, SamplesTheStartAndAccumulatesTheSteps) {
    int samples = 0;
    double lastSample = -1;
    SearchMaximum(0.0, 3.5, 0.03, [&](double theta) {
        ++samples;
        lastSample = theta;
        return 0.0;
    });
    // 0 .. 3.48 rad: the documented 117 angular samples.
    EXPECT_EQ(samples, 117);
    EXPECT_NEAR(lastSample, 3.48, 1e-9);

    int single = 0;
    EXPECT_EQ(SearchMaximum(5.0, 1.0, 0.01, [&](double r) { return ++single, r; }), 5.0);
    EXPECT_EQ(single, 1);
}

TEST(SearchMaximum, KnownMaxima) {
    // R(1,0) = e^-r peaks at r = 0; R(3,0)^2 outside the nucleus has its second lobe of about
    // 0.158 near r = 3.5.
    EXPECT_EQ(RadialSquaredMaximum(1, 0, DotRadialRange(1, 3)), 1.0);
    EXPECT_NEAR(RadialSquaredMaximum(3, 0, DotRadialRange(3, 3)), 0.1584, 5e-4);
    EXPECT_EQ(AngularSquaredMaximum(0, 0), 1.0);
    EXPECT_EQ(AngularSquaredMaximum(1, 0), 1.0);
    // sin^2 sampled every 0.03 rad misses pi/2 by at most 0.015 rad.
    EXPECT_NEAR(AngularSquaredMaximum(1, 1), 1.0, 3e-4);
    EXPECT_LT(AngularSquaredMaximum(1, 1), 1.0);
    EXPECT_EQ(SphericalSquaredMaximum(1, 1), 1.0);
}

TEST(PlaneGeometry, AngleFromTheVerticalAxis) {
    EXPECT_EQ(PlaneTheta(0, 0), std::numbers::pi / 2);
    EXPECT_EQ(PlaneTheta(-7, 0), std::numbers::pi / 2);
    EXPECT_EQ(PlaneTheta(0, -5), 0.0);
    EXPECT_DOUBLE_EQ(PlaneTheta(-3, -3), std::numbers::pi / 4);
}

TEST(PlaneGeometry, DensityZeroExactlyOnNodes) {
    EXPECT_EQ(PlaneDensity(1, 0, 0, 0, 0, 10.0), 1.0);
    EXPECT_DOUBLE_EQ(PlaneDensity(1, 0, 0, -30, -40, 10.0), std::exp(-10.0));
    // l > 0 at the nucleus, m != 0 on the z axis.
    EXPECT_EQ(PlaneDensity(2, 1, 0, 0, 0, 10.0), 0.0);
    EXPECT_EQ(PlaneDensity(2, 1, 1, 0, -12, 10.0), 0.0);
    EXPECT_EQ(PlaneDensity(2, 1, -1, 0, -12, 10.0), 0.0);
    EXPECT_GT(PlaneDensity(2, 1, 0, 0, -12, 10.0), 0.0);
}

TEST(ColorIndex, BandsAndClamp) {
    const double maximum = 1.001;
    // The found maximum lands in band 9 (maroon).
    EXPECT_EQ(ColorIndex(1.0, maximum), 9);
    EXPECT_EQ(ColorIndex(0.1001, maximum), 1);
    EXPECT_EQ(ColorIndex(0.1000, maximum), 0);
    EXPECT_EQ(ColorIndex(1.2013, maximum), 12);
    // Values far above the found maximum keep the last entry of the 14-colour table.
    EXPECT_EQ(ColorIndex(1.4014, maximum), 13);
    EXPECT_EQ(ColorIndex(2.2, maximum), 13);
    EXPECT_EQ(ColorIndex(1e300, maximum), 13);
    EXPECT_EQ(ColorIndex(1.0, 0.0), 0);
}

TEST(ExpectationValue, ValueHintAndMarker) {
    EXPECT_EQ(RadialExpectationValue(1, 0), 1.5);
    EXPECT_EQ(RadialExpectationValue(2, 1), 5.0);
    EXPECT_EQ(RadialExpectationValue(20, 19), 410.0);
    EXPECT_EQ(ExpectationHint(1.5, "a0"), "radialer Erwartungswert :1.5 [a0]");
    EXPECT_EQ(ExpectationHint(5.0, "r0"), "radialer Erwartungswert :5.0 [r0]");
    EXPECT_EQ(ExpectationHint(13.5, "a0"), "radialer Erwartungswert :13.5 [a0]");
    // s = 100 (300 px for P = 3): 100 * 1.5 + 14.
    EXPECT_EQ(ExpectationMarkerLeft(100.0, 1.5), 164);
    // Halves go to the even neighbour.
    EXPECT_EQ(ExpectationMarkerLeft(1.0, 1.5), 16);
    EXPECT_EQ(ExpectationMarkerLeft(1.0, 2.5), 16);
}

TEST(ScreenCoordinates, TruncTowardZeroAndBounded) {
    EXPECT_EQ(TruncToScreen(2.9), 2);
    EXPECT_EQ(TruncToScreen(-2.9), -2);
    EXPECT_EQ(TruncToScreen(-37.5), -37);
    EXPECT_EQ(TruncToScreen(1e300), 1000000);
    EXPECT_EQ(TruncToScreen(-1e300), -1000000);
    EXPECT_EQ(TruncToScreen(std::nan("")), 0);
}

TEST(Horizon, CoversEveryColumnTheSurfaceReaches) {
    EXPECT_EQ(HorizonLastColumn(600, 300), 2000);
    // W = 1400 and a client 2000 px high reach column 1395 + 1000.
    EXPECT_EQ(HorizonLastColumn(1400, 1000), 2395);
}

} // namespace

namespace {

// The dot rule as written: the draw times the threshold, divided by the density.
bool DotByQuotient(std::uint32_t state, double threshold, double v) {
    return state * (1.0 / 4294967296.0) * threshold / v <= 1;
}

struct DotRuleCase {
    const char* name;
    double threshold;
    double v;
};

void PrintTo(const DotRuleCase& c, std::ostream* out) { *out << c.name; }

class DotRule : public testing::TestWithParam<DotRuleCase> {};

// Where the quotient changes from dot to none (it rises with the state), and the states
// around it, where rounding decides; then a spread of states across the whole range.
TEST_P(DotRule, MatchesTheQuotientAtItsEdgeAndAcross) {
    const DotRuleCase c = GetParam();
    std::uint64_t low = 0, high = 1ull << 32; // last state with a dot is in [low - 1, high)
    while (low < high) {
        const std::uint64_t mid = (low + high) / 2;
        if (DotByQuotient(static_cast<std::uint32_t>(mid), c.threshold, c.v))
            low = mid + 1;
        else
            high = mid;
    }
    for (std::int64_t d = -3; d <= 3; ++d) {
        const std::int64_t s = static_cast<std::int64_t>(low) + d;
        if (s < 0 || s > 0xffffffffll) continue;
        const auto state = static_cast<std::uint32_t>(s);
        EXPECT_EQ(DrawsDot(state, c.threshold, c.v), DotByQuotient(state, c.threshold, c.v))
            << "state " << state;
    }
    for (std::uint64_t s = 0; s <= 0xffffffffull; s += 0x01000193ull) {
        const auto state = static_cast<std::uint32_t>(s);
        EXPECT_EQ(DrawsDot(state, c.threshold, c.v), DotByQuotient(state, c.threshold, c.v))
            << "state " << state;
    }
}

// Densities that fall exactly on a product u t, one double either side of one, tiny and huge
// ones, and the infinite ends.
const double ExactProduct = 2863311530.0 * (1.0 / 4294967296.0) * 2.001;
INSTANTIATE_TEST_SUITE_P(
    Thresholds, DotRule,
    testing::Values(DotRuleCase{"ground state", 2.001, 1.0},
                    DotRuleCase{"on a product", 2.001, ExactProduct},
                    DotRuleCase{"below a product", 2.001, std::nextafter(ExactProduct, 0.0)},
                    DotRuleCase{"above a product", 2.001, std::nextafter(ExactProduct, 1.0)},
                    DotRuleCase{"small density", 3.7e-5, 1.3e-9},
                    DotRuleCase{"subnormal density", 1e-300, 4.9e-320},
                    DotRuleCase{"huge", 1.7e300, 3.1e299},
                    DotRuleCase{"zero threshold", 0.0, 0.25},
                    DotRuleCase{"infinite density", 2.001, INFINITY},
                    DotRuleCase{"infinite threshold", INFINITY, 0.5},
                    DotRuleCase{"both infinite", INFINITY, INFINITY},
                    DotRuleCase{"not a number", 2.001, NAN}),
    [](const testing::TestParamInfo<DotRuleCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

} // namespace

TEST(FlowBoxes, BreaksWhereTheNextBoxWouldPassTheEdge) {
    const std::vector<int> widths = {24, 16, 16, 18};
    struct Case {
        int firstX, room;
        std::vector<FlowPlace> expected;
    };
    const Case cases[] = {
        {9, 100, {{9, 0}, {33, 0}, {49, 0}, {65, 0}}},  // all on one line, last exactly
        {9, 83, {{9, 0}, {33, 0}, {49, 0}, {65, 0}}},   // ends on the edge itself
        {9, 82, {{9, 0}, {33, 0}, {49, 0}, {9, 1}}},
        {9, 40, {{9, 0}, {9, 1}, {9, 2}, {9, 3}}},      // a box a line
        {60, 70, {{60, 0}, {9, 1}, {25, 1}, {41, 1}}},  // the first line starts late
        {9, 10, {{9, 0}, {9, 1}, {9, 2}, {9, 3}}},      // wider than the room: still placed
    };
    for (const Case& c : cases) {
        const std::vector<FlowPlace> places = FlowBoxes(widths, c.firstX, 9, c.room);
        ASSERT_EQ(places.size(), c.expected.size());
        for (std::size_t k = 0; k < places.size(); ++k) {
            EXPECT_EQ(places[k].x, c.expected[k].x) << "room " << c.room << ", box " << k;
            EXPECT_EQ(places[k].line, c.expected[k].line) << "room " << c.room << ", box " << k;
        }
    }
}
