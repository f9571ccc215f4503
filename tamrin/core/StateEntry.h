// StateEntry: the rules of the main window's state panel (n', l', their spin buttons, "Ion",
// the Photon button and its labels) and of the launch of a transition, without widgets.
#pragma once

#include "tamrin/core/Geometry.h"
#include "tamrin/core/OrbitAnimation.h"
#include "tamrin/core/OrbitPhysics.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tamrin {

// Font of a state field: the design font (Arial 13 px bold), the font the handlers write
// numbers in (Arial 10 pt) and the font of the infinity sign (Symbol 13 pt).
enum class FieldFont { Design, Arial10, Symbol13 };

// Everything the panel shows. Texts are UTF-8.
struct PanelView {
    std::string aktquantenzahlText = "1"; // n of the current state
    FieldFont aktquantenzahlFont = FieldFont::Design;
    std::string edit1Text = "0"; // l of the current state
    std::string edit4Text = "1"; // n'
    FieldFont edit4Font = FieldFont::Design;
    std::string edit5Text = "0"; // l'
    FieldFont edit5Font = FieldFont::Design;
    bool ionChecked = false; // CheckBox1
    bool ionVisible = true;  // CheckBox1
    bool spinButton2Enabled = true;
    bool photonEnabled = false;
    // Edit1, Label7, Edit5, Label8 and SpinButton2 are shown in the elliptic model only.
    bool lFieldsVisible = true;
    std::string label6Text; // photon energy, empty when no transition is allowed
    std::string label5Text; // photon wavelength
};

// What the launch reads of the window, in client coordinates.
struct LaunchFrame {
    PointPx electron; // top-left corner of the Elektron shape
    int speedPanelHeight = 67;
    int windowHeight = 0; // H, the outer height of the window
    Box image2;
    int image3Width = 0;
    int seriesLevel = 1;
    int spectrumWidth = 8000;
    double spectrumScale = 1.0;
};

struct LaunchResult {
    bool launched = false;
    // The orbit the electron follows from now on (SetOrbit at the present scale).
    bool orbitChanged = false;
    int orbitN = 1;
    int orbitK = 1;
    // Positions for the scroll bars, which keep them within their ranges.
    std::optional<int> scrollBar1Position; // term scheme: the lower level's series column
    std::optional<int> scrollBar2Position; // spectrum: the photon's line in the middle
};

// Uniform pseudo-random integer in 0..bound-1.
using RandomBelow = std::function<int(int bound)>;

// The panel as a state machine: each handler does what the window's handler of that name does,
// with the cascades of the fields (writing a different text runs the field's change handler,
// changing "Ion" runs its click handler) already run. After each call the window writes View()
// into its controls with their signals blocked.
//
// Entries outside the model never reach a computation: while the new state is not valid
// (NewStateValid, and n' = 7 only with "Ion" checked: TypedStateValid) the Photon button stays
// disabled and no photon values are computed; leaving a field limits it (n' to 1..6, k' to 1..n'),
// and a text that is no number is replaced by its leading digits, or by the ionised state while
// "Ion" is checked; the spin buttons start from the limited state.
class StateEntry {
public:
    StateEntry() = default;

    const OrbitState& State() const { return state_; }
    const PanelView& View() const { return view_; }

    // Text handlers take the field's present text.
    void Edit4Change(std::string_view text);
    void Edit4exit(std::string_view text);
    void Edit5Change(std::string_view text);
    void Edit5Exit(std::string_view text);
    void SpinEdit2Change1(); // up arrow of SpinButton1
    void SpinEdit2Change2(); // down arrow of SpinButton1
    void SpinButton2UpClick();
    void SpinButton2DownClick();
    // The user set the "Ion" box to `checked`.
    void CheckBox1Click(bool checked);
    // Photon button and labels from the transition; stores PhotonWavelength.
    void EnergieundWellenlaenge();

    // The state parts of the menu commands; each ends with EnergieundWellenlaenge except the
    // selection rule, which the circular model switches off. The window adds the caption,
    // menu checks and visibility, MassStabBarChange and the status line.
    void Tamrin1Click();
    void Sommerfeld1Click();
    void Auswahlregeln1Click();
    void MitbewegungdesKerns1Click();

    // Before the launch: the scale position an absorption to a higher bound shell needs,
    // 10 (n' + 1) at most 82, when P / 10 < n' + 1. The window sets it first (its change
    // handler moves the electron), then calls PhotonClick with the electron's new place.
    std::optional<int> LaunchScalePosition(int massStabPosition) const;
    // The launch: same shell with another k, absorption or emission; the flight record is
    // filled in (its other fields kept), the current state takes the new n (and k), "Ion" is
    // hidden when n' = 6, the Photon button is disabled. An invalid new state launches nothing.
    LaunchResult PhotonClick(PhotonFlight& flight, const LaunchFrame& frame,
                             const RandomBelow& random);
    // The end of a flight: a same-shell flight hands over its k; the photon values, n and l of
    // the current state are shown again. Set the orbit of the current state afterwards.
    void FlightEnded(const PhotonFlight& flight);

private:
    void RunEdit4(bool exiting);
    void RunEdit5(bool exiting);
    void RunCheckBox1();
    void RunSpinButton2Down();
    void SetIonChecked(bool checked);
    void WriteEdit4(const std::string& text, FieldFont font);
    void WriteEdit5(const std::string& text, FieldFont font);
    void LimitNewState();
    bool TypedStateValid() const;
    void DisablePhotonUnlessValid();
    void EnablePhotonIfAllowed();

    OrbitState state_;
    PanelView view_;
};

} // namespace tamrin
