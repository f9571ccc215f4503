// OrbitAnimation: scale of the orbit view, the orbit picture's figures, the electron's motion
// and the photon's flight, as numbers the window draws.
#include "tamrin/core/OrbitAnimation.h"

#include "Numbers.h"
#include "VectorState.h"
#include "tamrin/core/LevelsAndLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamrin {

using platform::RoundHalfEven;
using platform::TruncToInt;

namespace {

// A pixel coordinate from a computation that may overshoot, kept far outside any picture.
int ToPixel(long long value) {
    // The limits fit in an int and leave room for adding a width or an offset afterwards.
    return static_cast<int>(std::clamp<long long>(value, -1000000000LL, 1000000000LL));
}

bool IsBound(int n) {
    // The ionised 7 fails this test, so it neither widens the scales and shells nor shows the
    // electron.
    return n >= 1 && n <= HighestShell;
}

} // namespace

OrbitView MakeOrbitView(int image1Width, int image1Height, int scalePosition, int labelMargin) {
    OrbitView view;
    // The lower limit of 10 also keeps the division by the scale position below away from zero.
    view.scalePosition = std::clamp(scalePosition, MassStabMin, MassStabMax);
    view.originX = std::max(image1Width, 0) / 2;
    view.originY = std::max(image1Height, 0) / 2;
    const int margin = std::max(labelMargin, OrbitLabelMargin);
    view.radiusPx = std::max(std::min(view.originX, view.originY) - margin, 1);
    // For a 500 x 400 picture with P = 40 and margin 20, the origin is (250, 200), R = 180 and q =
    // 0.25, so s = 11.25 pixels per a0; the half-width of 16 a0 then spans exactly R.
    const double q = 10.0 / view.scalePosition;
    view.pixelsPerA0 = q * q * view.radiusPx;
    return view;
}

std::string HalfWidthText(int scalePosition) {
    // The position is used as given, without the clamp of MakeOrbitView. P = 82 gives 67.24, shown
    // as "67.2".
    const double halfWidth = scalePosition / 10.0;
    return platform::FormatFixed(halfWidth * halfWidth, 0, 1);
}

int NucleusRadiusPx(const OrbitView& view) {
    return std::max(static_cast<int>(RoundHalfEven(view.pixelsPerA0 / 10)), 2);
}

int ElectronSizePx(int scalePosition) {
    scalePosition = std::clamp(scalePosition, MassStabMin, MassStabMax);
    // P = 10 gives 32 / 3.16, cut to 10 pixels; P = 82 gives 32 / 9.06, cut to 3.
    return static_cast<int>(TruncToInt(32 / std::sqrt(static_cast<double>(scalePosition))));
}

Box NucleusBox(const OrbitView& view, const Box& image1) {
    const int r = NucleusRadiusPx(view);
    return {image1.left + view.originX - r, image1.top + view.originY - r, 2 * r, 2 * r};
}

PictureScale LogicalScale(const OrbitView& view) {
    return {1.0, {view.originX, view.originY}};
}

int TickLabelStep(int scalePosition) {
    // Without this case P = 15 would round 1.5 to 2 and drop every other number. Halves go to the
    // even neighbour, so P = 25 gives 2 and P = 35 gives 4. The step is never 0 for P from 10 up,
    // which the modulo in OrbitTicks needs.
    if (scalePosition < 20) return 1;
    return static_cast<int>(RoundHalfEven(scalePosition / 10.0));
}

std::vector<AxisTick> OrbitTicks(const OrbitView& view, int currentN, double ratio) {
    int n = static_cast<int>(TruncToInt(view.scalePosition / 10.0));
    // A bound shell beyond the scale widens the range, so the marks reach out to its n^2 a0. With
    // P = 40 and n = 5 the marks run from -25 to 25 instead of -16 to 16.
    if (n < currentN && IsBound(currentN)) n = currentN;
    const int step = TickLabelStep(view.scalePosition);
    const double q = 10.0 / view.scalePosition;
    std::vector<AxisTick> ticks;
    ticks.reserve(static_cast<std::size_t>(2 * n * n + 1));
    for (int m = -n * n; m <= n * n; ++m) {
        AxisTick tick;
        tick.valueA0 = m;
        // R m is multiplied as a 64-bit integer, which a large picture cannot overflow. With R =
        // 180, P = 40 and ratio 1, m = 4 lies at 720 / 16 = 45 pixels.
        tick.offsetPx =
            m == 0 ? 0
                   : ToPixel(RoundHalfEven(
                         q * q * static_cast<double>(static_cast<long long>(view.radiusPx) * m) *
                         ratio));
        // A negative multiple of the step also leaves remainder 0, so the labels are symmetrical
        // about the nucleus, which always carries one.
        tick.labelled = m % step == 0;
        ticks.push_back(tick);
    }
    return ticks;
}

