// LinesExport: the lines of a spectral series as a table.
#pragma once

#include <string>

namespace tamrin {

// The lines of the series with lower level `lower` (1..5), as the term scheme and the spectrum
// draw them: upper levels lower + 1 .. 30 lower - 1 and the series limit (upper level "inf").
// `# ` lines name the series and the source, then a header and one row per line: series,
// lower, upper, wavelength_A (vacuum, 1e10 / ((1 / b^2 - 1 / e^2) R_H)) and energy_eV
// (h c / (lambda e)). Outside 1..5 the text is empty.
std::string FormatSeriesLinesCsv(int lower);

} // namespace tamrin
