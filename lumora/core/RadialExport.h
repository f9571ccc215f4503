// RadialExport: the radial function at the points the radial window draws, as a table.
#pragma once

#include "lumora/core/AtomState.h"

#include <string>
#include <vector>

namespace lumora {

// The radii of the radial window's columns: one per device column from `firstColumn` to
// `deviceWidth`, r_i = i / s in length units, s the device pixels per length unit.
std::vector<double> RadialPlotRadii(double devicePixelsPerUnit, int deviceWidth, int firstColumn);

// `# ` lines with the state (n, l, m), the particles, the length unit and <r>, then a header
// and one row per radius: r (length units), R (unnormalised, as the window draws it), R^2 and
// r^2 R^2.
std::string FormatRadialCsv(const AtomState& state, const std::vector<double>& radii);

} // namespace lumora
