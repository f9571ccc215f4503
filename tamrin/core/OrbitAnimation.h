// OrbitAnimation: scale of the orbit view, the orbit picture's figures, the electron's motion
// and the photon's flight, as numbers the window draws.
#pragma once

#include "tamrin/core/Geometry.h"
#include "tamrin/core/OrbitPhysics.h"

#include <string>
#include <vector>

namespace tamrin {

// Range of the scale bar MassStabBar; the view's half-width is (P / 10)^2 a0.
inline constexpr int MassStabMin = 10;
inline constexpr int MassStabMax = 82;
inline constexpr int SubStepsPerTick = 20;

// Scale of the orbit view for a W1 x H1 picture: nucleus at (W1 div 2, H1 div 2),
// R = min(W1 div 2, H1 div 2) - M (at least 1, so s never vanishes), s = (10 / P)^2 R pixels
// per a0. P is kept within 10..82. M is the margin that holds the outermost numbers: 20, or
// more for larger ones.
struct OrbitView {
    int scalePosition = 40; // P
    int originX = 0;        // ox, in picture coordinates
    int originY = 0;        // oy
    int radiusPx = 1;       // R
    double pixelsPerA0 = 0; // s
};
inline constexpr int OrbitLabelMargin = 20;
OrbitView MakeOrbitView(int image1Width, int image1Height, int scalePosition,
                        int labelMargin = OrbitLabelMargin);

// Text of Edit2: (P / 10)^2 a0 with one decimal, "16.0" for P = 40.
std::string HalfWidthText(int scalePosition);

// Radius of the nucleus shape: Round(s / 10), at least 2 pixels.
int NucleusRadiusPx(const OrbitView& view);
// Width and height of the electron shape: Trunc(32 / sqrt(P)).
int ElectronSizePx(int scalePosition);
// Atomkern's place in client coordinates, centred on the nucleus point of Image1.
Box NucleusBox(const OrbitView& view, const Box& image1);

// A picture of the view drawn at `ratio` device pixels per logical pixel (2 on a projector at
// 200 %): the nucleus stands at device pixel `nucleus` of the picture and every length of the
// scale is its logical length times the ratio, so the picture is the logical one, only finer.
struct PictureScale {
    double ratio = 1.0;
    PointPx nucleus;
};
// The logical picture: ratio 1, the nucleus at the view's origin.
PictureScale LogicalScale(const OrbitView& view);

// One tick mark of the two scales: m a0 from the nucleus lies t pixels away; labelled marks
// carry a tick line and a number, the others only move the pen.
struct AxisTick {
    int valueA0 = 0;  // m
    int offsetPx = 0; // t = Round((10 / P)^2 (R m) ratio), 0 for m = 0
    bool labelled = false;
};
// Label step Round(P / 10), 1 when P < 20.
int TickLabelStep(int scalePosition);
// Marks for m = -N^2 .. N^2, N = Trunc(P / 10) raised to the current n when it is bound; the
// offsets in device pixels of a picture at `ratio`.
std::vector<AxisTick> OrbitTicks(const OrbitView& view, int currentN, double ratio = 1.0);

// One orbit of the picture: the ellipse's bounding box in picture coordinates (Ellipse rules,
// right and bottom exclusive), with the nucleus in its left focus.
struct ShellEllipse {
    int shell = 1;
    int k = 1;
    bool solid = false; // the current shell; the others dotted
    Rgb color = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Shells 1..N2, N2 = Trunc(P / 10 - 0.1) raised to the current bound n, at most 6; in the
// circular model k = m only, in the elliptic model k = 1..m. Half-axes a = Round((10 m / P)^2 R
// ratio) and b = Round((10 m / P)^2 (k / m R) ratio), the boxes in device pixels of `at`.
std::vector<ShellEllipse> OrbitShells(const OrbitView& view, int currentN, OrbitModel model,
                                      const PictureScale& at);
std::vector<ShellEllipse> OrbitShells(const OrbitView& view, int currentN, OrbitModel model);

// The orbit the electron follows, in pixels of the view it was set for.
struct OrbitMotion {
    double OrbitAngle = 0; // phi, radians
    double AngleStep = 0;  // increment of the last sub-step, radians
    double Eccentricity = 0;
    double SemiLatusPx = 0;
    double RadiusPx = 0; // r of the last sub-step
};
// Eccentricity and SemiLatusPx := s k^2 for the state (n, k); the angle runs on.
void SetOrbit(OrbitMotion& motion, int n, int k, double pixelsPerA0);

struct ElectronPlacement {
    PointPx topLeft; // client coordinates of the Elektron shape
    bool visible = true;
};
// One tick without a photon: twenty sub-steps dphi = s^2 KeplerStep k / r^2 with r from the
// orbit equation at the angle before each step; phi > 8 wraps by 2 pi; the electron's top left
// is Image1's corner + nucleus + (Round(r cos phi), Round(r sin phi)) - w div 2. Hidden when x
// exceeds Image1's width or the current state is ionised.
ElectronPlacement StepElectron(OrbitMotion& motion, const OrbitView& view, int currentN,
                               int currentK, const Box& image1, int electronWidth);

// ---- Photon flight ----

inline constexpr int FlightSteps = 20;
inline constexpr int PhotonSegments = 7;
inline constexpr int PhotonPenWidth = 2;

enum class FlightKind { SameShell, Emission, Absorption };

// The flight record. Kind, TargetK and LowerN are fixed at the launch, so that entries made
// during the flight cannot change how it is drawn or what state it ends in.
struct PhotonFlight {
    bool InFlight = false;
    bool Absorbing = false;
    int StartX = 0;
    int StartY = 0;
    double StepX = 0;
    double StepY = 0;
    int HeadStep = 0;
    int TailStep = -PhotonSegments;
    int PreviousN = 1;
    int DeltaN = 0;
    int LowerLevelY = 0;
    int UpperLevelY = 0;
    int ArrowMidY = 0;
    FlightKind Kind = FlightKind::SameShell;
    int TargetK = 1; // k' of a same-shell flight, current k when it ends
    int LowerN = 1;  // the lower level of an emission or absorption
};

// Point(i) = (StartX + Round(i StepX), StartY + Round(i StepY)).
PointPx FlightPoint(const PhotonFlight& flight, int i);
// Start := start, Step := (target - start) / 20, HeadStep 0, TailStep -7, in flight.
void StartFlight(PhotonFlight& flight, PointPx start, PointPx target);

// Where the window's flight figures stand: the left edge of Image2 and Image3's box, in client
// coordinates.
struct FlightFrame {
    int image2Left = 0;
    Box image3;
};

struct FlightTickResult {
    // In drawing order, each drawn once in not-XOR mode: the term-scheme arrow and the
    // spectrum marker (emission and absorption), then the head and the tail of the photon.
    std::vector<Segment> segments;
    // The flight ended with this tick: the window repaints fully and finishes the transition.
    bool finished = false;
};
// One tick during a flight. The arrow stands at xA = left of Image2 + 83 + 7 DeltaN, pointing
// down onto the lower level for an emission and up onto the upper one for an absorption, in
// the colour of the lower level, and only when that level is not below the series level; the
// marker is the vertical line at the middle column of the spectrum view.
FlightTickResult FlightTick(PhotonFlight& flight, const FlightFrame& frame, int seriesLevel);

} // namespace tamrin
