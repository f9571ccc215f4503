// AtomState: the one record of the wave-mechanics state that every Lumora window reads.
#include "lumora/core/AtomState.h"

#include <algorithm>

namespace lumora {

// Sets, clears and tests the dirty marks of six windows as one group, leaving RedrawEnabled
// untouched, and limits half-typed quantum numbers for drawing.
void AtomState::SetAllRedrawFlags() {
    RedrawDotIntensity = RedrawColored = RedrawRadial = Redraw3D = RedrawSpherical =
        RedrawFormula = true;
}

void AtomState::ClearAllRedrawFlags() {
    RedrawDotIntensity = RedrawColored = RedrawRadial = Redraw3D = RedrawSpherical =
        RedrawFormula = false;
}

bool AtomState::AnyRedrawFlag() const {
    return RedrawDotIntensity || RedrawColored || RedrawRadial || Redraw3D || RedrawSpherical ||
           RedrawFormula;
}

QuantumNumbers DrawableQuantumNumbers(const AtomState& state) {
    // The order matters, as each limit uses the number already clamped: 3, 5, -4 becomes 3, 2, -2.
    // With n at least 1, the range of l is never empty.
    const int n = std::clamp(state.QuantumN, 1, 20);
    const int l = std::clamp(state.QuantumL, 0, n - 1);
    const int m = std::clamp(state.QuantumM, -l, l);
    return {n, l, m};
}

} // namespace lumora
