// LinesExport: the lines of a spectral series as a table.
#include "tamrin/core/LinesExport.h"

#include "ExportText.h"
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/OrbitPhysics.h"

namespace tamrin {

using platform::CsvField;
using platform::CsvNumber;

// Builds one CSV text for a series: comment lines, a header, then a row per line with its
// wavelength and the photon energy derived from it. The loop's last pass stands for the series
// limit instead of a real upper level.
std::string FormatSeriesLinesCsv(int lower) {
    if (lower < 1 || lower > 5) return {};
    // "2 Balmer" -> "Balmer".
    std::string name = SeriesName(lower);
    name = name.substr(name.find(' ') + 1);

    platform::CsvTable table;
    table.Comment("Tamrin spectral lines");
    table.Comment("series: " + name + " (lower level " + std::to_string(lower) + ")");
    table.Comment("wavelengths in vacuum from the Rydberg constant of hydrogen R_H = " +
                  CsvNumber(RydbergH) + " 1/m; the series limit has upper level inf");
    table.Comment("photon energy = h c / (wavelength e)");
    table.Header({"series", "lower", "upper", "wavelength_A", "energy_eV"});
    // For lower = 2 the limit is 60: upper levels 3 to 59 give 57 rows, and the pass at 60 writes
    // "inf" with the limit's wavelength.
    const int limit = 30 * lower;
    for (int upper = lower + 1; upper <= limit; ++upper) {
        const double wavelengthA = upper == limit ? SeriesLimit(lower) : SeriesLine(lower, upper);
        // The factor 1e-10 turns Angstrom into metres and the division by the charge turns joules
        // into eV; 6563 A gives about 1.89 eV.
        const double energyEv = PlanckH * SpeedOfLight / (wavelengthA * 1e-10) / ElementaryCharge;
        table.Row({CsvField(name), CsvNumber(static_cast<long long>(lower)),
                   upper == limit ? std::string("inf") : CsvNumber(static_cast<long long>(upper)),
                   CsvNumber(wavelengthA), CsvNumber(energyEv)});
    }
    return table.Text();
}

} // namespace tamrin
