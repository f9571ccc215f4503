// Tests of the pictures' rules that need no canvas: zoom and ticks of the trajectory view, the
// family's impact parameters, the control texts, the plot scales and the animation's particles.
#include "kestavo/core/Animation.h"
#include "kestavo/core/PlotScales.h"
#include "kestavo/core/TrajectoryRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kestavo;

namespace {

// Feeds plain numbers and strings to the rules behind the pictures and compares the results, often
// right where a rule rounds, clamps or changes step. The animation tests work on an
// AnimationState: AimParticle takes the centre and radius from it and writes the flash and the
// path back, so those fields must be set before the call.
TEST(Zoom, ReachesOneHundredTo6400AndDisablesAtTheEnds) {
    double zoom = StartZoomRange;
    std::vector<double> reached{zoom};
    // Zooming in lowers the range, so these values go to the front and the list ends up in
    // ascending order.
    while (ZoomInEnabled(zoom))
        reached.insert(reached.begin(), zoom = ZoomedIn(zoom));
    zoom = StartZoomRange;
    while (ZoomOutEnabled(zoom))
        reached.push_back(zoom = ZoomedOut(zoom));
    EXPECT_EQ(reached, (std::vector<double>{100, 200, 400, 800, 1600, 3200, 6400}));
    EXPECT_TRUE(ZoomInEnabled(200));
    EXPECT_FALSE(ZoomInEnabled(100));
    EXPECT_TRUE(ZoomOutEnabled(3200));
    EXPECT_FALSE(ZoomOutEnabled(6400));
    EXPECT_EQ(ZoomedIn(100), 100);
    EXPECT_EQ(ZoomedOut(6400), 6400);
    // The limit is a quarter of the range: 1600 / 4 = 400 and 100 / 4 = 25.
    EXPECT_EQ(ImpactLimitFm(1600), 400);
    EXPECT_EQ(ImpactLimitFm(100), 25);
}

TEST(TickTable, StepLabelsAndStepsPerTickAtEveryZoom) {
    struct Case {
        double zoom;
        int tick, labelStep, stepsPerTick;
    };
    // The last four ranges lie on both sides of the switches of the tick step, 25 to 50 at 110 and
    // 50 to 100 at 500. Their 0 means that StepsPerTickFor is not checked there.
    const Case cases[] = {{100, 25, 1, 1},    {200, 50, 1, 1},   {400, 50, 1, 2},
                          {800, 100, 1, 4},   {1600, 100, 2, 7}, {3200, 100, 4, 14},
                          {6400, 100, 8, 28}, {109, 25, 1, 0},   {110, 50, 1, 0},
                          {499, 50, 1, 0},    {500, 100, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TickStepFm(c.zoom), c.tick) << c.zoom;
        EXPECT_EQ(LabelStep(c.zoom), c.labelStep) << c.zoom;
        if (c.stepsPerTick > 0) {
            EXPECT_EQ(StepsPerTickFor(c.zoom), c.stepsPerTick) << c.zoom;
        }
    }
}

TEST(Family, DrawsTheOutermostTrajectoriesThreeTimesAtTheStartZoom) {
    std::vector<int> family;
    for (int i = -10; i <= 10; ++i)
        family.push_back(FamilyImpactParamFm(1600, i));
    // Each index is worth an eighth of the limit, 50 fm here, and the result is clamped to the
    // limit: 8 gives 400, and 9 and 10 would give 450 and 500 but stay at 400.
    EXPECT_EQ(family,
              (std::vector<int>{-400, -400, -400, -350, -300, -250, -200, -150, -100, -50, 0,
                                50,   100,  150,  200,  250,  300,  350,  400,  400,  400}));
    EXPECT_EQ(FamilyImpactParamFm(100, 10), 25);
    EXPECT_EQ(FamilyImpactParamFm(6400, -10), -1600);
    EXPECT_EQ(FamilyImpactParamFm(6400, 3), 600);
}

TEST(Source, PlacesTheShapeAndReadsTheDragBack) {
    // 900 px for 1600 fm: 200 fm is 112.5 px, plus half the 9 px shape is 117 px above the axis.
    EXPECT_EQ(SourceTopPx(450, 200, 900.0 / 1600), 450 - 117);
    // 112 px / 0.5625 px per fm = 199.1, which becomes 199. The far drag below gives 1000450 /
    // 0.5625 = 1778577.8 and so 1778578: the result is rounded, not cut off.
    EXPECT_EQ(DragImpactParamFm(450 - 112, 450, 900.0 / 1600), 199);
    EXPECT_EQ(DragImpactParamFm(-1000000, 450, 900.0 / 1600), 1778578);
    // With a scale of 0 there is no finite quotient; the result is held at 2^30, which still fits
    // an int.
    EXPECT_EQ(DragImpactParamFm(10, 450, 0.0), 1 << 30);
}

TEST(Captions, ShowPlainIntegersAndTheEnergyInFourPlaces) {
    EXPECT_EQ(ImpactCaption(-350), "Impact param.:-350 fm");
    // The energy is passed in tenths of an MeV, so 40 reads 4.0.
    EXPECT_EQ(EnergyCaption(40), "Energy: 4.0 MeV");
    EXPECT_EQ(EnergyCaption(70), "Energy: 7.0 MeV");
    EXPECT_EQ(EnergyCaption(15), "Energy: 1.5 MeV");
    EXPECT_EQ(ChargeNumberCaption(99), "Charge Number:99");
    EXPECT_EQ(CircleCaption(0), "Radius of Circle:0 fm");
}

TEST(PlotScales, FullScaleIsTheNextStepOfTheLeadingDecade) {
    struct Case {
        std::int64_t m;
        double fullScale;
    };
    // The full scale lies above the count even when the count sits on a step: 5000 gives 6000. The
    // exact powers 1000 and 10 step by a tenth of themselves, to 1100 and 11, but the step stays
    // at least 1, so 1 gives 2.
    for (const Case c :
         {Case{3456, 4000}, Case{1000, 1100}, Case{99, 100}, Case{2, 3}, Case{5000, 6000},
          Case{10, 11}, Case{2147483647, 3e9}, Case{4294967294LL, 5e9}, Case{1, 2}, Case{0, 1}})
        EXPECT_EQ(PolarFullScale(c.m), c.fullScale) << c.m;
}

TEST(PlotScales, DecadesShiftAndRowsOfTheLogGraph) {
    // log10(1000) - 0.01 = 2.99 is cut to 2, and 2 more make 4; for 1024 the logarithm less 0.01
    // is 3.0003, which gives 5.
    EXPECT_EQ(LogDecades(1000), 4);
    EXPECT_EQ(LogDecades(999), 4);
    EXPECT_EQ(LogDecades(1023), 4); // log10 p - 0.01 reaches 3 only at p = 1023.3
    EXPECT_EQ(LogDecades(1024), 5);
    EXPECT_EQ(LogDecades(2), 2);
    EXPECT_EQ(LogDecades(EmptyGraphCount), 10);
    // No logarithm to take: the scale of one pair, never a NaN or infinity made an integer.
    for (const double p : {1.0, 0.5, 0.0, -5.0, std::nan(""), -HUGE_VAL})
        EXPECT_EQ(LogDecades(p), 2) << p;
    EXPECT_EQ(LogDecades(HUGE_VAL), 401);
    EXPECT_EQ(LogShift(820, 4), 102); // 102.5 to even
    EXPECT_EQ(LogShift(860, 4), 108); // 107.5 to even
    EXPECT_DOUBLE_EQ(LogY(1, 820, 4, 102), 820 - 102);
    // Four decades on 820 px are 205 px each, so 100 lies two decades, 410 px, above the point for
    // 1.
    EXPECT_DOUBLE_EQ(LogY(100, 820, 4, 102), 820 - 410 - 102);
    EXPECT_EQ(PixelsPerDegree(260), 1);
    EXPECT_EQ(PixelsPerDegree(599), 2);
    EXPECT_EQ(PixelsPerDegree(600), 3);
    EXPECT_EQ(PixelsPerDegree(10), 1);
}

TEST(Activity, SpinsBetweenTheThreeLevels) {
    EXPECT_EQ(SpinActivity("relativly weak", true)->Text, "average");
    // Level falls as the activity rises: high is 1, average 3, weak 6.
    EXPECT_EQ(SpinActivity("average", true)->Level, 1);
    EXPECT_EQ(SpinActivity("relativly high", false)->Level, 3);
    EXPECT_EQ(SpinActivity("average", false)->Text, "relativly weak");
    // Past either end the optional is empty, so callers must test it before reading Text or Level.
    EXPECT_FALSE(SpinActivity("relativly high", true).has_value());
    EXPECT_FALSE(SpinActivity("relativly weak", false).has_value());
    EXPECT_EQ(ActivityLevelOf("relativly high"), 1);
    EXPECT_EQ(ActivityLevelOf("average"), 3);
    EXPECT_EQ(ActivityLevelOf("relativly weak"), 6);
}

AnimationState Aimed(double u, int azimuthDeg, int screenWidth, int screenHeight) {
    AnimationState s;
    s.AnimCenterX = 500;
    s.AnimCenterY = 300;
    s.AnimRadius = 290;
    AimParticle(s, u, azimuthDeg, screenWidth, screenHeight);
    return s;
}

TEST(AimParticle, AngleNearZeroFlashesInTheScreensCentreAndRunsStraightToTheRing) {
    const AnimationState s = Aimed(std::nextafter(1.0, 0.0), 37, 1000, 88);
    EXPECT_NEAR(s.DemoTheta, 0, 0.003);
    EXPECT_EQ(s.FlashX, 500);
    EXPECT_EQ(s.FlashY, 44);
    EXPECT_TRUE(s.PathHit);
    EXPECT_EQ(s.PathLen, 290);
    EXPECT_EQ(s.PathEndX, 500 + 289); // Trunc of cos(-0.00003) * 290 + 500
    EXPECT_EQ(s.PathEndY, 300);
}

TEST(AimParticle, FlashAboveOrBelowTheStripMissesAndRunsOutOfThePicture) {
    // theta = 90: r = 1000 * 0.8 * 90 / 360 = 200 px, straight down at azimuth 90.
    const double u = std::pow(90.0, 4) / 1.0498e9;
    const AnimationState miss = Aimed(u, 90, 1000, 88);
    EXPECT_EQ(miss.FlashX, 500);
    EXPECT_EQ(miss.FlashY, 244);
    EXPECT_FALSE(miss.PathHit);
    // A miss gets four times the radius, a hit just the radius.
    EXPECT_EQ(miss.PathLen, 4 * 290);
    EXPECT_NEAR(miss.PathAngle, 90 * 0.014, 1e-9);
    // Azimuth 180 lies on the strip; between 90 and 270 the path turns the other way.
    const AnimationState hit = Aimed(u, 180, 1000, 88);
    // The flash moves against the cosine: 500 - 200 * cos(180) = 700.
    EXPECT_EQ(hit.FlashX, 700);
    EXPECT_EQ(hit.FlashY, 44);
    EXPECT_TRUE(hit.PathHit);
    EXPECT_NEAR(hit.PathAngle, -90 * 0.014, 1e-9);
    EXPECT_EQ(hit.PathEndX, static_cast<int>(std::cos(-1.26) * 290 + 500));
    // The offset is cut before 300 is added, unlike in x: -138.05 becomes -138 and gives 162,
    // while cutting the sum 161.95 would give 161. The height is halved, so the ring is an
    // ellipse.
    EXPECT_EQ(hit.PathEndY, static_cast<int>(std::sin(-1.26) * 290 / 2) + 300);
    // A flash on the row just below the screen (FlashY = height) still counts as a hit.
    const AnimationState edge = Aimed(u, 90, 1000, 400);
    EXPECT_EQ(edge.FlashY, 400);
    EXPECT_TRUE(edge.PathHit);
}

TEST(StartStop, TogglesTheAnimation) {
    AnimationState s;
    // The returned text is the button's next caption, the opposite of the one passed in.
    EXPECT_EQ(ToggleAnimation(s, "Start"), "Stop");
    EXPECT_TRUE(s.AnimationRunning);
    EXPECT_EQ(ToggleAnimation(s, "Stop"), "Start");
    EXPECT_FALSE(s.AnimationRunning);
    s.ActivityLevel = 1;
    s.AnimationRunning = true;
    ResetAnimation(s);
    EXPECT_FALSE(s.AnimationRunning);
    EXPECT_EQ(s.ActivityLevel, 6);
}

} // namespace
