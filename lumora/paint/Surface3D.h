// Surface3D: the oblique 3-D surface of |psi|^2 with a floating horizon.
#pragma once

#include "lumora/core/AtomState.h"
#include "Canvas.h"

namespace lumora {

// Axes and labels, then the surface rows from the front to the back, on the whole canvas at its
// ratio (one point per device column). Returns the logical scale it drew at (for state.PixelsPerUnit). Leaves the
// pen as the drawing ends (the window's resize fill uses it).
double Paint3D(platform::Canvas& canvas, const AtomState& state);

} // namespace lumora
