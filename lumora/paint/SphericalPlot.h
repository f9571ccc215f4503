// SphericalPlot: the polar diagram of |Y(l,m)|^2.
#pragma once

#include "lumora/core/AtomState.h"
#include "Canvas.h"

namespace lumora {

// Axes, the theta ray and arc, and the polar curve on the whole canvas (white background), at
// the canvas's ratio.
void PaintSpherical(platform::Canvas& canvas, const AtomState& state);

} // namespace lumora
