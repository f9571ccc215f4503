// Surface3D: the oblique 3-D surface of |psi|^2 with a floating horizon.
#include "lumora/paint/Surface3D.h"

#include "lumora/paint/RadialPlot.h"

void Paint3D(platform::Canvas& canvas, AtomState&) {
    ClearWhite(canvas);
}