std::vector<ShellEllipse> OrbitShells(const OrbitView& view, int currentN, OrbitModel model) {
    return OrbitShells(view, currentN, model, LogicalScale(view));
}

std::vector<ShellEllipse> OrbitShells(const OrbitView& view, int currentN, OrbitModel model,
                                      const PictureScale& at) {
    // Taking off 0.1 leaves out a shell that would just touch the rim: with P = 40, shell 4 has
    // the half-axis R, and 3.9 is cut to 3. It is still drawn when it is the current shell.
    int last = static_cast<int>(TruncToInt(view.scalePosition / 10.0 - 0.1));
    if (last < currentN && IsBound(currentN)) last = currentN;
    // P = 82 would otherwise ask for shell 8, beyond the highest bound one.
    last = std::min(last, HighestShell);
    std::vector<ShellEllipse> shells;
    for (int m = 1; m <= last; ++m) {
        const double q = 10.0 * m / view.scalePosition;
        const long long a = RoundHalfEven(q * q * view.radiusPx * at.ratio);
        const int firstK = model == OrbitModel::Circular ? m : 1;
        for (int k = firstK; k <= m; ++k) {
            const long long b =
                RoundHalfEven(q * q * (static_cast<double>(k) / m * view.radiusPx) * at.ratio);
            // The focal distance comes from the rounded half-axes, so the box stays consistent on
            // the pixel grid. For R = 180, P = 40, m = 2, k = 1 and ratio 1: a = 45, b = 22.5
            // rounded to 22, and f = sqrt(1541) rounded to 39.
            const long long squares = std::max(a * a - b * b, 0LL);
            const long long f = RoundHalfEven(std::sqrt(static_cast<double>(squares)));
            ShellEllipse shell;
            shell.shell = m;
            shell.k = k;
            shell.solid = m == currentN;
            shell.color = LevelColor(m);
            // Moving the box right by f puts the left focus on the nucleus. With a = 45 and f = 39
            // it runs from 6 pixels left of the nucleus to 84 right of it.
            shell.x1 = ToPixel(at.nucleus.x - a + f);
            shell.y1 = ToPixel(at.nucleus.y - b);
            shell.x2 = ToPixel(at.nucleus.x + a + f);
            shell.y2 = ToPixel(at.nucleus.y + b);
            shells.push_back(shell);
        }
    }
    return shells;
}

void SetOrbit(OrbitMotion& motion, int n, int k, double pixelsPerA0) {
    const OrbitGeometry orbit = OrbitOf(n, k);
    motion.Eccentricity = orbit.eccentricity;
    // The semi-latus rectum is stored in pixels, so the orbit must be set again whenever the scale
    // of the view changes. StepElectron combines it with the view's own pixelsPerA0, and the two
    // must belong to the same scale.
    motion.SemiLatusPx = pixelsPerA0 * orbit.semiLatusA0;
}

ElectronPlacement StepElectron(OrbitMotion& motion, const OrbitView& view, int currentN,
                               int currentK, const Box& image1, int electronWidth) {
    platform::CleanVectorState();
    double r = motion.RadiusPx;
    for (int i = 0; i < SubStepsPerTick; ++i) {
        // The radius is computed anew from the angle in each sub-step, so it cannot drift off the
        // ellipse. A smaller r gives a larger angle step, which makes the electron run faster near
        // the nucleus. On the orbit n = k = 1, r equals s, and each sub-step is 0.020671 rad,
        // about 0.41 rad per tick.
        r = OrbitRadius(motion.SemiLatusPx, motion.Eccentricity, motion.OrbitAngle);
        motion.AngleStep = KeplerAngleStepRad(view.pixelsPerA0, currentK, r);
        motion.OrbitAngle += motion.AngleStep;
    }
    // A full turn is taken off after the sub-steps, which leaves sine and cosine unchanged and
    // keeps the angle small over a long run.
    if (motion.OrbitAngle > 8) motion.OrbitAngle -= 2 * std::numbers::pi;
    // A radius that is not finite must not reach the rounding below; the electron is then placed
    // on the nucleus.
    if (!std::isfinite(r)) r = 0;
    motion.RadiusPx = r;
    ElectronPlacement placement;
    const int half = electronWidth / 2;
    placement.topLeft.x =
        ToPixel(image1.left + view.originX + RoundHalfEven(std::cos(motion.OrbitAngle) * r) - half);
    placement.topLeft.y =
        ToPixel(image1.top + view.originY + RoundHalfEven(std::sin(motion.OrbitAngle) * r) - half);
    // Only inside the orbit view: an orbit larger than the view would carry the electron over
    // the panels and the status line on the other sides too.
    const bool inside = placement.topLeft.x >= image1.left && placement.topLeft.y >= image1.top &&
                        placement.topLeft.x + electronWidth <= image1.left + image1.width &&
                        placement.topLeft.y + electronWidth <= image1.top + image1.height;
    placement.visible = inside && IsBound(currentN);
    return placement;
}

