// DotIntensity: the dot cloud of |psi|^2 and the axis frame that the colour map shares.
#include "lumora/paint/DotIntensity.h"

void ClearBlack(platform::Canvas& canvas) {
    canvas.SetPenColor(0xff000000u);
    canvas.SetBrushColor(0xff000000u);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

void PaintDotIntensity(platform::Canvas& canvas, AtomState&, PseudoRandom&) {
    ClearBlack(canvas);
}

void PaintAxisFrame(platform::Canvas&, const AtomState&, int) {}
