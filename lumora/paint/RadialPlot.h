// RadialPlot: R, R^2 or r^2 R^2 against r, with the radial expectation value.
#pragma once

#include "lumora/core/AtomState.h"
#include "Canvas.h"

#include <QString>

namespace lumora {

enum class RadialMode { R = 0, RSquared = 1, RTimesRSquared = 2 };

// Where the expectation-value bar stands after a drawing in mode r^2 R^2 (hidden otherwise).
struct ExpectationMarker {
    bool visible = false;
    int left = 0;
    int top = 0;
    int width = 2;
    int height = 0;
    QString hint;
};

// Fills the canvas white (pen and brush white), the clearing of the radial window.
void ClearWhite(platform::Canvas& canvas);

// What a drawing of the radial function computed: the marker, the logical scale and the sample
// step in r (for state.PixelsPerUnit and state.RadialSampleStep).
struct RadialDrawing {
    ExpectationMarker marker;
    double pixelsPerUnit = 0;
    double radialSampleStep = 0.01;
};

// The curve of one mode with its axis frame on the whole canvas, one value per device column at
// the canvas's ratio; the marker in logical pixels of the window. A canvas of width 0 draws
// nothing.
RadialDrawing PaintRadial(platform::Canvas& canvas, const AtomState& state, RadialMode mode);

} // namespace lumora
