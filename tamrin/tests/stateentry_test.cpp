// Tests of the state panel's entry rules, the Photon button and the launch of a transition.
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/MainTexts.h"
#include "tamrin/core/StateEntry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

using namespace tamrin;

namespace {

// The window at the layout of a 1920 x 1050 client (see the layout test).
LaunchFrame Frame() {
    LaunchFrame f;
    f.electron = {500, 400};
    f.speedPanelHeight = 67;
    f.windowHeight = 1080;
    f.image2 = {943, 85, 976, 837};
    f.image3Width = 950;
    return f;
}
constexpr int Image3Left = 943;

int Middle(int bound) {
    return bound / 2;
}

// The panel after start-up, in the circular or the elliptic model.
StateEntry Started(OrbitModel model) {
    StateEntry entry;
    entry.Tamrin1Click();
    if (model == OrbitModel::Elliptic) entry.Sommerfeld1Click();
    return entry;
}

// A complete transition to the chosen state.
LaunchResult LaunchAndLand(StateEntry& entry) {
    PhotonFlight flight;
    const LaunchResult result = entry.PhotonClick(flight, Frame(), Middle);
    entry.FlightEnded(flight);
    return result;
}

TEST(Entry, StartUp) {
    const StateEntry entry = Started(OrbitModel::Circular);
    const PanelView& v = entry.View();
    EXPECT_FALSE(v.photonEnabled);
    EXPECT_EQ(v.label6Text, "");
    EXPECT_EQ(v.label5Text, "");
    EXPECT_FALSE(v.lFieldsVisible);
    EXPECT_EQ(v.edit4Text, "1");
    EXPECT_EQ(v.aktquantenzahlText, "1");
    EXPECT_EQ(entry.State().Model, OrbitModel::Circular);
}

TEST(Entry, RaiseToTwoAndLaunch) {
    StateEntry entry = Started(OrbitModel::Circular);
    entry.SpinEdit2Change1();
    EXPECT_TRUE(entry.View().photonEnabled);
    EXPECT_EQ(entry.View().edit4Text, "2");
    EXPECT_EQ(entry.View().edit4Font, FieldFont::Arial10);
    EXPECT_EQ(entry.View().label6Text, "10.20435 eV");
    EXPECT_EQ(entry.View().label5Text, "1215.023 \u00c5");
    // 40 / 10 >= 3: the scale stays.
    EXPECT_FALSE(entry.LaunchScalePosition(40));

    PhotonFlight flight;
    const LaunchResult r = entry.PhotonClick(flight, Frame(), Middle);
    EXPECT_TRUE(r.launched);
    EXPECT_EQ(entry.State().CurrentN, 2);
    EXPECT_EQ(entry.State().CurrentK, 2);
    EXPECT_FALSE(entry.View().photonEnabled);
    EXPECT_EQ(entry.View().aktquantenzahlText, "1"); // until the photon arrives
    EXPECT_EQ(r.scrollBar1Position, 0);
    EXPECT_EQ(r.scrollBar2Position, 8000 - 122 - 950);
    EXPECT_TRUE(r.orbitChanged);
    EXPECT_EQ(r.orbitN, 2);
    // Levels: y(1) = 812 + 100, y(2) = 203 + 100; the photon leaves the term scheme's column
    // of delta n = 1 at their middle and flies to the electron + (4, 4).
    EXPECT_EQ(flight.Kind, FlightKind::Absorption);
    EXPECT_EQ(flight.LowerLevelY, 912);
    EXPECT_EQ(flight.UpperLevelY, 303);
    EXPECT_EQ(flight.ArrowMidY, 607);
    EXPECT_EQ(flight.DeltaN, 1);
    EXPECT_EQ(flight.PreviousN, 1);
    EXPECT_EQ(FlightPoint(flight, 0), (PointPx{943 + 83 + 7, 607}));
    EXPECT_EQ(FlightPoint(flight, 20), (PointPx{504, 404}));
    EXPECT_TRUE(flight.InFlight);

    entry.FlightEnded(flight);
    EXPECT_EQ(entry.View().aktquantenzahlText, "2");
    EXPECT_EQ(entry.View().aktquantenzahlFont, FieldFont::Arial10);
}

TEST(Entry, SpectrumScrollsToThePhoton) {
    // After 1 -> 2 the hint over the middle of the spectrum view reads the photon's wavelength
    // to within the hint's own uncertainty of 10 scale Angstrom, and the line's column is the
    // middle column of the view.
    for (const double scale : {0.25, 1.0, 2.0}) {
        StateEntry entry = Started(OrbitModel::Circular);
        entry.SpinEdit2Change1();
        LaunchFrame frame = Frame();
        frame.spectrumScale = scale;
        frame.spectrumWidth = SpectrumWidthFor(scale);
        PhotonFlight flight;
        const LaunchResult r = entry.PhotonClick(flight, frame, Middle);
        ASSERT_TRUE(r.scrollBar2Position);
        const int max = SpectrumScrollMax(frame.spectrumWidth, frame.image3Width);
        const int position = std::clamp(*r.scrollBar2Position, 0, max);
        const Box image3{Image3Left, 960, frame.image3Width, 50};
        const double hover =
            HoverWavelengthA(Image3Left + 950 / 2, image3, frame.spectrumWidth, position, scale);
        EXPECT_NEAR(hover, entry.State().PhotonWavelength, 10 * scale) << scale;
        const int column = SpectrumColumn(SeriesLine(1, 2), frame.spectrumWidth, 950, scale);
        EXPECT_NEAR(column - position, 950 / 2, 1) << scale;
    }
}

TEST(Entry, IonisationByTheUpArrowAndBack) {
    StateEntry entry = Started(OrbitModel::Circular);
    for (int i = 0; i < 5; ++i)
        entry.SpinEdit2Change1();
    EXPECT_EQ(entry.View().edit4Text, "6");
    entry.SpinEdit2Change1();
    EXPECT_TRUE(entry.View().ionChecked);
    EXPECT_EQ(entry.View().edit4Text, InfinityText);
    EXPECT_EQ(entry.View().edit4Font, FieldFont::Symbol13);
    EXPECT_EQ(entry.View().edit5Text, "");
    EXPECT_FALSE(entry.View().spinButton2Enabled);
    EXPECT_EQ(entry.State().NewN, 7);
    EXPECT_EQ(entry.State().NewK, 7);
    EXPECT_EQ(entry.View().label6Text, "13.60580 eV");
    // Up again stays ionised; down gives 6 in Arial.
    entry.SpinEdit2Change1();
    EXPECT_TRUE(entry.View().ionChecked);
    EXPECT_EQ(entry.State().NewN, 7);
    entry.SpinEdit2Change2();
    EXPECT_FALSE(entry.View().ionChecked);
    EXPECT_EQ(entry.View().edit4Text, "6");
    EXPECT_EQ(entry.View().edit4Font, FieldFont::Arial10);
    EXPECT_TRUE(entry.View().spinButton2Enabled);
    EXPECT_EQ(entry.State().NewN, 6);
    EXPECT_LE(entry.State().NewK, 6);
}

TEST(Entry, SelectionRuleAndFineStructure) {
    StateEntry entry = Started(OrbitModel::Elliptic);
    entry.SpinEdit2Change1(); // (2, 1)
    LaunchAndLand(entry);
    ASSERT_EQ(entry.State().CurrentN, 2);
    ASSERT_EQ(entry.State().CurrentK, 1);
    entry.Auswahlregeln1Click();
    entry.SpinEdit2Change1(); // n' = 3, l' = 0
    EXPECT_FALSE(entry.View().photonEnabled);
    EXPECT_EQ(entry.View().label6Text, "");
    entry.SpinButton2UpClick(); // l' = 1
    EXPECT_EQ(entry.View().edit5Text, "1");
    EXPECT_TRUE(entry.View().photonEnabled);

    // Same shell, other l': scientific notation, and the photon comes from the window's left
    // edge at a random height below the speed panel.
    entry.SpinEdit2Change2(); // n' = 2, k' stays 2
    EXPECT_EQ(entry.State().NewK, 2);
    EXPECT_EQ(entry.View().label6Text, " 4.5E-0005 eV");
    EXPECT_EQ(entry.View().label5Text, " 2.7E+0008 \u00c5");
    PhotonFlight flight;
    int bound = 0;
    const LaunchResult r = entry.PhotonClick(flight, Frame(), [&](int b) {
        bound = b;
        return 100;
    });
    EXPECT_TRUE(r.launched);
    EXPECT_FALSE(r.scrollBar2Position);
    EXPECT_EQ(bound, 1080 - 67);
    EXPECT_EQ(flight.Kind, FlightKind::SameShell);
    EXPECT_EQ(FlightPoint(flight, 0), (PointPx{0, 167}));
    EXPECT_EQ(FlightPoint(flight, 20), (PointPx{503, 403}));
    EXPECT_EQ(entry.State().CurrentK, 1); // until the flight ends
    entry.FlightEnded(flight);
    EXPECT_EQ(entry.State().CurrentK, 2);
    EXPECT_EQ(entry.View().edit1Text, "1");

    // The circular model has no selection rule and only circles.
    entry.Tamrin1Click();
    EXPECT_FALSE(entry.State().SelectionRule);
    EXPECT_EQ(entry.State().CurrentK, 2);
    EXPECT_EQ(entry.State().NewK, entry.State().NewN);
    EXPECT_FALSE(entry.View().lFieldsVisible);
}

// Leaving a field is how the keyboard reaches Photon: after it the button is on exactly for a
// transition the rules allow. From (3, 1) in the elliptic model, with and without the rule.
TEST(Entry, LeavingAFieldEnablesOnlyAllowedTransitions) {
    enum Step { UpL, TypeN, TypeL, LeaveN, LeaveL };
    const struct {
        const char* name;
        bool rule;
        std::vector<std::pair<Step, const char*>> steps;
        bool enabled;
    } cases[] = {
        {"l' up twice, leave n'", true, {{UpL, ""}, {UpL, ""}, {LeaveN, "3"}}, false},
        {"l' up twice, leave l'", true, {{UpL, ""}, {UpL, ""}, {LeaveL, "2"}}, false},
        {"l' up once, leave n'", true, {{UpL, ""}, {LeaveN, "3"}}, true},
        {"typed l' 2, leave l'", true, {{TypeL, "2"}, {LeaveL, "2"}}, false},
        {"typed n' 4 with l' 0", true, {{TypeN, "4"}, {LeaveN, "4"}}, false},
        {"typed n' 4 with l' 1", true, {{TypeL, "1"}, {TypeN, "4"}, {LeaveN, "4"}}, true},
        {"typed n' 2 with l' 1", true, {{TypeL, "1"}, {TypeN, "2"}, {LeaveN, "2"}}, true},
        {"the current state", true, {{TypeL, "0"}, {LeaveL, "0"}, {LeaveN, "3"}}, false},
        {"no rule: l' up twice", false, {{UpL, ""}, {UpL, ""}, {LeaveN, "3"}}, true},
        {"no rule: typed n' 4 with l' 0", false, {{TypeN, "4"}, {LeaveN, "4"}}, true},
    };
    for (const auto& c : cases) {
        StateEntry entry = Started(OrbitModel::Elliptic);
        entry.Edit4Change("3");
        entry.Edit4exit("3");
        LaunchAndLand(entry);
        ASSERT_EQ(entry.State().CurrentN, 3);
        ASSERT_EQ(entry.State().CurrentK, 1);
        if (c.rule) entry.Auswahlregeln1Click();
        for (const auto& [step, text] : c.steps) {
            switch (step) {
            case UpL: entry.SpinButton2UpClick(); break;
            case TypeN: entry.Edit4Change(text); break;
            case TypeL: entry.Edit5Change(text); break;
            case LeaveN: entry.Edit4exit(text); break;
            case LeaveL: entry.Edit5Exit(text); break;
            }
        }
        EXPECT_EQ(entry.View().photonEnabled, c.enabled) << c.name;
        EXPECT_EQ(entry.View().photonEnabled, TransitionAllowed(entry.State())) << c.name;
    }
}

TEST(Entry, TypingEnablesWithoutNewLabels) {
    StateEntry entry = Started(OrbitModel::Circular);
    entry.SpinEdit2Change1();
    const std::string label = entry.View().label6Text;
    entry.Edit4Change("3");
    EXPECT_TRUE(entry.View().photonEnabled);
    EXPECT_EQ(entry.View().label6Text, label);
    entry.Edit4Change("1"); // the current n
    EXPECT_FALSE(entry.View().photonEnabled);
}

TEST(Entry, IonBoxHiddenAfterReachingSix) {
    StateEntry entry = Started(OrbitModel::Circular);
    entry.Edit4Change("6");
    LaunchAndLand(entry);
    EXPECT_FALSE(entry.View().ionVisible);
    entry.Edit4Change("2");
    LaunchAndLand(entry);
    EXPECT_TRUE(entry.View().ionVisible);
}

TEST(Entry, TypedNOutsideTheModel) {
    // While typed: the Photon button is off for anything that is no model state; leaving the
    // field limits n' to 1..6 and writes it back in Arial 10.
    const struct {
        const char* text;
        bool validWhileTyped;
        int afterExit;
    } cases[] = {{"-3", false, 1}, {"9", false, 6},          {"", false, 1},  {"abc", false, 1},
                 {"0", true, 1},   {"7", false, 6},          {"3a", true, 3}, {"$4", true, 4},
                 {" 5", true, 5},  {"99999999999", false, 6}};
    for (const OrbitModel model : {OrbitModel::Circular, OrbitModel::Elliptic}) {
        for (const auto& c : cases) {
            StateEntry entry = Started(model);
            entry.SpinEdit2Change1(); // enabled for 1 -> 2
            const std::string label = entry.View().label6Text;
            entry.Edit4Change(c.text);
            if (!c.validWhileTyped) {
                EXPECT_FALSE(entry.View().photonEnabled) << c.text;
            }
            EXPECT_EQ(entry.View().label6Text, label) << c.text;
            entry.Edit4exit(entry.View().edit4Text);
            EXPECT_EQ(entry.State().NewN, c.afterExit) << c.text;
            EXPECT_EQ(entry.View().edit4Text, std::to_string(c.afterExit)) << c.text;
            EXPECT_EQ(entry.View().edit4Font, FieldFont::Arial10);
            EXPECT_EQ(entry.View().photonEnabled, c.afterExit != 1) << c.text;
            EXPECT_TRUE(NewStateValid(entry.State()));
        }
    }
}

TEST(Entry, TypedLOutsideTheModel) {
    const struct {
        const char* text;
        int lAfterExit;
    } cases[] = {{"-5", 0}, {"7", 2}, {"x", 0}, {"1", 1}, {"2147483647", 2}};
    for (const auto& c : cases) {
        StateEntry entry = Started(OrbitModel::Elliptic);
        entry.Edit4Change("3");
        entry.Edit4exit("3");
        entry.Edit5Change(c.text);
        if (entry.State().NewK < 1 || entry.State().NewK > 3) {
            EXPECT_FALSE(entry.View().photonEnabled) << c.text;
        }
        entry.Edit5Exit(entry.View().edit5Text);
        EXPECT_EQ(entry.State().NewK, c.lAfterExit + 1) << c.text;
        EXPECT_EQ(entry.View().edit5Text, std::to_string(c.lAfterExit)) << c.text;
        EXPECT_TRUE(entry.View().photonEnabled) << c.text;
    }
}

TEST(Entry, IonisedFieldsKeepTheirState) {
    StateEntry entry = Started(OrbitModel::Elliptic);
    entry.CheckBox1Click(true);
    EXPECT_TRUE(entry.View().photonEnabled);
    // Passing through the fields leaves the ionised state alone.
    entry.Edit4exit(InfinityText);
    entry.Edit5Exit("");
    EXPECT_EQ(entry.State().NewN, 7);
    EXPECT_TRUE(entry.View().photonEnabled);
    // A digit typed after the sign is no number: off while typed, the sign back on leaving.
    entry.Edit4Change(std::string(InfinityText) + "3");
    EXPECT_FALSE(entry.View().photonEnabled);
    entry.Edit4exit(entry.View().edit4Text);
    EXPECT_EQ(entry.State().NewN, 7);
    EXPECT_EQ(entry.View().edit4Text, InfinityText);
    EXPECT_TRUE(entry.View().ionChecked);
    EXPECT_TRUE(entry.View().photonEnabled);
    // A number typed over the sign unchecks "Ion"; leaving brings l' into the shell.
    entry.Edit4Change("3");
    EXPECT_FALSE(entry.View().ionChecked);
    entry.Edit4exit("3");
    EXPECT_EQ(entry.State().NewK, 3);
    EXPECT_EQ(entry.View().edit5Text, "2");
}

TEST(Entry, SpinButtonsStepFromTheLimitedState) {
    StateEntry entry = Started(OrbitModel::Elliptic);
    entry.Edit4Change("-40");
    entry.SpinEdit2Change1();
    EXPECT_EQ(entry.State().NewN, 2);
    EXPECT_EQ(entry.View().edit4Text, "2");
    entry.Edit5Change("9");
    entry.SpinButton2DownClick();
    EXPECT_EQ(entry.State().NewK, 1);
    EXPECT_TRUE(entry.View().photonEnabled);
}

TEST(Launch, ZoomIonisationAndEmission) {
    StateEntry entry = Started(OrbitModel::Circular);
    entry.Edit4Change("5");
    EXPECT_EQ(entry.LaunchScalePosition(40), 60);
    EXPECT_EQ(entry.LaunchScalePosition(60), std::nullopt);
    entry.CheckBox1Click(true);
    EXPECT_FALSE(entry.LaunchScalePosition(10)); // no zoom for ionisation

    // Ionisation: delta n 7, the upper level at the ionisation limit.
    LaunchResult r = LaunchAndLand(entry);
    EXPECT_EQ(entry.State().CurrentN, 7);
    EXPECT_EQ(entry.View().aktquantenzahlText, InfinityText);
    EXPECT_EQ(entry.View().aktquantenzahlFont, FieldFont::Symbol13);
    EXPECT_EQ(entry.View().edit1Text, "");
    EXPECT_EQ(r.scrollBar1Position, 0);

    // Back from the ionised state to 3: an emission from the electron to the column of 7.
    entry.SpinEdit2Change2();
    entry.Edit4Change("3");
    PhotonFlight flight;
    r = entry.PhotonClick(flight, Frame(), Middle);
    EXPECT_EQ(flight.Kind, FlightKind::Emission);
    EXPECT_EQ(flight.DeltaN, 7);
    EXPECT_EQ(flight.LowerN, 3);
    EXPECT_EQ(flight.UpperLevelY, 85 + 15);
    EXPECT_EQ(flight.LowerLevelY, static_cast<int>(std::lround(812 / 9.0)) + 100);
    EXPECT_EQ(FlightPoint(flight, 0), (PointPx{504, 404}));
    EXPECT_EQ(FlightPoint(flight, 20), (PointPx{943 + 83 + 49, flight.ArrowMidY}));
    EXPECT_EQ(r.scrollBar1Position, 180);
    EXPECT_EQ(entry.State().CurrentN, 3);
    EXPECT_EQ(entry.State().CurrentK, 3);
}

TEST(Launch, InvalidStateLaunchesNothing) {
    StateEntry entry = Started(OrbitModel::Elliptic);
    entry.Edit4Change("0x");
    PhotonFlight flight;
    const LaunchResult r = entry.PhotonClick(flight, Frame(), Middle);
    EXPECT_FALSE(r.launched);
    EXPECT_FALSE(flight.InFlight);
    EXPECT_EQ(entry.State().CurrentN, 1);
    EXPECT_FALSE(entry.View().photonEnabled);
}

TEST(Launch, EntriesDuringAFlightDoNotChangeItsEnd) {
    // Elliptic (1,1) -> (2,1) in flight, then n' = 5, l' = 4 is chosen: the flight still ends
    // in (2, 1) and the orbit stays a model state.
    StateEntry entry = Started(OrbitModel::Elliptic);
    entry.SpinEdit2Change1();
    PhotonFlight flight;
    entry.PhotonClick(flight, Frame(), Middle);
    entry.Edit4Change("5");
    entry.Edit5Change("4");
    const FlightFrame frame{943, Box{943, 960, 950, 50}};
    while (flight.InFlight) {
        // The lower level stays 1, whatever n' now says.
        for (const Segment& s : FlightTick(flight, frame, 1).segments)
            EXPECT_EQ(s.color, LevelColor(1));
    }
    entry.FlightEnded(flight);
    EXPECT_EQ(entry.State().CurrentN, 2);
    EXPECT_EQ(entry.State().CurrentK, 1);
    EXPECT_EQ(entry.View().edit1Text, "0");
}

// Seeded walk over every handler with ordinary and hostile texts: after each step the current
// state is a model state (a circle in the circular model), a Photon button that is on belongs
// to a valid transition, and every number shown is finite.
TEST(Robustness, RandomWalkKeepsTheInvariants) {
    std::mt19937 random(20240611u);
    const std::vector<std::string> texts = {
        "1", "2",  "3",  "4",   "5",          "6",           "7",  "0",  "-1",        "",
        "x", "12", "$2", "0x3", "2147483647", "-2147483648", " 3", "3 ", InfinityText};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int launches = 0, landings = 0;
    for (int walk = 0; walk < 20; ++walk) {
        StateEntry entry = Started(pick(2) ? OrbitModel::Elliptic : OrbitModel::Circular);
        PhotonFlight flight;
        const FlightFrame frame{943, Box{943, 960, 950, 50}};
        for (int step = 0; step < 400; ++step) {
            const std::string& text =
                texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))];
            switch (pick(26)) { // ten in 26 steps are ticks
            case 0:
                entry.Edit4Change(text);
                break;
            case 1:
                entry.Edit4exit(pick(2) ? text : entry.View().edit4Text);
                break;
            case 2:
                entry.Edit5Change(text);
                break;
            case 3:
                entry.Edit5Exit(pick(2) ? text : entry.View().edit5Text);
                break;
            case 4:
                entry.SpinEdit2Change1();
                break;
            case 5:
                entry.SpinEdit2Change2();
                break;
            case 6:
                entry.SpinButton2UpClick();
                break;
            case 7:
                entry.SpinButton2DownClick();
                break;
            case 8:
                entry.CheckBox1Click(!entry.View().ionChecked);
                break;
            case 9:
                entry.Tamrin1Click();
                break;
            case 10:
                entry.Sommerfeld1Click();
                break;
            case 11:
                entry.Auswahlregeln1Click();
                break;
            case 12:
                entry.MitbewegungdesKerns1Click();
                break;
            case 13:
                if (entry.View().photonEnabled)
                    launches +=
                        entry.PhotonClick(flight, Frame(), [&](int b) { return pick(b); }).launched;
                break;
            default:
                if (flight.InFlight && FlightTick(flight, frame, 1 + pick(5)).finished) {
                    entry.FlightEnded(flight);
                    ++landings;
                }
                break;
            }
            const OrbitState& s = entry.State();
            ASSERT_TRUE(IsModelState(s.CurrentN, s.CurrentK))
                << "walk " << walk << " step " << step;
            if (s.Model == OrbitModel::Circular) {
                ASSERT_EQ(s.CurrentK, s.CurrentN);
            }
            if (entry.View().photonEnabled) {
                ASSERT_TRUE(NewStateValid(s)) << step;
            }
            for (const std::string& label : {entry.View().label6Text, entry.View().label5Text})
                ASSERT_EQ(label.find_first_not_of("0123456789.+-E eV\xc3\x85"), std::string::npos)
                    << label;
            ASSERT_TRUE(std::isfinite(s.PhotonWavelength));
            ASSERT_TRUE(std::isfinite(flight.StepX) && std::isfinite(flight.StepY));
        }
    }
    // The walk reached the launch and the end of flights, not only the fields.
    EXPECT_GT(launches, 20);
    EXPECT_GT(landings, 5);
}

} // namespace
