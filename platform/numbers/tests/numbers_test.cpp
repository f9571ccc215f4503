// Tests of rounding, reading and formatting numbers, on tables of awkward inputs.
#include "Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

using platform::FormatFixed;
using platform::FormatInt;
using platform::FormatScientific;
using platform::ReadInt;
using platform::ReadReal;
using platform::RoundHalfEven;
using platform::TruncToInt;

// Checks rounding, reading and formatting mainly through tables of an input and its exact result,
// with a message naming the input that failed. The reading tests compare value and errorPos
// together, since a partly readable text must give both. Limits, signed zeros and unreadable texts
// make up much of the tables, and the last test repeats a few conversions under a German locale.
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in;
        long long out;
    };
    // Halves are tested on both sides of zero because the code rounds from the floor: -0.5 has
    // floor -1, which is odd, so it goes up to 0. 9.3e18 lies just above 2^63 and saturates, while
    // -2^63 is a valid value and not a saturated one.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {0.0, 0},
        {-0.0, 0},
        {1e300, kMax},
        {-1e300, kMin},
        {9.3e18, kMax},
        {-9223372036854775808.0, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << "in = " << c.in;
}

TEST(TruncToInt, CutsTowardZeroAndSaturates) {
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    // Far beyond 2^63, where a bare cast would be undefined.
    EXPECT_EQ(TruncToInt(1e40), kMax);
    EXPECT_EQ(TruncToInt(-1e40), kMin);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
}

TEST(ReadInt, StopsAtTheFirstInvalidCharacter) {
    struct Case {
        const char* text;
        bool hex;
        long long value;
        int errorPos;
    };
    // errorPos is 1-based and 0 means the whole text was read, so "12abc" gives 3 and "42" gives
    // 0. The same "0x1F" appears with both settings of hex: without it the 0 is a number and the x
    // stops it at 2, with it the result is 31. The sign stands before the prefix, as in "-$ff",
    // and only one is taken, so "--3" stops at 2. Oversized texts still have errorPos 0, because
    // saturation is not a reading error.
    const Case cases[] = {
        {"", false, 0, 1},
        {"   ", false, 0, 4},
        {"+", false, 0, 2},
        {"-", false, 0, 2},
        {"42", false, 42, 0},
        {"  -7", false, -7, 0},
        {"+13", false, 13, 0},
        {"12abc", false, 12, 3},
        {"12 ", false, 12, 3},
        {"1,5", false, 1, 2},
        {"3.5", false, 3, 2},
        {"--3", false, 0, 2},
        {"0x1F", false, 0, 2},
        {"$1F", false, 0, 1},
        {"0x1F", true, 31, 0},
        {"$1F", true, 31, 0},
        {"-$ff", true, -255, 0},
        {"$", true, 0, 2},
        {"0x", true, 0, 2},
        {"$1G", true, 1, 3},
        {"9223372036854775807", false, kMax, 0},
        {"-9223372036854775808", false, kMin, 0},
        {"99999999999999999999999", false, kMax, 0},
        {"-99999999999999999999999", false, kMin, 0},
        {"$FFFFFFFFFFFFFFFFFF", true, kMax, 0},
    };
    for (const Case& c : cases) {
        const platform::IntReading r = ReadInt(c.text, c.hex);
        EXPECT_EQ(r.value, c.value) << '"' << c.text << "\" hex=" << c.hex;
        EXPECT_EQ(r.errorPos, c.errorPos) << '"' << c.text << "\" hex=" << c.hex;
    }
}

