// TrajectoryRules: the rules of the trajectory view that need no canvas: zoom, ticks, steps per
// tick, the family's impact parameters, the source's place and the control texts.
#include "kestavo/core/TrajectoryRules.h"

#include "kestavo/core/ScatteringPhysics.h"
#include "Numbers.h"

#include <algorithm>

namespace kestavo {

// Pure functions that derive the view's limits, steps, pixel places and captions from the zoom
// range and the control positions; the caller keeps those values and passes them in. From 1600 the
// zoom moves by factors of two through 800, 400 and 200 to 100, or through 3200 to 6400, where the
// enabling tests stop it.
bool ZoomInEnabled(double zoomRange) {
    return !(zoomRange <= 190);
}

bool ZoomOutEnabled(double zoomRange) {
    return !(zoomRange >= 6000);
}

double ZoomedIn(double zoomRange) {
    return ZoomInEnabled(zoomRange) ? zoomRange / 2 : zoomRange;
}

double ZoomedOut(double zoomRange) {
    return ZoomOutEnabled(zoomRange) ? zoomRange * 2 : zoomRange;
}

int ImpactLimitFm(double zoomRange) {
    return static_cast<int>(platform::RoundHalfEven(zoomRange / 4));
}

int TickStepFm(double zoomRange) {
    if (zoomRange >= 500) return 100;
    return zoomRange < 110 ? 25 : 50;
}

int LabelStep(double zoomRange) {
    return static_cast<int>(std::max(1LL, platform::RoundHalfEven(2 * zoomRange / 1600)));
}

int StepsPerTickFor(double zoomRange) {
    // Halves round to even: 1600 gives 7 steps, 800 gives 3.5 and so 4. At 100 the 0.44 rounds to
    // 0, and the floor of 1 keeps the particle moving.
    return static_cast<int>(std::max(1LL, platform::RoundHalfEven(7 * zoomRange / 1600)));
}

int FamilyImpactParamFm(double zoomRange, int i) {
    const long long limit = ImpactLimitFm(zoomRange);
    // Neighbours lie ZoomRange / 32 apart and the limit is ZoomRange / 4, so from i = 8 on the
    // limit holds: at 1600, i = 8, 9 and 10 all give 400 fm.
    return static_cast<int>(
        std::clamp(platform::RoundHalfEven(zoomRange * 50 / 1600 * i), -limit, limit));
}

int SourceTopPx(int originYPx, int impactParamFm, double pixelsPerFm) {
    // Half the height centres the shape on the path: b = 100 at 0.25 pixels per fm gives 29.5,
    // rounded to 30, so origin 200 puts the top at 170.
    const long long offset = std::clamp<long long>(
        platform::RoundHalfEven(impactParamFm * pixelsPerFm + SourceShapeHeight / 2.0),
        -PixelCoordinateLimit, PixelCoordinateLimit);
    return static_cast<int>(
        std::clamp<long long>(originYPx - offset, -PixelCoordinateLimit, PixelCoordinateLimit));
}

int DragImpactParamFm(int dragY, int originYPx, double pixelsPerFm) {
    const long long offset =
        std::clamp<long long>(platform::RoundHalfEven((dragY - originYPx) / pixelsPerFm),
                              -PixelCoordinateLimit, PixelCoordinateLimit);
    // Screen y grows downward, so a source dragged above the origin gets a positive impact
    // parameter.
    return static_cast<int>(-offset);
}

std::string ImpactCaption(int impactParamFm) {
    return "Impact param.:" + std::to_string(impactParamFm) + " fm";
}

std::string EnergyCaption(int energyPosition) {
    return "Energy:" + platform::FormatFixed(EnergyMeVOf(energyPosition), 4, 1) + " MeV";
}

std::string ChargeNumberCaption(int chargeZ) {
    return "Charge Number:" + std::to_string(chargeZ);
}

std::string CircleCaption(int radiusFm) {
    return "Radius of Circle:" + std::to_string(radiusFm) + " fm";
}

double EnergyMeVOf(int energyPosition) {
    // The divisor is a double so the tenths survive: 55 gives 5.5.
    return energyPosition / 10.0;
}

} // namespace kestavo
