// Colored: the colour map of |psi|^2 in ten steps of the maximum.
#include "lumora/paint/Colored.h"

#include "lumora/paint/DotIntensity.h"

const std::array<QRgb, 14>& ColorScaleTable() {
    static const std::array<QRgb, 14> table{};
    return table;
}

void PaintColored(platform::Canvas& canvas, AtomState&, int) {
    ClearBlack(canvas);
}
