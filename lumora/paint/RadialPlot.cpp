// RadialPlot: R, R^2 or r^2 R^2 against r, with the radial expectation value.
#include "lumora/paint/RadialPlot.h"

void ClearWhite(platform::Canvas& canvas) {
    canvas.SetPenColor(0xffffffffu);
    canvas.SetBrushColor(0xffffffffu);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

ExpectationMarker PaintRadial(platform::Canvas& canvas, AtomState&, RadialMode) {
    ClearWhite(canvas);
    return {};
}
