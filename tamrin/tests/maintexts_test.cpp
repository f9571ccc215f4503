// Tests of the main window's texts and of the layout of its lower area.
#include "tamrin/core/LowerLayout.h"
#include "tamrin/core/MainTexts.h"

#include <gtest/gtest.h>

using namespace tamrin;

namespace {

// The fine flag picks the notation: off gives fixed point with five decimals for energies and
// three for wavelengths, on gives two significant digits with a four-digit exponent. The leading
// blank of the exponent form is part of the expected text.
TEST(Texts, PhotonNumbersInBothFormats) {
    const struct {
        double value;
        bool fine;
        bool energy;
        const char* text;
    } cases[] = {
        {10.2043512, false, true, "10.20435 eV"},      {4.528e-5, true, true, " 4.5E-0005 eV"},
        {1215.02345, false, false, "1215.023 \u00c5"}, {2.738e8, true, false, " 2.7E+0008 \u00c5"},
        {0.000123, false, true, "0.00012 eV"},
    };
    for (const auto& c : cases) {
        const std::string text =
            c.energy ? PhotonEnergyText(c.value, c.fine) : PhotonWavelengthText(c.value, c.fine);
        EXPECT_EQ(text, c.text);
    }
}

// What a screen reader hears of the orbit view and of the photon's numbers.
TEST(Texts, SpokenOrbitAndPhoton) {
    // The first description rests on the state's defaults, the circular model at n = 1; the later
    // ones change the same object step by step.
    OrbitState state;
    EXPECT_EQ(OrbitDescription(state, "16.0", "", ""),
              "Electron on the orbit n = 1 (circular model), 16.0 a0 to each side of the nucleus");
    EXPECT_EQ(SpokenPhotonValue("Photon energy", ""), "Photon energy: none");
    EXPECT_EQ(SpokenPhotonValue("Photon energy", "12.09405 eV"), "Photon energy: 12.09405 eV");
    state.Model = OrbitModel::Elliptic;
    state.CurrentN = 3;
    // The text speaks l = k - 1, so k = 2 is heard as l = 1.
    state.CurrentK = 2;
    EXPECT_EQ(OrbitDescription(state, "16.0", "12.09405 eV", "1025.188 \u00c5"),
              "Electron on the orbit n = 3, l = 1 (elliptic model), 16.0 a0 to each side of the "
              "nucleus; Photon energy: 12.09405 eV, photon wavelength: 1025.188 \u00c5");
    state.CurrentN = IonisedN;
    // The 46 characters end inside the model's name, just far enough to show that the ionised text
    // still names the elliptic model.
    EXPECT_EQ(OrbitDescription(state, "2.0", " 4.5E-0005 eV", "x").substr(0, 46),
              "Electron on the orbit of the ionised state (el");
}

TEST(Texts, StatusLineAndCaption) {
    EXPECT_EQ(StatusText(false, false).text,
              "State: Rules of Selection: off - Rotation of nucleus is disregarded");
    EXPECT_FALSE(StatusText(false, false).red);
    EXPECT_EQ(StatusText(true, true).text,
              "State: Rules of Selection: on - Rotation of nucleus is taken into consideration");
    const StatusLine warning = StatusText(true, false, true);
    EXPECT_EQ(warning.text,
              "State: Darstellung verzerrt! - Rules of Selection: on - Rotation of nucleus is "
              "disregarded");
    EXPECT_TRUE(warning.red);
    // These two values only bracket the threshold; its exact place is not pinned here.
    EXPECT_FALSE(PictureDistorted(0.083));
    EXPECT_TRUE(PictureDistorted(1.3));
    EXPECT_EQ(WindowCaption(OrbitModel::Circular), "Atomic Model of Tamrin");
    EXPECT_EQ(WindowCaption(OrbitModel::Elliptic), "Atomic Model of Tamrin-Sommerfeld");
    // Shell number 7 stands for the ionised state: n reads as infinity and l stays empty.
    EXPECT_EQ(QuantumNText(7), "\u221e");
    EXPECT_EQ(QuantumNText(3), "3");
    EXPECT_EQ(QuantumLText(3, 2), "1");
    EXPECT_EQ(QuantumLText(7, 7), "");
}

TEST(Layout, FullHdClient) {
    // 1920 x 1050 with panels and scroll bars 17 high: S = min(1280, 1050-67-23-5-17) = 938.
    LayoutInput in;
    in.clientWidth = 1920;
    in.clientHeight = 1050;
    const LowerLayout l = ComputeLowerLayout(in);
    EXPECT_EQ(l.side, 938);
    EXPECT_EQ(l.panel3, (Box{1, 68, 938, 17}));
    EXPECT_EQ(l.image1, (Box{1, 85, 938, 938}));
    // The right column starts at 1 + 938 + 4 = 943 and gets 1920 - 6 - 938 = 976 pixels.
    EXPECT_EQ(l.panel4, (Box{943, 68, 976, 17}));
    // Image2: 938 - 2 * 17 - 17 - 50 high.
    EXPECT_EQ(l.image2, (Box{943, 85, 976, 837}));
    EXPECT_EQ(l.scrollBar1, (Box{943, 922, 976, 17}));
    EXPECT_EQ(l.panel6, (Box{943, 942, 976, 17}));
    // The zoom buttons stand beside the spectrum, so it is 976 - 25 - 1 = 950 wide, while its
    // scroll bar keeps the full 976.
    EXPECT_EQ(l.image3, (Box{943, 960, 950, 50}));
    EXPECT_EQ(l.speedButton1, (Box{1894, 959, 25, 25}));
    EXPECT_EQ(l.speedButton2, (Box{1894, 984, 25, 25}));
    EXPECT_EQ(l.scrollBar2, (Box{943, 1010, 976, 17}));
    // Everything ends above the status bar and inside the client width.
    EXPECT_LE(l.scrollBar2.Bottom(), in.clientHeight - in.statusBarHeight);
    // Met with equality: 943 + 976 = 1919, so one more pixel of width fails.
    EXPECT_LE(l.image2.Right(), in.clientWidth - 1);
}

TEST(Layout, WidthBoundAndTallButtons) {
    // A narrow client: S = 2 CW div 3; buttons of 30 make the spectrum 60 high.
    LayoutInput in;
    // The width decides because 1600 div 3 = 533 is less than the 1000 - 67 - 23 - 5 - 17 = 888
    // the height allows.
    in.clientWidth = 800;
    in.clientHeight = 1000;
    in.speedButtonHeight = 30;
    const LowerLayout l = ComputeLowerLayout(in);
    EXPECT_EQ(l.side, 533);
    EXPECT_EQ(l.image3.height, 60);
    // The spectrum's extra height, two buttons of 30, is taken from the term scheme, which shrinks
    // to 422.
    EXPECT_EQ(l.image2.height, 533 - 34 - 17 - 60);
    EXPECT_EQ(l.image2.width, 800 - 6 - 533);
}

TEST(Layout, TinyClientHasNoNegativeSizes) {
    LayoutInput in;
    // At this size the height term is 40 - 112 = -72, so sizes have to be clamped at zero.
    // Positions are not checked.
    in.clientWidth = 30;
    in.clientHeight = 40;
    const LowerLayout l = ComputeLowerLayout(in);
    for (const Box& b : {l.panel3, l.image1, l.panel4, l.image2, l.scrollBar1, l.panel6, l.image3,
                         l.speedButton1, l.speedButton2, l.scrollBar2}) {
        EXPECT_GE(b.width, 0);
        EXPECT_GE(b.height, 0);
    }
}

} // namespace
