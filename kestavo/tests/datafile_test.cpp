// Tests of the data file: the 362 CR LF lines, the round trip, the strict reading with the first
// bad line named, and applying a file to the simulation.
#include "kestavo/core/DataFile.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kestavo;

namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Fills every angle with its own value, 1000 * (i + 181) + 7, so a row written or read one place
// off shows up as a wrong number. Angles beyond 179 on either side are set too, although the data
// file has no lines for them.
SimulationData Sample() {
    CountingSimulation sim;
    sim.SimulatedCount = 123456;
    sim.ChargeKnown = 0;
    for (int i = -181; i <= 181; ++i)
        sim.HitTable.Set(i, 1000 * (i + 181) + 7);
    return CaptureSimulationData(sim, 57);
}

// The text of n lines "1".."n" with the given line end, or a file with `line` replaced.
std::string Lines(int count, const std::string& end = "\r\n") {
    // Line k holds the number k, so a value read back tells which line it came from.
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += std::to_string(k) + end;
    return text;
}
std::string WithLine(int lineNumber, const std::string& replacement) {
    std::string text;
    for (int k = 1; k <= DataFileLines; ++k)
        text += (k == lineNumber ? replacement : std::to_string(k)) + "\r\n";
    return text;
}

TEST(DataFile, Writes362LinesWithCrLfInTheTablesOrder) {
    const std::string text = FormatDataFile(Sample());
    std::size_t lines = 0;
    // Moving on by 2 steps over the pair just found; without it the search would find the same
    // pair for ever.
    for (std::size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos; pos += 2)
        ++lines;
    EXPECT_EQ(lines, 362u);
    // The first LF directly follows the first CR, so no bare LF comes before it.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    // Count, charge, hidden flag, then HitTable[-179] = 2007 onwards.
    EXPECT_EQ(text.substr(0, 21), "123456\r\n57\r\n0\r\n2007\r\n");
    EXPECT_EQ(text.substr(text.size() - 8), "360007\r\n");
}

TEST(DataFile, ReadsBackWhatItWrote) {
    // The longest text the format can give: count and charge take the 11 characters of the
    // smallest 32-bit number, hits the 10 digits of the largest. Hits stay positive because the
    // reader refuses negative ones, while count and charge may be negative.
    SimulationData extreme = Sample();
    extreme.SimulatedCount = Int32Min;
    extreme.ChargePosition = Int32Min;
    extreme.Table.fill(Int32Max);
    // A zero among full entries must come back as a zero in its own place.
    extreme.Table[5] = 0;
    const std::string text = FormatDataFile(extreme);
    EXPECT_LE(text.size(), DataFileMaxBytes);
    for (const SimulationData& data : {Sample(), extreme}) {
        const DataFileReading reading = ParseDataFile(FormatDataFile(data));
        ASSERT_TRUE(reading.Ok()) << reading.Error.Text;
        EXPECT_EQ(reading.Data->SimulatedCount, data.SimulatedCount);
        EXPECT_EQ(reading.Data->ChargePosition, data.ChargePosition);
        EXPECT_EQ(reading.Data->ChargeKnown, data.ChargeKnown);
        EXPECT_EQ(reading.Data->Table, data.Table);
    }
}

// What editors and hands make of a proper file: other line ends, blank lines and white space at
// the end, leading zeros that take it beyond 8 KiB; every value reads as written.
TEST(DataFile, AcceptsWhatEditorsMakeOfAProperFile) {
    std::string unended = Lines(362);
    // Drops the CR LF after 362, leaving the last number at the very end of the text.
    unended.resize(unended.size() - 2);
    std::string zeros;
    for (int k = 1; k <= DataFileLines; ++k)
        zeros += std::string(30, '0') + std::to_string(k) + "\r\n";
    ASSERT_GT(zeros.size(), 8192u);
    std::string fullLimit = Lines(362);
    // Lines(362) takes 1702 bytes, so 63834 blanks fill the file up to the limit, which is itself
    // still accepted.
    fullLimit += std::string(DataFileMaxBytes - fullLimit.size(), ' ');
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"LF line ends", Lines(362, "\n")},
        {"last line without its end", unended},
        {"mixed ends, last unended", Lines(361, "\n") + "362"},
        {"one empty line after line 362", Lines(362) + "\r\n"},
        {"blank lines and blanks at the end", Lines(362, "\n") + "\n \t\n\r\n  "},
        {"blanks after the last number", unended + "   \t"},
        {"leading zeros beyond 8 KiB", zeros},
        {"64 KiB exactly", fullLimit},
    };
    for (const auto& c : cases) {
        const DataFileReading reading = ParseDataFile(c.text);
        // Stops here on a refusal, since the checks below read through Data.
        ASSERT_TRUE(reading.Ok()) << c.name << ": " << reading.Error.Text;
        EXPECT_EQ(reading.Data->SimulatedCount, 1) << c.name;
        EXPECT_EQ(reading.Data->TableAt(-179), 4) << c.name;
        EXPECT_EQ(reading.Data->TableAt(179), 362) << c.name;
    }
}

