// TrajectoryPicture: the trajectory view: its coordinate system, the dashed circle, the single
// run tick by tick with the particle image, and the automatic family of 21 trajectories.
#pragma once

#include "kestavo/core/ScatteringPhysics.h"
#include "Canvas.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QString>

#include <functional>

namespace kestavo {

// The view state (owned by the main window). Its pixels are the view's device pixels.
struct TrajectoryView {
    double ZoomRange = 1600; // height of the view in fm
    double PixelsPerFm = 0;  // set by the coordinate system
    int OriginXPx = 0;       // pixel of the nucleus
    int OriginYPx = 0;
    double Ratio = 1; // device pixels per logical pixel of the view, set by the coordinate system
    int LastXPx = 0;  // pixel of the particle after the last step
    int LastYPx = 0;
    int StepsPerTick = 1;
    bool TrajectoryRunning = false;
    bool SpriteShown = false; // the particle image is drawn at SpriteRect
    QRect SpriteRect;
    QString LastAngleText; // the angle text shown at (32, 2), kept to erase it
    double CircleRadiusFm = 200;
    bool Dragging = false;
    int DragY = 0;
    bool RightClickStart = false;
    TrajectoryState Trajectory;
};

// The scale and the nucleus's row in the view's logical pixels, where the source shape and the
// mouse are: the device ones divided by the ratio (the same at ratio 1).
double LogicalPixelsPerFm(const TrajectoryView& v);
int LogicalOriginYPx(const TrajectoryView& v);

// The pen of the trajectory lines (PenColor, PenWidth of the main window).
struct TrajectoryPen {
    QRgb Color = 0xff000000u;
    int Width = 1;
};

// Where a finished drawing is copied: the picture under the paint surface, the main window's
// client rectangle (copied at the same place, clipped to both pictures) and the source shape,
// whose area is then painted white in the picture, both in the view's device pixels. Without a
// picture nothing is copied.
struct PictureCopy {
    platform::Canvas* Picture = nullptr;
    QRect ClientRect;
    QRect SourceRect;
};
void CopyViewToPicture(const platform::Canvas& view, const PictureCopy& copy);

// The 7 x 7 particle image (black frame, dark cyan and green inside); its inner 6 x 6 pixels are
// copied in XOR, so black leaves the view unchanged and a second copy removes it.
const QImage& ParticleImage();

// koordinatensystem on the whole canvas (the window sizes it to its client area first): white,
// the nucleus, the axes with their ticks and labels for ZoomRange, the dashed circle of
// `circleRadiusFm`; sets PixelsPerFm, OriginXPx/YPx, Ratio and CircleRadiusFm, and forgets the
// particle image and the angle text, which the fresh picture no longer holds. Then copies into
// the picture (with the source shape at its new top). Returns RadioProbe's top for the impact
// parameter `impactParamFm`, in logical pixels. At a ratio the scale is the device height over
// ZoomRange and the fixed offsets of the layout are scaled by it.
int DrawCoordinateSystem(platform::Canvas& view, TrajectoryView& v, int impactParamFm,
                         int circleRadiusFm, int penWidth, PictureCopy copy = {});

// LastXPx, LastYPx: the particle's pixel on the view's current scale, where the next line of a
// run starts (after the run began, or after the coordinate system was drawn anew).
void PlaceParticle(TrajectoryView& v);

// BitBtn3Click: starts a single run (speed factor 2.411136e13, 5e-22 s) from the pixel of its
// start, with StepsPerTickFor(ZoomRange) steps per tick. Energy in MeV. The window switches the
// hints off and shows "State: Calculating Trajectory" in red.
void BeginSingleRun(TrajectoryView& v, int impactParamFm, double energyMeV, int chargeZ);

// One timer tick of a single run: removes the particle image, does StepsPerTick steps, draws the
// line and the image where the particle is now (points on or beyond the border are not drawn)
// and replaces the running angle text. Returns true when the run ended: the formula angle text
// replaced the running one and the view was copied into the picture; the window then shows
// "State: ready" in black and switches the hints on.
bool RunStep(platform::Canvas& view, TrajectoryView& v, TrajectoryPen pen,
             const PictureCopy& copy = {});

// What one run step changed in the view, from the state `before` it to the state `after`: the
// line of `penWidth` (logical) between the two particle pixels, both particle images and both
// angle texts, in device pixels. A window repaints only this after the tick.
QRegion RunStepArea(const platform::Canvas& view, const TrajectoryView& before,
                    const TrajectoryView& after, int penWidth);

// Removes the particle image from the view (before the window changes the canvas size, so no
// image is left behind).
void RemoveSprite(platform::Canvas& view, TrajectoryView& v);

// BitBtn4Click: the family of 21 trajectories with b = FamilyImpactParamFm(ZoomRange, i) for
// i = -10..10 (speed factor 2.4111e13, 1e-21 s), each drawn to its end, without particle image
// and angle texts. `beforeTrajectory(b)` runs before each one, so the window can set ScrollBar1,
// Edit1, the source shape and the status. Ends with the copy into the picture.
void DrawAutomaticFamily(platform::Canvas& view, TrajectoryView& v, double energyMeV, int chargeZ,
                         TrajectoryPen pen,
                         const std::function<void(int impactParamFm)>& beforeTrajectory = {},
                         const PictureCopy& copy = {});
// A trajectory of the family never takes more steps than this (the longest one the program can
// set up takes a few thousand).
constexpr int MaxFamilySteps = 1000000;

// ScrollBar3Change: removes the old dashed circle (drawn again in XOR while the view's pen is
// still the circle's yellow, else overwritten in white) and draws the new one in XOR with a
// dotted yellow pen, which shows blue on white. Sets CircleRadiusFm.
void ChangeCircle(platform::Canvas& view, TrajectoryView& v, int circleRadiusFm);

} // namespace kestavo
