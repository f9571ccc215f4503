// AnimationPicture: the set-up of the experiment and the scintillation screen, and the step of
// their animation.
#pragma once

#include "kestavo/core/Animation.h"
#include "kestavo/core/UniformRandom.h"
#include "Canvas.h"

#include <QRect>
#include <QRegion>

namespace kestavo {

// Places of the shapes over the set-up picture, in its logical pixels (where the widgets lie).
struct SetupShapes {
    QRect Goldfolie;     // yellow square, the foil
    QRect AlphaStrahler; // red rectangle, the source
    QRect Shape1;        // invisible ellipse over the screen ring, carries its hint
    QRect Blende1;       // the aperture, 18 x 37
};

// The set-up drawing on the whole canvas (the window sizes it to its client area first): black
// fill, the ring of 21 ellipses, the opening for the beam, the labels "- 0°", "90°", "-90°" and
// "Vakuum". Sets AnimCenterX/Y and AnimRadius (at least 0, in device pixels: the blocks of the
// logical centre and radius) and forgets a path on screen (AnimFrame = 0), so an erase never
// draws into the fresh picture. At a ratio every fixed offset is scaled by it.
SetupShapes PaintSetup(platform::Canvas& setup, AnimationState& state);

// The screen drawing on the whole canvas: black, the beam line, circles every 20 degrees with
// their labels and ticks between them. Clears all flashes (FlashShown = false).
void PaintScreen(platform::Canvas& screen, AnimationState& state);

// The height in logical pixels a screen picture of `ratio` needs in the presentation mode so
// that its grown labels fit below the ticks; 0 while the mode is off.
int ScreenLabelsHeight(double ratio);

// One animation tick (Timer1 while AnimationRunning). A path on screen ages by one tick and is
// erased in XOR once it is older than ActivityLevel; its flash then disappears, or with
// `remain` stays and marks the ring grey where the particle arrived. Without a path, a new
// particle comes with probability 1 / (ActivityLevel + 1): its flash is set green when it hits
// and its path drawn in XOR with a red pen of `penWidth`. A picture of size 0 (a minimized
// window) makes the tick draw nothing and change nothing.
void AnimationStep(AnimationState& state, platform::Canvas& setup, platform::Canvas& screen,
                   UniformRandom& random, int penWidth, bool remain);

// What a tick that draws or erases the current path changes in the set-up picture: the path
// with its pen width, the grey mark at its end and the corner pixel the erase paints; and on the
// screen the flash. In device pixels of pictures of `ratio`; a window repaints only these
// (turned into its logical pixels) after the tick.
QRegion PathArea(const AnimationState& state, double ratio = 1.0);
QRect FlashArea(const AnimationState& state, double ratio = 1.0);

} // namespace kestavo
