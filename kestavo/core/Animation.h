// Animation: the state of the animated set-up and the rules of its particles and activity,
// without drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kestavo {

// The animation of the set-up and the scintillation screen (owned by the main window).
struct AnimationState {
    bool AnimationRunning = false;
    // 0: no path on screen; otherwise the ticks since the current path was drawn, plus 1.
    std::int32_t AnimFrame = 0;
    std::int32_t ActivityLevel = 6; // 6 "relativly weak", 3 "average", 1 "relativly high"
    std::int32_t AnimCenterX = 0;   // the foil, the centre of the set-up picture
    std::int32_t AnimCenterY = 0;
    std::int32_t AnimRadius = 0;   // the screen ring in the set-up picture
    double DemoTheta = 0;          // degrees, from DemoAngleDeg
    double PathAngle = 0;          // radians, signed direction of the path in the set-up picture
    std::int32_t PathLen = 0;      // AnimRadius for a hit, 4 AnimRadius for a miss
    std::int32_t FlashAzimuth = 0; // whole degrees 0..359
    std::int32_t FlashX = 0;       // the flash's pixel on the screen picture
    std::int32_t FlashY = 0;

    // The particle hit the screen strip (its flash was set).
    bool PathHit = false;
    // End point of the path and the pen width it was drawn with: the erase repeats exactly this
    // figure, whatever changed in between.
    std::int32_t PathEndX = 0;
    std::int32_t PathEndY = 0;
    std::int32_t PathPenWidth = 1;
    // The current flash is on the screen and still to be removed ("disappear").
    bool FlashShown = false;
};

// Activity of the source, the texts of Edit4.
inline const std::string ActivityWeak = "relativly weak";
inline const std::string ActivityAverage = "average";
inline const std::string ActivityHigh = "relativly high";
// The level of an activity text (6 for an unknown text).
int ActivityLevelOf(const std::string& text);
struct ActivityChange {
    std::string Text;
    int Level = 6;
};
// SpinButton1: up goes weak -> average -> high, down the other way; up at "relativly high",
// down at "relativly weak" and any other text give nothing.
std::optional<ActivityChange> SpinActivity(const std::string& current, bool up);

// A new particle: DemoTheta = DemoAngleDeg(u), the flash on the screen of the given size at
// radius width * 0.8 * theta / 360 under the azimuth, the path direction +-theta * 0.014 rad
// (negative for 90 < azimuth < 270), a hit when 0 <= FlashY <= screen height (PathLen =
// AnimRadius), else a miss (4 AnimRadius), and the path's end point. Needs AnimCenterX/Y and
// AnimRadius from the set-up drawing; a screen height of 0 counts every particle as a miss.
// Sizes and places are the pictures' device pixels; `ratio` (device pixels per logical pixel)
// scales the path's shift of at most 20 logical pixels towards the flash's row.
void AimParticle(AnimationState& state, double u, int azimuthDeg, int screenWidth, int screenHeight,
                 double ratio = 1.0);

// BitBtn6Click: "Start" starts (and returns "Stop"), anything else stops (and returns "Start").
// A path on screen stays and is erased after the next start.
std::string ToggleAnimation(AnimationState& state, const std::string& caption);

// Entering Animation mode: the animation stops and the activity returns to "relativly weak".
void ResetAnimation(AnimationState& state);

} // namespace kestavo
