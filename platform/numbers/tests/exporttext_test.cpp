// Tests of the export texts: numbers a spreadsheet reads in any language, quoted fields, the
// comment and header lines, and the file names offered.
#include "ExportText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

using platform::CsvField;
using platform::CsvNumber;
using platform::CsvTable;
using platform::ExportFileName;

// Checks the export functions on tables of inputs with the exact text expected for each, so a
// change of a single character shows. The number tests also read the text back and repeat a
// conversion under a locale with a decimal comma. The table test builds a small file through the
// public calls and compares it whole, covering the order of lines and the separators together.
TEST(CsvNumber, ShortestDigitsWithADotAndNoGrouping) {
    struct Case {
        double in;
        const char* out;
    };
    const Case cases[] = {
        {0.1, "0.1"},       {2.5, "2.5"},   {-2.5, "-2.5"},         {1e-5, "1e-05"},
        {194850000, "194850000"}, {-0.0, "0"}, {1234567.25, "1234567.25"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvNumber(c.in), c.out) << c.in;
        // The empty results for NaN and infinity are not read back, because std::stod throws on an
        // empty string.
        if (*c.out) {
            EXPECT_EQ(std::stod(CsvNumber(c.in)), c.in) << "reads back the same double";
        }
    }
    EXPECT_EQ(CsvNumber(2000000000LL), "2000000000");
}

TEST(CsvNumber, KeepsTheDotUnderALocaleWithADecimalComma) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string text = CsvNumber(1234.5);
    // Restored before the check, so the locale does not leak into later tests. A skipped test has
    // nothing to restore, as a failed setlocale changes nothing.
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(text, "1234.5");
}

TEST(CsvField, QuotesOnlyWhatWouldBreakTheColumns) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Balmer", "Balmer"},
        {"n=3", "n=3"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {" padded", "\" padded\""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(c.in), c.out) << c.in;
}

TEST(CsvTable, CommentsFirstThenHeaderAndRows) {
    CsvTable table;
    table.Comment("charge: 79");
    table.Comment("two\r\nlines");
    table.Header({"angle", "hits"});
    // The LL suffix picks the integer overload; a plain int converts equally well to double and
    // long long and would be ambiguous.
    table.Row({CsvNumber(-179LL), CsvNumber(0LL)});
    table.Row({CsvField("x,y"), CsvNumber(0.5)});
    EXPECT_EQ(table.Text(), "# charge: 79\n# two\n# lines\nangle,hits\n-179,0\n\"x,y\",0.5\n");
}

TEST(ExportFileName, SaysProgramPictureAndStateInAName) {
    struct Case {
        const char* program;
        const char* picture;
        const char* state;
        const char* extension;
        const char* out;
    };
    // The double blank in "Z=79  n=640000" shrinks to one, and "a/b: c*d?" becomes "a-b- c-d-"
    // character by character. In "tab\there." the tab turns into "-" and the final dot is cut
    // before the extension is added.
    const Case cases[] = {
        {"Lumora", "3d", "m=-1 dots", "png", "Lumora 3d m=-1 dots.png"},
        {"Kestavo", "counts", "", "csv", "Kestavo counts.csv"},
        {"Tamrin", "", "", "pdf", "Tamrin.pdf"},
        {"Kestavo", "graph", "Z=79  n=640000", "png", "Kestavo graph Z=79 n=640000.png"},
        {"Lumora", "radial", "n=3 l=2 m=-1 a/b: c*d?", "csv",
         "Lumora radial n=3 l=2 m=-1 a-b- c-d-.csv"},
        {"Tamrin", "lines", "tab\there.", "csv", "Tamrin lines tab-here.csv"},
        {"", "", "", "png", "Export.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportFileName(c.program, c.picture, c.state, c.extension), c.out) << c.out;
}

} // namespace