TEST(DataFile, RefusesABadFileNamingItsFirstBadLine) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* message;
    };
    std::string junk(600, '\0');
    for (std::size_t k = 0; k < junk.size(); ++k)
        junk[k] = static_cast<char>(k * 37 + 11);
    const Case cases[] = {
        {"empty", "", 1, "line 1 is missing: the file ends after 0 of 362 lines"},
        {"truncated", Lines(300), 301, "line 301 is missing: the file ends after 300 of 362 lines"},
        {"letter in line 200", WithLine(200, "12x4"), 200,
         "line 200 is not a whole number: \"12x4\""},
        {"beyond 32 bits", WithLine(5, "2147483648"), 5,
         "line 5 holds a number too large for 32 bits: \"2147483648\""},
        {"below 32 bits", WithLine(6, "-2147483649"), 6,
         "line 6 holds a number too large for 32 bits: \"-2147483649\""},
        {"many digits", WithLine(7, std::string(40, '9')), 7,
         "line 7 holds a number too large for 32 bits: \"99999999999999999999...\""},
        {"empty line", WithLine(10, ""), 10, "line 10 is empty"},
        {"blank", WithLine(11, " 11"), 11, "line 11 is not a whole number: \" 11\""},
        {"plus sign", WithLine(12, "+12"), 12, "line 12 is not a whole number: \"+12\""},
        {"minus alone", WithLine(13, "-"), 13, "line 13 is not a whole number: \"-\""},
        {"too many lines", Lines(363), 363,
         "line 363 is one too many: the file must have 362 lines"},
        {"a number after trailing blank lines", Lines(362) + "\r\n\r\n5", 363,
         "line 363 is one too many: the file must have 362 lines"},
        {"blank line inside", WithLine(100, "\r\n100"), 100, "line 100 is empty"},
        {"blank after a number inside", WithLine(101, "101 "), 101,
         "line 101 is not a whole number: \"101 \""},
        {"negative hit count", WithLine(185, "-10"), 185,
         "line 185 holds a negative hit count: \"-10\""},
        {"negative first count", WithLine(4, "-1"), 4, "line 4 holds a negative hit count: \"-1\""},
        {"binary junk", junk, 1, nullptr},
        {"larger than the limit", Lines(362) + std::string(DataFileMaxBytes, ' '), 0,
         "the file is larger than 64 KiB (65536 bytes)"},
    };
    for (const Case& c : cases) {
        const DataFileReading reading = ParseDataFile(c.text);
        EXPECT_FALSE(reading.Ok()) << c.name;
        EXPECT_EQ(reading.Error.Line, c.line) << c.name;
        // Without an expected message, only the line number and a text that isn't empty are
        // checked.
        if (c.message != nullptr) {
            EXPECT_EQ(reading.Error.Text, c.message) << c.name;
        }
        EXPECT_FALSE(reading.Error.Text.empty()) << c.name;
    }
    // The first fault is named, not a later one.
    std::string twoFaults = WithLine(20, "x");
    twoFaults.replace(twoFaults.find("\r\n300\r\n"), 7, "\r\ny\r\n");
    EXPECT_EQ(ParseDataFile(twoFaults).Error.Line, 20);
}

TEST(DataFile, ApplyingSetsCountChargeAndTheStoredPartOfTheTable) {
    CountingSimulation sim;
    // Angles 180 and -181 and both maxima get values of their own, to show below that applying a
    // file leaves them alone.
    sim.HitTable.Set(180, 4);
    sim.HitTable.Set(-181, 5);
    sim.MaxHitAngle = 12;
    sim.MaxHitSum = 99;
    SimulationData data = Sample();
    data.ChargeKnown = 7;
    struct Case {
        std::int32_t line2;
        int position;
    };
    // The charge is held within 39 to 100, so 0 becomes 39 and 500 becomes 100, and the returned
    // position equals the stored charge.
    for (const Case c :
         {Case{0, 39}, Case{39, 39}, Case{64, 64}, Case{500, 100}, Case{Int32Min, 39}}) {
        data.ChargePosition = c.line2;
        EXPECT_EQ(ApplySimulationData(sim, data), c.position);
        EXPECT_EQ(sim.SimChargeZ, c.position);
    }
    EXPECT_EQ(sim.SimulatedCount, 123456);
    EXPECT_EQ(sim.ChargeKnown, 1); // any value but 0 shows the charge
    EXPECT_EQ(sim.HitTable[-179], 2007);
    EXPECT_EQ(sim.HitTable[179], 360007);
    // Sample() had other values at these two angles, but they are not carried in the data, so the
    // simulation's own 4 and 5 remain.
    EXPECT_EQ(sim.HitTable[180], 4);
    EXPECT_EQ(sim.HitTable[-181], 5);
    EXPECT_EQ(sim.MaxHitAngle, 12);
    EXPECT_EQ(sim.MaxHitSum, 99);
    data.ChargeKnown = 0;
    ApplySimulationData(sim, data);
    EXPECT_EQ(sim.ChargeKnown, 0);
}

} // namespace
