// Animation: the state of the animated set-up and the rules of its particles and activity,
// without drawing.
#include "kestavo/core/Animation.h"

#include "kestavo/core/ScatteringPhysics.h"
#include "Numbers.h"

#include <cmath>
#include <numbers>

namespace kestavo {

// Turns random numbers, captions and activity texts into animation state, leaving the drawing to
// the caller. AimParticle reads the centre and ring radius already in the state and derives flash,
// hit or miss and path end from them. The pairing of texts with levels 6, 3 and 1 is spelled out
// both here and in SpinActivity, so a change must reach both.
int ActivityLevelOf(const std::string& text) {
    if (text == ActivityHigh) return 1;
    if (text == ActivityAverage) return 3;
    return 6;
}

std::optional<ActivityChange> SpinActivity(const std::string& current, bool up) {
    if (up) {
        if (current == ActivityWeak) return ActivityChange{ActivityAverage, 3};
        if (current == ActivityAverage) return ActivityChange{ActivityHigh, 1};
    } else {
        if (current == ActivityHigh) return ActivityChange{ActivityAverage, 3};
        if (current == ActivityAverage) return ActivityChange{ActivityWeak, 6};
    }
    return std::nullopt;
}

void AimParticle(AnimationState& s, double u, int azimuthDeg, int screenWidth, int screenHeight,
                 double ratio) {
    s.DemoTheta = DemoAngleDeg(u);
    s.FlashAzimuth = azimuthDeg;
    const double azimuthRad = azimuthDeg * std::numbers::pi / 180;
    const double r = screenWidth * (0.8 * s.DemoTheta / 360);
    // The cosine is subtracted, so azimuth 0 lies left of the centre: width 400 and DemoTheta 90
    // give r = 80 and FlashX = 200 - 80 = 120.
    s.FlashX =
        screenWidth / 2 - static_cast<int>(platform::RoundHalfEven(std::cos(azimuthRad) * r));
    s.FlashY =
        screenHeight / 2 + static_cast<int>(platform::RoundHalfEven(std::sin(azimuthRad) * r));
    s.PathAngle =
        (90 < azimuthDeg && azimuthDeg < 270) ? -s.DemoTheta * 0.014 : s.DemoTheta * 0.014;
    s.PathHit = screenHeight > 0 && 0 <= s.FlashY && s.FlashY <= screenHeight;
    s.PathLen = s.PathHit ? s.AnimRadius : 4 * s.AnimRadius;
    // The small vertical offset follows the flash's row on the screen strip.
    const double rowShift =
        screenHeight > 0 ? (s.FlashY - screenHeight / 2) * (20.0 * ratio) / screenHeight : 0.0;
    s.PathEndX =
        static_cast<int>(platform::TruncToInt(std::cos(s.PathAngle) * s.PathLen + s.AnimCenterX));
    // Truncation happens before the centre is added, unlike for PathEndX: an offset of -3.7 from
    // centre 100 gives 97 here but 96 there.
    s.PathEndY =
        static_cast<int>(platform::TruncToInt(rowShift + std::sin(s.PathAngle) * s.PathLen / 2)) +
        s.AnimCenterY;
}

std::string ToggleAnimation(AnimationState& state, const std::string& caption) {
    if (caption == "Start") {
        state.AnimationRunning = true;
        return "Stop";
    }
    state.AnimationRunning = false;
    return "Start";
}

// The path and flash fields stay untouched, so a figure still on screen can be erased later.
void ResetAnimation(AnimationState& state) {
    state.AnimationRunning = false;
    state.ActivityLevel = 6;
}

} // namespace kestavo
