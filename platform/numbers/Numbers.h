// Numbers: rounding, reading and formatting of numbers the way the programs were written for.
// Plain C++ without Qt, so that the pure cores can use it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
// NaN gives 0; values beyond the range of long long saturate.
long long RoundHalfEven(double value);

// Cuts toward zero, saturating like RoundHalfEven.
long long TruncToInt(double value);

// Result of reading a number from text. errorPos is 0 when the whole text was a number, else
// the 1-based position of the first character that could not continue it (a text without any
// number has errorPos 1, or the position after the leading blanks and sign). value is what was
// read before that character: a text that does not begin with a number reads as 0.
struct IntReading {
    long long value = 0;
    int errorPos = 0;
};
struct RealReading {
    double value = 0.0;
    int errorPos = 0;
};

// Leading blanks, an optional sign, decimal digits. With allowHex also "$1F" and "0x1F".
// Values beyond the range saturate.
IntReading ReadInt(std::string_view text, bool allowHex = false);
// Leading blanks, an optional sign, digits with an optional decimal point and fraction and an
// optional exponent ("1.5", "-.5", "2e3", "2E-3"). An exponent letter without digits stops
// before the letter.
RealReading ReadReal(std::string_view text);

// Like Str(value:width:decimals): fixed with `decimals` decimals, right-aligned in at least
// `width` characters. "-0.00" is written as "-0.00" only when the value is negative and
// rounds to a nonzero digit; a zero result carries no minus sign.
std::string FormatFixed(double value, int width, int decimals);
// Mantissa with `decimals` decimals, "E", the exponent with sign and at least `exponentDigits`
// digits ("5.2947E-011" for 3, "5.2947E-11" for 2), right-aligned in `width` characters.
std::string FormatScientific(double value, int width, int decimals, int exponentDigits = 2);
// Plain decimal integer, right-aligned in at least `width` characters.
std::string FormatInt(long long value, int width = 0);

} // namespace platform