PointPx FlightPoint(const PhotonFlight& flight, int i) {
    // Each point is computed from the start, not from the point before, so rounding errors do not
    // add up and the same i always gives the same pixel. The tail relies on this to retrace the
    // head's segments exactly.
    return {ToPixel(flight.StartX + RoundHalfEven(i * flight.StepX)),
            ToPixel(flight.StartY + RoundHalfEven(i * flight.StepY))};
}

void StartFlight(PhotonFlight& flight, PointPx start, PointPx target) {
    flight.StartX = start.x;
    flight.StartY = start.y;
    // The conversion to double comes before the subtraction, so distant points cannot overflow and
    // the fraction of a pixel per step is kept.
    flight.StepX = (static_cast<double>(target.x) - start.x) / FlightSteps;
    flight.StepY = (static_cast<double>(target.y) - start.y) / FlightSteps;
    flight.HeadStep = 0;
    flight.TailStep = -PhotonSegments;
    flight.InFlight = true;
}

FlightTickResult FlightTick(PhotonFlight& flight, const FlightFrame& frame, int seriesLevel) {
    platform::CleanVectorState();
    FlightTickResult result;
    if (!flight.InFlight) return result;
    const bool sameShell = flight.Kind == FlightKind::SameShell;
    const Rgb color = sameShell ? 0xff000000u : LevelColor(flight.LowerN);
    auto line = [&](PointPx from, PointPx to) {
        result.segments.push_back({from, to, color, PhotonPenWidth});
    };
    if (!sameShell) {
        if (flight.LowerN >= seriesLevel) {
            const int xA = frame.image2Left + 83 + 7 * flight.DeltaN;
            const int lower = flight.LowerLevelY, upper = flight.UpperLevelY;
            if (flight.Kind == FlightKind::Emission) {
                // Screen y grows downwards, so the barbs of the downward arrow end 3 pixels above
                // its tip; those of the upward arrow end 3 pixels below.
                line({xA, upper}, {xA, lower});
                line({xA, lower}, {xA - 3, lower - 3});
                line({xA, lower}, {xA + 3, lower - 3});
            } else {
                line({xA, lower}, {xA, upper});
                line({xA, upper}, {xA - 3, upper + 3});
                line({xA, upper}, {xA + 3, upper + 3});
            }
        }
        const int xM = frame.image3.left + frame.image3.width / 2 + 1;
        line({xM, frame.image3.top + 15}, {xM, frame.image3.Bottom() + PictureFontHeight});
    }
    // The head adds one segment per tick. Because the lines are drawn in not-XOR mode, the tail
    // removes a segment by drawing it a second time. The arrow and the marker are sent again on
    // every tick, so they alternate between shown and erased.
    const PointPx headFrom = FlightPoint(flight, flight.HeadStep);
    ++flight.HeadStep;
    line(headFrom, FlightPoint(flight, flight.HeadStep));
    const PointPx tailFrom = FlightPoint(flight, flight.TailStep);
    ++flight.TailStep;
    // The tail waits until it has passed the start. On tick 8 the head draws 7 to 8 and the tail
    // redraws 0 to 1, leaving seven segments in sight.
    if (flight.TailStep > 0) line(tailFrom, FlightPoint(flight, flight.TailStep));
    // On tick 20 the tail has only reached step 13, so the last seven segments are still on the
    // screen and the full repaint has to clear them.
    if (flight.HeadStep >= FlightSteps) {
        flight.InFlight = false;
        result.finished = true;
    }
    return result;
}

} // namespace tamrin
