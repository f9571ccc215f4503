// Tests of the term-scheme and spectrum geometry: levels, columns, zoom, scrolling and hover.
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/OrbitPhysics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tamrin;

namespace {

// The view width of the spectrum at the layout of a 1920 x 1050 client (see LowerLayout).
constexpr int ViewWidth = 950;

TEST(Tables, ColoursAndNames) {
    EXPECT_EQ(LevelColor(1), 0xff000080u);
    EXPECT_EQ(LevelColor(5), 0xff808080u);
    EXPECT_EQ(LevelColor(10), 0xffff0000u);
    EXPECT_EQ(LevelColor(0), LevelColor(1));
    EXPECT_EQ(LevelColor(99), LevelColor(10));
    EXPECT_EQ(SeriesName(2), "2 Balmer");
    EXPECT_EQ(SeriesName(6), "... weitere Serien...");
    EXPECT_EQ(SeriesName(7), "");
    EXPECT_EQ(SeriesName(0), "");
}

TEST(TermScheme, LevelsOfSeriesOneAndThree) {
    const int th = 837, hs = th - 25;
    // Series 1: level 1 at Hs + 15, the others shrink as 1 / i^2 towards the limit at 15.
    EXPECT_EQ(TermLevelY(1, 1, th), hs + 15);
    EXPECT_EQ(TermLevelY(2, 1, th), 203 + 15);
    EXPECT_EQ(TermLevelY(1000, 1, th), 15);
    // Series 3: level 3 sits on the bottom line, levels 1 and 2 below the picture.
    EXPECT_EQ(TermLevelY(3, 3, th), hs + 15);
    EXPECT_GE(TermLevelY(2, 3, th), th);
    EXPECT_GE(TermLevelY(1, 3, th), th);
    EXPECT_EQ(TermScrollMin(3), 140);
    EXPECT_EQ(TermScrollMax(TermWidth(976), 976), 450);
    // With the view at 90 (s - 1) the line of delta n lies at 83 + 7 delta n in the view.
    for (int s = 1; s <= 5; ++s)
        for (int dn = 1; dn <= 7; ++dn)
            EXPECT_EQ(TermLineX(s, s + dn) - 90 * (s - 1), 83 + 7 * dn);
    EXPECT_EQ(LevelLabelText(1), "-13.60");
    EXPECT_EQ(LevelLabelText(2), "-3.40");
    EXPECT_EQ(LevelLabelText(3), "-1.51");
    EXPECT_EQ(LevelLabelText(4), "");
}

TEST(Spectrum, WidthsOfTheSevenScales) {
    const struct {
        double scale;
        int width;
    } cases[] = {{0.25, 32000}, {0.5, 16000}, {1, 8000}, {2, 4000},
                 {4, 2160},     {8, 1160},    {16, 660}};
    for (const auto& c : cases)
        EXPECT_EQ(SpectrumWidthFor(c.scale), c.width) << c.scale;
}

TEST(Spectrum, ColumnsOfTheLines) {
    // At scale 1 Lyman alpha lies 122 pixels left of the lambda = 0 column SW - W3 div 2.
    const int zero = 8000 - ViewWidth / 2;
    EXPECT_EQ(SpectrumColumn(SeriesLine(1, 2), 8000, ViewWidth, 1.0), zero - 122);
    EXPECT_EQ(SpectrumColumn(0, 8000, ViewWidth, 1.0), zero);
    EXPECT_EQ(SpectrumBaselineY(50), 35);
    EXPECT_EQ(SpectrumScrollMax(8000, ViewWidth), 8000 - ViewWidth);
    EXPECT_EQ(SpectrumScrollMax(660, ViewWidth), 0);
}

// Wavelength under the middle of the view.
double MiddleWavelength(const SpectrumZoom& zoom, int position) {
    const Box image3{300, 900, ViewWidth, 50};
    return HoverWavelengthA(image3.left + ViewWidth / 2, image3, zoom.width, position, zoom.scale);
}

TEST(Zoom, LimitsAndEnabling) {
    SpectrumZoom zoom;
    ZoomStep step = ZoomIn(zoom, 7000, ViewWidth);
    EXPECT_EQ(step.zoom.scale, 0.5);
    EXPECT_TRUE(step.zoom.zoomInEnabled);
    step = ZoomIn(step.zoom, step.scrollPosition, ViewWidth);
    EXPECT_EQ(step.zoom.scale, 0.25);
    EXPECT_EQ(step.zoom.width, 32000);
    EXPECT_FALSE(step.zoom.zoomInEnabled);
    EXPECT_TRUE(step.zoom.zoomOutEnabled);
    // A further step is refused.
    const ZoomStep refused = ZoomIn(step.zoom, step.scrollPosition, ViewWidth);
    EXPECT_EQ(refused.zoom.scale, 0.25);
    EXPECT_EQ(refused.scrollPosition, step.scrollPosition);

    for (int i = 0; i < 6; ++i)
        step = ZoomOut(step.zoom, step.scrollPosition, ViewWidth);
    EXPECT_EQ(step.zoom.scale, 16.0);
    EXPECT_FALSE(step.zoom.zoomOutEnabled);
    EXPECT_TRUE(step.zoom.zoomInEnabled);
    // 660 pixels in a 950-pixel view: the scroll bar has nothing to move.
    EXPECT_EQ(step.scrollMax, 0);
    EXPECT_EQ(step.scrollPosition, 0);
}

TEST(Zoom, KeepsTheWavelengthInTheMiddle) {
    // The middle stays put to within one pixel of the finer scale (10 scale Angstrom) from
    // 0.25 to 4; beyond, the spectrum gets narrower than the view and the position stops at 0.
    SpectrumZoom zoom;
    const int start = 8000 - 122 - ViewWidth; // Lyman alpha in the middle
    const double lambda = MiddleWavelength(zoom, start);
    ZoomStep in = ZoomIn(zoom, start, ViewWidth);
    EXPECT_NEAR(MiddleWavelength(in.zoom, in.scrollPosition), lambda, 10 * in.zoom.scale);
    in = ZoomIn(in.zoom, in.scrollPosition, ViewWidth);
    EXPECT_NEAR(MiddleWavelength(in.zoom, in.scrollPosition), lambda, 10 * in.zoom.scale);
    ZoomStep out = ZoomOut(zoom, start, ViewWidth);
    EXPECT_NEAR(MiddleWavelength(out.zoom, out.scrollPosition), lambda, 10 * zoom.scale);
    out = ZoomOut(out.zoom, out.scrollPosition, ViewWidth);
    EXPECT_NEAR(MiddleWavelength(out.zoom, out.scrollPosition), lambda, 10 * out.zoom.scale);
    EXPECT_EQ(out.zoom.width, 2160);
}

TEST(Hover, HintAndItsArea) {
    EXPECT_EQ(HoverHintText(6563.4, 1.0), "lambda= (6563 \u00b1 10) \u00c5");
    EXPECT_EQ(HoverHintText(911.5, 0.25), "lambda= (912 \u00b1 2) \u00c5"); // Round(2.5) = 2
    const Box image3{300, 900, ViewWidth, 50};
    const int buttons = 25;
    const auto at = [&](int x, int y, int hoverX) {
        return HoverAt({x, y}, hoverX, image3, buttons, 8000, 7000, 1.0);
    };
    // Left and top edges are outside, so is the strip under the zoom buttons' width.
    EXPECT_FALSE(at(300, 920, 0));
    EXPECT_FALSE(at(400, 900, 0));
    EXPECT_FALSE(at(300 + ViewWidth - buttons, 920, 0));
    EXPECT_TRUE(at(300 + ViewWidth - buttons - 1, 920, 0));
    // Only a sideways move gives a new reading.
    EXPECT_FALSE(at(400, 930, 400));
    const auto reading = at(400, 930, 401);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->x, 400);
    EXPECT_EQ(reading->y, 930);
    // x = 100 pixels into the view: (8000 - 7000 - 950) - (100 - 475) = 425 pixels of 10 A.
    EXPECT_DOUBLE_EQ(reading->wavelengthA, 4250.0);
    EXPECT_EQ(reading->hint, "lambda= (4250 \u00b1 10) \u00c5");
}

TEST(Hover, AgreesWithTheColumnOfALine) {
    // The hover formula inverts x(lambda): over the column of a line it reads that line.
    const Box image3{300, 900, ViewWidth, 50};
    for (const double scale : {0.25, 1.0, 4.0}) {
        const int sw = SpectrumWidthFor(scale);
        const int position = SpectrumScrollMax(sw, ViewWidth) / 3;
        const double lambda = SeriesLine(2, 3);
        const int column = SpectrumColumn(lambda, sw, ViewWidth, scale);
        const double read =
            HoverWavelengthA(image3.left + column - position, image3, sw, position, scale);
        EXPECT_NEAR(read, lambda, 10 * scale) << scale;
    }
}

} // namespace
