// DotIntensity: the dot cloud of |psi|^2 and the axis frame that the colour map shares.
#pragma once

#include "lumora/core/AtomState.h"
#include "lumora/core/Random.h"
#include "Canvas.h"

namespace lumora {

// Fills the whole canvas black (pen and brush black), the clearing of the dot and colour windows.
void ClearBlack(platform::Canvas& canvas);
// The pen and brush ClearBlack leaves (black, solid brush), for pictures that fill their
// background in their own bands.
void BlackPenAndBrush(platform::Canvas& canvas);

// The dot picture of the current state on the whole canvas, axis frame included, at the
// canvas's ratio: one point per device pixel at the documented scale times the ratio. Returns
// the logical scale it drew at (for state.PixelsPerUnit). Four random draws per device pixel of the upper left
// quarter where |psi|^2 is not 0, in the documented order, from `random`. A canvas with a
// shorter half-side of 0 gets only the black fill.
double PaintDotIntensity(platform::Canvas& canvas, const AtomState& state, PseudoRandom& random);

// Koordinatensystem: yellow axes with the tick table and red unit labels over a picture of
// `pictureHeight` logical rows (the canvas height for the dots, the picture height for the colour
// map), scale state.PixelsPerUnit, at the canvas's ratio.
void PaintAxisFrame(platform::Canvas& canvas, const AtomState& state, int pictureHeight);

} // namespace lumora
