// MainTexts: the texts of Tamrin's main window that follow from the state.
#include "tamrin/core/MainTexts.h"

#include "Numbers.h"

namespace tamrin {

// Joins the main window's display strings from the numbers and switches passed in and keeps no
// state between calls. Numbers go through the platform formatters first, then a sign, unit or
// words are added. The fine-structure flag picks the number form of both photon texts. The spoken
// texts take strings that are already formatted, and OrbitDescription hands its photon numbers to
// SpokenPhotonValue, which cuts their leading blanks.
std::string WindowCaption(OrbitModel model) {
    return model == OrbitModel::Circular ? "Atomic Model of Tamrin"
                                         : "Atomic Model of Tamrin-Sommerfeld";
}

namespace {

// A blank or a minus sign, one digit, a point, one digit, "E", sign and four exponent digits.
std::string TwoDigitScientific(double value) {
    // The formatter gets the absolute value, so the sign column is filled only once, below.
    const std::string magnitude = platform::FormatScientific(value < 0 ? -value : value, 0, 1, 4);
    return (value < 0 ? "-" : " ") + magnitude;
}

} // namespace

std::string PhotonEnergyText(double energyEv, bool fineStructure) {
    const std::string number =
        fineStructure ? TwoDigitScientific(energyEv) : platform::FormatFixed(energyEv, 0, 5);
    return number + " eV";
}

std::string PhotonWavelengthText(double wavelengthA, bool fineStructure) {
    const std::string number =
        fineStructure ? TwoDigitScientific(wavelengthA) : platform::FormatFixed(wavelengthA, 0, 3);
    return number + " \u00c5";
}

StatusLine StatusText(bool selectionRule, bool nucleusCoMotion, bool distorted) {
    std::string text = selectionRule ? "Rules of Selection: on " : "Rules of Selection: off ";
    text += nucleusCoMotion ? "- Rotation of nucleus is taken into consideration"
                            : "- Rotation of nucleus is disregarded";
    if (distorted) return {"State: Darstellung verzerrt! - " + text, true};
    return {"State: " + text, false};
}

bool PictureDistorted(double angleStepRad) {
    // The comparison is strict: a step of exactly 1.2 rad still counts as undistorted.
    return angleStepRad > DistortedAngleStepRad;
}

std::string QuantumNText(int n) {
    return n == IonisedN ? InfinityText : platform::FormatInt(n);
}

std::string QuantumLText(int n, int k) {
    // k is widened before the subtraction, so even the smallest int cannot overflow; k = 1 gives
    // "0".
    return n == IonisedN ? std::string() : platform::FormatInt(static_cast<long long>(k) - 1);
}

std::string SpokenPhotonValue(const std::string& label, const std::string& value) {
    // The numbers carry leading blanks in their fields.
    const std::size_t first = value.find_first_not_of(' ');
    // An empty or all-blank value is spoken as "none"; " 4.5E-0005 eV" becomes "4.5E-0005 eV".
    return label + ": " + (first == std::string::npos ? std::string("none") : value.substr(first));
}

std::string OrbitDescription(const OrbitState& state, const std::string& halfWidthA0,
                             const std::string& energy, const std::string& wavelength) {
    const bool elliptic = state.Model == OrbitModel::Elliptic;
    std::string text = "Electron on the orbit ";
    // Everything from 7 upwards reads as ionised here, and no l is named for it.
    if (state.CurrentN >= IonisedN)
        text += "of the ionised state";
    else
        text += "n = " + std::to_string(state.CurrentN) +
                (elliptic ? ", l = " + std::to_string(state.CurrentK - 1) : std::string());
    text += elliptic ? " (elliptic model), " : " (circular model), ";
    text += halfWidthA0 + " a0 to each side of the nucleus";
    // The energy alone decides whether both photon numbers are added; a blank wavelength beside a
    // filled energy would be spoken as "none".
    if (energy.find_first_not_of(' ') != std::string::npos)
        text += "; " + SpokenPhotonValue("Photon energy", energy) + ", " +
                SpokenPhotonValue("photon wavelength", wavelength);
    return text;
}

} // namespace tamrin