TEST(ReadReal, ReadsMantissaAndExponent) {
    struct Case {
        const char* text;
        double value;
        int errorPos;
    };
    // An unfinished exponent must leave the mantissa usable: "1e+" reads as 1 and stops at the
    // letter, position 2, not at the plus. "1.2.3" reads 1.2 and stops at the second point. The
    // last rows cover results beyond a double, including an exponent that does not fit a long long
    // either.
    const Case cases[] = {
        {"", 0.0, 1},
        {"   ", 0.0, 4},
        {"+", 0.0, 2},
        {"-", 0.0, 2},
        {".", 0.0, 1},
        {"-.", 0.0, 2},
        {"1.5", 1.5, 0},
        {"  -2.25", -2.25, 0},
        {"3.", 3.0, 0},
        {".5", 0.5, 0},
        {"-.5", -0.5, 0},
        {"1e", 1.0, 2},
        {"1e+", 1.0, 2},
        {"1E-", 1.0, 2},
        {"2e3", 2000.0, 0},
        {"2E-3", 0.002, 0},
        {"2e3x", 2000.0, 4},
        {"1,5", 1.0, 2},
        {"0x1F", 0.0, 2},
        {"$1F", 0.0, 1},
        {"5.2947E-11", 5.2947e-11, 0},
        {"1.2.3", 1.2, 4},
        {"1e999", std::numeric_limits<double>::max(), 0},
        {"-1e999", -std::numeric_limits<double>::max(), 0},
        {"0.0001e-999", 0.0, 0},
        {"1e99999999999999999999999", std::numeric_limits<double>::max(), 0},
    };
    for (const Case& c : cases) {
        const platform::RealReading r = ReadReal(c.text);
        // Allows a difference of a few units in the last place and treats 0.0 and -0.0 as equal,
        // so the sign of a zero is not tested here.
        EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(r.errorPos, c.errorPos) << '"' << c.text << '"';
    }
}

TEST(FormatFixed, WidthDecimalsAndSignOfZero) {
    struct Case {
        double value;
        int width;
        int decimals;
        const char* text;
    };
    // -0.001 rounds to "-0.00" and loses its sign before padding, hence two blanks at width 6,
    // while -0.006 rounds to a nonzero digit and keeps it. 2.5 is an exact half and goes to the
    // even "2". Negative decimals count as 0, and a width too small for the number cuts nothing.
    const Case cases[] = {
        {3.14159, 0, 2, "3.14"},
        {3.14159, 8, 2, "    3.14"},
        {-3.14159, 8, 3, "  -3.142"},
        {1234567.5, 0, 1, "1234567.5"},
        {-0.001, 0, 2, "0.00"},
        {-0.001, 6, 2, "  0.00"},
        {-0.006, 0, 2, "-0.01"},
        {-0.0, 0, 1, "0.0"},
        {2.5, 0, 0, "2"},
        {123.456, 2, 1, "123.5"},
        {1.0, 3, -4, "  1"},
        {1e20, 0, 0, "100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
            << c.value << ":" << c.width << ":" << c.decimals;
}

TEST(FormatScientific, MantissaAndPaddedExponent) {
    EXPECT_EQ(FormatScientific(5.2947e-11, 0, 4, 3), "5.2947E-011");
    EXPECT_EQ(FormatScientific(5.2947e-11, 0, 4, 2), "5.2947E-11");
    // Uses the default of two exponent digits: "-1.23E+03" has 9 characters, so width 12 adds
    // three blanks.
    EXPECT_EQ(FormatScientific(-1234.5, 12, 2), "   -1.23E+03");
    EXPECT_EQ(FormatScientific(0.0, 0, 1), "0.0E+00");
    EXPECT_EQ(FormatScientific(-0.0, 0, 1), "0.0E+00");
    // Three exponent digits come out although two were asked for, since the number is a minimum.
    EXPECT_EQ(FormatScientific(1e300, 0, 0, 2), "1E+300");
}

TEST(FormatInt, RightAligned) {
    EXPECT_EQ(FormatInt(42), "42");
    EXPECT_EQ(FormatInt(-42, 5), "  -42");
    // The smallest value has no positive counterpart, so a formatter that negated it first would
    // overflow here.
    EXPECT_EQ(FormatInt(kMin), "-9223372036854775808");
}

TEST(Numbers, IgnoreTheLocale) {
    // A German locale writes and reads a decimal comma; ours must not.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(FormatFixed(1.5, 0, 1), "1.5");
    EXPECT_DOUBLE_EQ(ReadReal("1.5").value, 1.5);
    EXPECT_EQ(ReadReal("1,5").errorPos, 2);
    // Reached even when a check above fails, because EXPECT macros, unlike ASSERT ones, do not
    // leave the test. "C" is the locale a program starts with.
    std::setlocale(LC_ALL, "C");
}

} // namespace
