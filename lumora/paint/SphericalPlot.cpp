// SphericalPlot: the polar diagram of |Y(l,m)|^2.
#include "lumora/paint/SphericalPlot.h"

#include "lumora/paint/RadialPlot.h"

void PaintSpherical(platform::Canvas& canvas, const AtomState&) {
    ClearWhite(canvas);
}
