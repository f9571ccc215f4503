// MainTexts: the texts of Tamrin's main window that follow from the state.
#pragma once

#include "tamrin/core/OrbitPhysics.h"

#include <string>

namespace tamrin {

// What Edit4 and Aktquantenzahl show for the ionised state: the infinity sign (UTF-8).
inline constexpr const char* InfinityText = "\u221e";

// "Atomic Model of Tamrin" or "Atomic Model of Tamrin-Sommerfeld".
std::string WindowCaption(OrbitModel model);

// Label6: the photon energy and " eV". A change of shell gives five decimals ("10.20435 eV");
// the fine structure (same shell) two significant digits after a blank (" 4.5E-0005 eV").
std::string PhotonEnergyText(double energyEv, bool fineStructure);
// Label5: the wavelength and " Å": three decimals ("1215.023 Å") or " 2.7E+0008 Å".
std::string PhotonWavelengthText(double wavelengthA, bool fineStructure);

// What a screen reader says of a photon number: its label and the value ("Photon energy:
// 12.09405 eV"), or that there is none while no transition is chosen.
std::string SpokenPhotonValue(const std::string& label, const std::string& value);

// The orbit view in words: "Electron on the orbit n = 2 (circular model), 16.0 a0 to each side
// of the nucleus"; in the elliptic model with l ("n = 3, l = 1 (elliptic model)"), the ionised
// state as "ionised"; then the photon's numbers as SpokenPhotonValue says them, when there is one.
std::string OrbitDescription(const OrbitState& state, const std::string& halfWidthA0,
                             const std::string& energy, const std::string& wavelength);

// The status line: "State: Rules of Selection: off - Rotation of nucleus is disregarded",
// with "on " and "- Rotation of nucleus is taken into consideration" after the switches; the
// warning form puts "Darstellung verzerrt! - " after "State: " and is shown in red.
struct StatusLine {
    std::string text;
    bool red = false;
};
StatusLine StatusText(bool selectionRule, bool nucleusCoMotion, bool distorted = false);
// The picture is distorted when a sub-step advances the electron by more than 1.2 rad.
inline constexpr double DistortedAngleStepRad = 1.2;
bool PictureDistorted(double angleStepRad);

// n as Aktquantenzahl shows it: the number, or the infinity sign when ionised.
std::string QuantumNText(int n);
// l = k - 1 as Edit1 and Edit5 show it: the number, or empty when the state is ionised.
std::string QuantumLText(int n, int k);

} // namespace tamrin
