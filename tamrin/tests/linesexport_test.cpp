// Tests of the table of a series' lines against textbook wavelengths and the photon energy.
#include "tamrin/core/LinesExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace tamrin;

namespace {

std::vector<std::vector<std::string>> Rows(const std::string& text, std::vector<std::string>* header) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("# ", 0) == 0) continue;
        std::vector<std::string> fields;
        std::stringstream cells(line);
        std::string field;
        while (std::getline(cells, field, ','))
            fields.push_back(field);
        if (header->empty())
            *header = fields;
        else
            rows.push_back(fields);
    }
    return rows;
}

TEST(SeriesLinesCsv, BalmerLinesAtTheirVacuumWavelengthsWithTheirEnergies) {
    std::vector<std::string> header;
    const auto rows = Rows(FormatSeriesLinesCsv(2), &header);
    EXPECT_EQ(header, (std::vector<std::string>{"series", "lower", "upper", "wavelength_A",
                                                "energy_eV"}));
    // Upper levels 3..59 and the limit.
    ASSERT_EQ(rows.size(), 58u);
    EXPECT_EQ(rows.front()[0], "Balmer");
    EXPECT_EQ(rows.front()[2], "3");
    EXPECT_EQ(rows.back()[2], "inf");
    // H-alpha and H-beta in vacuum (NIST: 6564.6 and 4862.7 Angstrom), 1.89 and 2.55 eV; the
    // series limit 3646 Angstrom in vacuum, 3.40 eV.
    EXPECT_NEAR(std::stod(rows[0][3]), 6564.7, 0.5);
    EXPECT_NEAR(std::stod(rows[1][3]), 4862.7, 0.5);
    EXPECT_NEAR(std::stod(rows.back()[3]), 3647.1, 0.5);
    EXPECT_NEAR(std::stod(rows[0][4]), 1.889, 0.002);
    EXPECT_NEAR(std::stod(rows.back()[4]), 3.40, 0.01);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        // E lambda = h c / e = 12398.4 eV Angstrom.
        EXPECT_NEAR(std::stod(row[3]) * std::stod(row[4]), 12398.4, 0.5);
    }
}

TEST(SeriesLinesCsv, EverySeriesHasItsLinesAndNothingOutside) {
    for (int lower = 1; lower <= 5; ++lower) {
        std::vector<std::string> header;
        EXPECT_EQ(Rows(FormatSeriesLinesCsv(lower), &header).size(),
                  static_cast<std::size_t>(29 * lower))
            << lower;
    }
    EXPECT_EQ(FormatSeriesLinesCsv(0), "");
    EXPECT_EQ(FormatSeriesLinesCsv(6), "");
}

} // namespace
