// RadialExport: the radial function at the points the radial window draws, as a table.
#include "lumora/core/RadialExport.h"

#include "lumora/core/Formeln.h"
#include "lumora/core/PictureRules.h"
#include "ExportText.h"

namespace lumora {

using platform::CsvNumber;

// Maps device columns to radii and writes the radial function at given radii as CSV text. Neither
// function keeps state: the list the first returns fits the second, and an empty list yields a
// table with comments and header but no rows.
std::vector<double> RadialPlotRadii(double devicePixelsPerUnit, int deviceWidth, int firstColumn) {
    // The negated comparison also rejects NaN, and the width test keeps the difference below from
    // going negative before its cast.
    if (!(devicePixelsPerUnit > 0) || deviceWidth < firstColumn) return {};
    // Both end columns count: 10 to 12 gives three radii, 0, 1/s and 2/s.
    std::vector<double> r(static_cast<std::size_t>(deviceWidth - firstColumn) + 1);
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<double>(i) / devicePixelsPerUnit;
    return r;
}

std::string FormatRadialCsv(const AtomState& state, const std::vector<double>& radii) {
    const auto [n, l, m] = DrawableQuantumNumbers(state);
    std::vector<double> radial(radii.size());
    // data() of an empty vector may be null, so no call is made then.
    if (!radii.empty()) RadialFunctions(n, l, radii.data(), radial.data(), static_cast<int>(radii.size()));

    platform::CsvTable table;
    table.Comment("Lumora radial function");
    table.Comment("state: n=" + std::to_string(n) + " l=" + std::to_string(l) +
                  " m=" + std::to_string(m));
    table.Comment("particles: " + state.OrbitParticleName + " and " + state.NucleusName);
    table.Comment("length unit: " + state.LengthUnitName + " = " + CsvNumber(state.LengthScale) +
                  " m");
    table.Comment("<r>: " + CsvNumber(RadialExpectationValue(n, l)) + " " + state.LengthUnitName);
    table.Comment("R unnormalised, as the window draws it; r in units of " +
                  state.LengthUnitName);
    table.Header({"r", "R", "R^2", "r^2R^2"});
    for (std::size_t i = 0; i < radii.size(); ++i) {
        const double r = radii[i], R = radial[i];
        table.Row({CsvNumber(r), CsvNumber(R), CsvNumber(R * R), CsvNumber((r * R) * (r * R))});
    }
    return table.Text();
}

} // namespace lumora
