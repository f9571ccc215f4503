// Colored: the colour map of |psi|^2 in ten steps of the maximum.
#pragma once

#include "lumora/core/AtomState.h"
#include "Canvas.h"

#include <QRgb>

#include <array>

namespace lumora {

// ColorScaleTable: the 14 colours by index (0 black ... 9-11 maroon, 12-13 white).
const std::array<QRgb, 14>& ColorScaleTable();

// The colour map over the top `pictureHeight` logical rows of the canvas (the window's
// ColoredImageHeight), axis frame included, one point per device pixel at the canvas's ratio.
// Returns the logical scale it drew at (for state.PixelsPerUnit).
double PaintColored(platform::Canvas& canvas, const AtomState& state, int pictureHeight);

} // namespace lumora
