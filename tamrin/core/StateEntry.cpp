// StateEntry: the rules of the main window's state panel (n', l', their spin buttons, "Ion",
// the Photon button and its labels) and of the launch of a transition, without widgets.
#include "tamrin/core/StateEntry.h"

#include "Numbers.h"
#include "tamrin/core/MainTexts.h"

#include <algorithm>
#include <climits>

namespace tamrin {

using platform::RoundHalfEven;

namespace {

// Applies the rules of the state panel to two records: state_ holds the quantum numbers and
// switches, view_ the texts, fonts and flags the window shows. Handlers store what the user
// entered and run the field's rules. Texts written by the code pass through WriteEdit4 and
// WriteEdit5, which run the same rules again, so the order of writes and assignments matters.
// EnergieundWellenlaenge then derives the photon texts and the button from the state. PhotonClick
// starts a transition, and FlightEnded must follow when the flight is over to complete the current
// state and refresh the panel.
struct FieldReading {
    int value = 0;
    bool valid = false;
};

// Far outside the model, and far from overflowing when the handlers add or take one.
constexpr long long FieldLimit = 1000000;

// Decimal, "$" or "0x" hexadecimal, leading blanks and a sign; otherwise the leading digits.
FieldReading ReadField(std::string_view text) {
    const platform::IntReading reading = platform::ReadInt(text, true);
    // The value is limited before the cast, so no typed number is cut off by the conversion to
    // int.
    return {static_cast<int>(std::clamp(reading.value, -FieldLimit, FieldLimit)),
            reading.errorPos == 0};
}

std::string Number(int value) {
    return platform::FormatInt(value);
}

} // namespace

// The field and the box must agree: n' = 7 without the tick is refused, and so is a tick with any
// other n'.
bool StateEntry::TypedStateValid() const {
    // 7 is the ionised state only while "Ion" says so; typed, it is a shell above 6.
    return NewStateValid(state_) && (state_.NewN == IonisedN) == view_.ionChecked;
}

// This only takes the button away and never grants it, so it can follow any handler without
// undoing a refusal.
void StateEntry::DisablePhotonUnlessValid() {
    if (!TypedStateValid()) view_.photonEnabled = false;
}

// Leaving a field is the last step before a click on Photon: the button must then say exactly
// whether the transition to the state now entered is allowed, selection rule included.
void StateEntry::EnablePhotonIfAllowed() {
    view_.photonEnabled = TypedStateValid() && TransitionAllowed(state_);
}

// A change made by the code runs the field's rules just as typing does. The text is stored before
// RunEdit4, so when the rules write the same text again the comparison ends the recursion. The
// font is set first because it may change while the text stays the same.
void StateEntry::WriteEdit4(const std::string& text, FieldFont font) {
    view_.edit4Font = font;
    if (text == view_.edit4Text) return;
    view_.edit4Text = text;
    RunEdit4(false);
}

// Works as WriteEdit4 does. In the circular model RunEdit5 returns at once, so only the shown text
// changes and NewK is left alone.
void StateEntry::WriteEdit5(const std::string& text, FieldFont font) {
    view_.edit5Font = font;
    if (text == view_.edit5Text) return;
    view_.edit5Text = text;
    RunEdit5(false);
}

// Only a real change runs the rules of the box; a caller that needs them regardless calls
// RunCheckBox1 itself.
void StateEntry::SetIonChecked(bool checked) {
    if (view_.ionChecked == checked) return;
    view_.ionChecked = checked;
    RunCheckBox1();
}

void StateEntry::RunEdit4(bool exiting) {
    const std::string text = view_.edit4Text;
    // The infinity sign the "Ion" box wrote stands for the ionised state, not for n' = 0.
    if (view_.ionChecked && text == InfinityText) return;
    const FieldReading reading = ReadField(text);
    // Leaving an unreadable field while "Ion" is ticked restores the infinity sign. The nested
    // RunEdit4 recognises that sign and returns before it can touch NewN.
    if (exiting && !reading.valid && view_.ionChecked) {
        state_.NewN = IonisedN;
        WriteEdit4(InfinityText, FieldFont::Symbol13);
        view_.photonEnabled = state_.NewN != state_.CurrentN;
        return;
    }
    // NewN follows the field even when the text is unreadable, so the validity check after typing
    // judges the present entry and not the one before.
    state_.NewN = reading.value;
    if (!reading.valid && !exiting) return;
    // Clearing the tick runs RunCheckBox1, which brings an n' above 6 down to 6 and recomputes the
    // photon before the rules here go on.
    if (view_.ionChecked) SetIonChecked(false);
    // While typing only 0 is corrected, and other values stay as entered: 12 remains in the field
    // with the button off, and becomes 6 when the field is left.
    if (exiting)
        state_.NewN = std::clamp(state_.NewN, 1, HighestShell);
    else if (state_.NewN == 0)
        state_.NewN = 1;
    WriteEdit4(Number(state_.NewN), FieldFont::Arial10);
    // A smaller shell may no longer hold the old l'. Going from n' = 5, k' = 5 to n' = 3 brings k'
    // to 3 and shows l' = 2.
    if (exiting && (state_.NewK > state_.NewN || state_.NewK < 1)) {
        state_.NewK = std::clamp(state_.NewK, 1, state_.NewN);
        WriteEdit5(Number(state_.NewK - 1), FieldFont::Arial10);
    }
    // Leaving n' for the Photon button after l' was changed with its arrows (they leave the
    // focus in n') must not take the button away under the click: in the elliptic model a new
    // l' in the same shell is a transition too.
    if (exiting && state_.Model == OrbitModel::Elliptic)
        view_.photonEnabled = !(state_.NewN == state_.CurrentN && state_.NewK == state_.CurrentK);
    else
        view_.photonEnabled = state_.NewN != state_.CurrentN;
}

void StateEntry::RunEdit5(bool exiting) {
    // In the circular model k' follows n', so a changed l' text is ignored until the field is
    // left.
    if (!exiting && state_.Model == OrbitModel::Circular) return;
    const std::string text = view_.edit5Text;
    const FieldReading reading = ReadField(text);
    if (!reading.valid && view_.ionChecked) {
        // The ionised state shows no l'; leaving the field puts that back.
        if (exiting) WriteEdit5(std::string(), FieldFont::Arial10);
        return;
    }
    if (!reading.valid && !exiting) return;
    // The field shows l' and the state holds k' = l' + 1; the limit in ReadField keeps this
    // addition from overflowing.
    state_.NewK = reading.value + 1;
    if (view_.ionChecked) SetIonChecked(false);
    // On leaving, k' is brought into 1..n'. The inner clamp is needed because n' may still be 0 or
    // 12 from typing, and the upper limit must not fall below the lower one. While typing, only l'
    // = -1 is corrected.
    if (exiting)
        state_.NewK = std::clamp(state_.NewK, 1, std::clamp(state_.NewN, 1, HighestShell));
    else if (state_.NewK == 0)
        state_.NewK = 1;
    WriteEdit5(Number(state_.NewK - 1), FieldFont::Arial10);
    view_.photonEnabled = !(state_.NewN == state_.CurrentN && state_.NewK == state_.CurrentK);
}

void StateEntry::RunCheckBox1() {
    if (view_.ionChecked) {
        // The writes run the field rules, so each quantum number is set after its own text and the
        // branch ends with 7 in both.
        WriteEdit4(InfinityText, FieldFont::Symbol13);
        state_.NewN = IonisedN;
        WriteEdit5(std::string(), FieldFont::Arial10);
        state_.NewK = IonisedN;
        view_.spinButton2Enabled = false;
    } else {
        // Coming back from the ionised state leads to the highest bound shell: (7, 7) becomes (6,
        // 6), shown as n' = 6 and l' = 5.
        if (state_.NewN > HighestShell) state_.NewN = HighestShell;
        WriteEdit4(Number(state_.NewN), FieldFont::Arial10);
        if (state_.NewK > HighestShell) state_.NewK = HighestShell;
        WriteEdit5(Number(state_.NewK - 1), FieldFont::Arial10);
        view_.spinButton2Enabled = true;
    }
    EnergieundWellenlaenge();
}

void StateEntry::RunSpinButton2Down() {
    // k' stops at 1, which is l' = 0.
    state_.NewK = std::max(state_.NewK - 1, 1);
    WriteEdit5(Number(state_.NewK - 1), FieldFont::Arial10);
    EnergieundWellenlaenge();
}

// Brings a typed state into the model before a spin button steps from it.
void StateEntry::LimitNewState() {
    if (view_.ionChecked) {
        if (state_.NewN == IonisedN && state_.NewK == IonisedN) return;
        state_.NewN = state_.NewK = IonisedN;
        WriteEdit4(InfinityText, FieldFont::Symbol13);
        WriteEdit5(std::string(), FieldFont::Arial10);
        return;
    }
    // n' is limited first because it is the upper limit for k': (12, 8) becomes (6, 6), and (3, 5)
    // becomes (3, 3). Both numbers are stored before the texts are written, so the nested rules
    // find a consistent pair.
    const int n = std::clamp(state_.NewN, 1, HighestShell);
    const int k = std::clamp(state_.NewK, 1, n);
    if (n == state_.NewN && k == state_.NewK) return;
    state_.NewN = n;
    state_.NewK = k;
    WriteEdit4(Number(n), FieldFont::Arial10);
    WriteEdit5(Number(k - 1), FieldFont::Arial10);
}

void StateEntry::Edit4Change(std::string_view text) {
    // The text is stored directly because the change has already happened; WriteEdit4 would skip
    // the rules if the text were equal.
    view_.edit4Text = std::string(text);
    RunEdit4(false);
    DisablePhotonUnlessValid();
}

void StateEntry::Edit4exit(std::string_view text) {
    view_.edit4Text = std::string(text);
    RunEdit4(true);
    // RunEdit4 sets the button from the quantum numbers alone; this call replaces that answer with
    // the full test.
    EnablePhotonIfAllowed();
}

void StateEntry::Edit5Change(std::string_view text) {
    view_.edit5Text = std::string(text);
    RunEdit5(false);
    DisablePhotonUnlessValid();
}

void StateEntry::Edit5Exit(std::string_view text) {
    view_.edit5Text = std::string(text);
    RunEdit5(true);
    EnablePhotonIfAllowed();
}

void StateEntry::SpinEdit2Change1() {
    LimitNewState();
    // In the ionised state this brings n' from 7 to 6, so the addition below gives 7 again and the
    // box is ticked anew: stepping up from ionised stays ionised.
    SetIonChecked(false);
    state_.NewN += 1;
    if (state_.NewN < IonisedN) {
        WriteEdit4(Number(state_.NewN), FieldFont::Arial10);
    } else {
        SetIonChecked(true);
        RunCheckBox1();
        view_.spinButton2Enabled = false;
    }
    EnergieundWellenlaenge();
    DisablePhotonUnlessValid();
}

void StateEntry::SpinEdit2Change2() {
    LimitNewState();
    if (view_.ionChecked) {
        SetIonChecked(false);
        // Clearing the tick has already lowered n' to 6. Setting it back to 7 makes the
        // subtraction below end at 6 and not at 5.
        state_.NewN = IonisedN;
    }
    state_.NewN -= 1;
    SetIonChecked(false);
    view_.spinButton2Enabled = true;
    if (state_.NewN == 0) state_.NewN = 1;
    if (state_.NewK > state_.NewN) {
        // One too many is set on purpose, because RunSpinButton2Down takes one off and writes l'.
        // From n' = 4, k' = 4 down to n' = 3, k' is set to 4 and ends at 3, with l' = 2.
        state_.NewK = state_.NewN + 1;
        RunSpinButton2Down();
    }
    WriteEdit4(Number(state_.NewN), FieldFont::Arial10);
    EnergieundWellenlaenge();
    DisablePhotonUnlessValid();
}

void StateEntry::SpinButton2UpClick() {
    if (view_.ionChecked) return; // disabled while ionised
    LimitNewState();
    state_.NewK += 1;
    // At the top of the shell k' falls back to n' and no text is written: with n' = 3, k' = 3 goes
    // to 4 and back to 3.
    if (state_.NewK > state_.NewN)
        state_.NewK = state_.NewN;
    else
        WriteEdit5(Number(state_.NewK - 1), FieldFont::Arial10);
    EnergieundWellenlaenge();
    DisablePhotonUnlessValid();
}

void StateEntry::SpinButton2DownClick() {
    if (view_.ionChecked) return;
    LimitNewState();
    RunSpinButton2Down();
    DisablePhotonUnlessValid();
}

void StateEntry::CheckBox1Click(bool checked) {
    // The tick is stored directly and the rules run in any case, whereas SetIonChecked would do
    // nothing for an unchanged value.
    view_.ionChecked = checked;
    RunCheckBox1();
    DisablePhotonUnlessValid();
}

void StateEntry::EnergieundWellenlaenge() {
    // Without an allowed transition both texts are emptied, while PhotonWavelength keeps the value
    // of the last photon shown.
    if (!TypedStateValid() || !TransitionAllowed(state_)) {
        view_.photonEnabled = false;
        view_.label6Text.clear();
        view_.label5Text.clear();
        return;
    }
    view_.photonEnabled = true;
    const PhotonValues photon = PhotonOf(state_);
    // PhotonClick later uses this stored wavelength to scroll the spectrum, so it has to belong to
    // the transition being launched.
    state_.PhotonWavelength = photon.wavelengthA;
    const bool fineStructure = state_.NewN == state_.CurrentN;
    view_.label6Text = PhotonEnergyText(photon.energyEv, fineStructure);
    view_.label5Text = PhotonWavelengthText(photon.wavelengthA, fineStructure);
}

void StateEntry::Tamrin1Click() {
    // The model is switched before l' is written below; the nested RunEdit5 then returns at once
    // and leaves k' = n' untouched.
    state_.Model = OrbitModel::Circular;
    state_.SelectionRule = false; // the rule exists only in the elliptic model
    view_.lFieldsVisible = false;
    state_.CurrentK = state_.CurrentN;
    state_.NewK = state_.NewN;
    view_.edit1Text = QuantumLText(state_.CurrentN, state_.CurrentK);
    WriteEdit5(QuantumLText(state_.NewN, state_.NewK), FieldFont::Arial10);
    EnergieundWellenlaenge();
}

void StateEntry::Sommerfeld1Click() {
    state_.Model = OrbitModel::Elliptic;
    view_.lFieldsVisible = true;
    // The same pair of states has slightly different energies in the elliptic model, and
    // transitions within a shell become possible, so the photon is worked out again.
    EnergieundWellenlaenge();
}

void StateEntry::Auswahlregeln1Click() {
    state_.SelectionRule = !state_.SelectionRule;
}

void StateEntry::MitbewegungdesKerns1Click() {
    SetNucleusCoMotion(state_, !state_.NucleusCoMotion);
    // The new mass changes every binding energy and with it the photon shown.
    EnergieundWellenlaenge();
}

std::optional<int> StateEntry::LaunchScalePosition(int massStabPosition) const {
    if (!TypedStateValid()) return std::nullopt;
    const int target = state_.NewN;
    // Only a step outwards to a bound shell can need a wider view. This has to be asked before
    // PhotonClick, which moves CurrentN to the new shell.
    if (state_.CurrentN >= target || target == IonisedN) return std::nullopt;
    // The view should reach one shell beyond the target. For n' = 4, P = 40 covers only 4 and the
    // answer is 50; from P = 50 on the scale is left as it is.
    if (massStabPosition / 10.0 >= target + 1) return std::nullopt;
    return std::min(10 * (target + 1), MassStabMax);
}

LaunchResult StateEntry::PhotonClick(PhotonFlight& flight, const LaunchFrame& frame,
                                     const RandomBelow& random) {
    LaunchResult result;
    OrbitState& s = state_;
    const bool valid = TypedStateValid();
    // Every transition of the circular model goes to k' = n', so it never stays in its shell.
    const int targetK = s.Model == OrbitModel::Circular ? s.NewN : s.NewK;

    auto levelY = [&](int m) {
        const int top = frame.image2.top + 15;
        if (m >= IonisedN) return top;
        const double series = static_cast<double>(frame.seriesLevel) * frame.seriesLevel;
        // The distance from the top falls with 1 / m^2, like the binding energy. For an image
        // height of 325 and series level 1, level 1 lies 300 pixels below the top line, level 2
        // lies 75 below it, and the ionised state is on it.
        const double y = (frame.image2.height - 25) / static_cast<double>(m * m) * series;
        return static_cast<int>(
                   std::clamp<long long>(RoundHalfEven(y), -1000000000LL, 1000000000LL)) +
               top;
    };
    auto edgePoint = [&]() {
        const int bound = frame.windowHeight - frame.speedPanelHeight;
        // The drawn number is held within the window below the speed panel. Without room or
        // without a random source it is 0, which puts the point just under the panel at the left
        // edge.
        const int drawn = bound > 0 && random ? std::clamp(random(bound), 0, bound - 1) : 0;
        return PointPx{0, drawn + frame.speedPanelHeight};
    };
    const PointPx nearElectron3{frame.electron.x + 3, frame.electron.y + 3};
    const PointPx nearElectron4{frame.electron.x + 4, frame.electron.y + 4};
    auto scrollToTransition = [&](int lowerN) {
        const long long column = RoundHalfEven(s.PhotonWavelength / 10 / frame.spectrumScale);
        result.scrollBar2Position = static_cast<int>(std::clamp<long long>(
            frame.spectrumWidth - column - frame.image3Width, INT_MIN / 2, INT_MAX / 2));
        // Each level moves the term scheme by 90: lower level 1 gives 0 and level 3 gives 180.
        result.scrollBar1Position = 90 * (lowerN - 1);
    };
    auto changeShell = [&](FlightKind kind) {
        const bool absorbing = kind == FlightKind::Absorption;
        // The levels are sorted out here, before CurrentN is overwritten below, because the arrow
        // needs both the old and the new shell.
        const int lowerN = absorbing ? s.CurrentN : s.NewN;
        const int upperN = absorbing ? s.NewN : s.CurrentN;
        scrollToTransition(lowerN);
        flight.LowerLevelY = levelY(lowerN);
        flight.UpperLevelY = levelY(upperN);
        flight.ArrowMidY = (flight.LowerLevelY + flight.UpperLevelY) / 2;
        // The difference picks the arrow's column: 3 to 2 gives 1, which is 90 pixels from the
        // left of the term scheme. Transitions to or from the ionised state share column 7.
        flight.DeltaN = upperN == IonisedN ? IonisedN : upperN - lowerN;
        flight.PreviousN = s.CurrentN;
        // A change of shell takes effect in the state at launch; only the panel's display of the
        // current n waits for FlightEnded.
        s.CurrentN = s.NewN;
        if (s.Model == OrbitModel::Circular) {
            s.NewK = s.NewN;
            WriteEdit5(QuantumLText(s.NewN, s.NewK), FieldFont::Arial10);
        }
        s.CurrentK = s.NewK;
        flight.Kind = kind;
        flight.LowerN = lowerN;
        flight.Absorbing = absorbing;
        // The photon flies between the middle of the arrow and the electron: towards the electron
        // when absorbed, away from it when emitted.
        const PointPx column{frame.image2.left + 83 + 7 * flight.DeltaN, flight.ArrowMidY};
        if (absorbing)
            StartFlight(flight, column, nearElectron4);
        else
            StartFlight(flight, nearElectron4, column);
        result.orbitN = s.CurrentN;
        result.orbitK = s.CurrentK;
    };

    if (valid && s.NewN == s.CurrentN && targetK != s.CurrentK) {
        flight.Kind = FlightKind::SameShell;
        // CurrentK stays as it is during a same-shell flight. The target is kept in the flight
        // record, so later entries in the l' field cannot change where it ends.
        flight.TargetK = s.NewK;
        // Within a shell the larger k is bound less tightly, so going up in k takes energy in and
        // the photon comes from the window's edge.
        flight.Absorbing = s.CurrentK < s.NewK;
        if (flight.Absorbing)
            StartFlight(flight, edgePoint(), nearElectron3);
        else
            StartFlight(flight, nearElectron3, edgePoint());
        result.orbitN = s.NewN;
        result.orbitK = s.NewK;
        result.launched = result.orbitChanged = true;
    } else if (valid && s.CurrentN < s.NewN) {
        changeShell(FlightKind::Absorption);
        result.launched = result.orbitChanged = true;
    } else if (valid && s.CurrentN > s.NewN) {
        changeShell(FlightKind::Emission);
        result.launched = result.orbitChanged = true;
    }
    view_.ionVisible = s.NewN != HighestShell;
    // The button goes off after every click, even one that launched nothing; FlightEnded works out
    // its state afresh.
    view_.photonEnabled = false;
    return result;
}

void StateEntry::FlightEnded(const PhotonFlight& flight) {
    // The model is read now and not at launch, because it may have been switched during the
    // flight; the circular model then forces k = n. In the elliptic model the target is taken only
    // if it fits the current shell.
    if (state_.Model == OrbitModel::Circular)
        state_.CurrentK = state_.CurrentN;
    else if (flight.Kind == FlightKind::SameShell && IsModelState(state_.CurrentN, flight.TargetK))
        state_.CurrentK = flight.TargetK;
    // This comes after CurrentK is settled, since the photon and the permission are measured from
    // the current state.
    EnergieundWellenlaenge();
    // A same-shell flight leaves n unchanged, so only the l shown below needs renewing.
    if (flight.Kind != FlightKind::SameShell) {
        view_.aktquantenzahlText = QuantumNText(state_.CurrentN);
        view_.aktquantenzahlFont =
            state_.CurrentN == IonisedN ? FieldFont::Symbol13 : FieldFont::Arial10;
    }
    view_.edit1Text = QuantumLText(state_.CurrentN, state_.CurrentK);
    DisablePhotonUnlessValid();
}

} // namespace tamrin
