// Numbers: rounding, reading and formatting of numbers the way the programs were written for.
#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Converts between doubles, integers and text with to_chars and from_chars, which ignore the
// locale. Both rounding functions end in SaturateWhole, so out-of-range values meet the same
// limits. The readers share SkipBlanks and return the value of the longest readable start together
// with the position where reading stopped; ReadReal also calls ReadInt to weigh an exponent too
// large for a double. The formatters clamp their arguments and finish in PadLeft. No state is kept
// between calls.
constexpr long long kMaxInt = std::numeric_limits<long long>::max();
constexpr long long kMinInt = std::numeric_limits<long long>::min();
// 2^63: the first double past the range of long long.
constexpr double kTwoPow63 = 9223372036854775808.0;
// Widths and decimals beyond these are typing errors; they would only allocate memory.
constexpr int kMaxWidth = 1024;
constexpr int kMaxDecimals = 60;

// Expects a value already rounded to a whole number. The limits are tested before the cast because
// casting a double outside the range of long long is undefined.
long long SaturateWhole(double whole) {
    if (std::isnan(whole)) return 0;
    // The two tests differ on purpose: 2^63 itself no longer fits, but -2^63 is exactly kMinInt
    // and may be cast. Comparing with kMaxInt would not be exact, since it becomes 2^63 as a
    // double.
    if (whole >= kTwoPow63) return kMaxInt;
    if (whole < -kTwoPow63) return kMinInt;
    return static_cast<long long>(whole);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Position of the first character after the leading blanks.
size_t SkipBlanks(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    return pos;
}

// Pads only: text longer than width is returned whole, and a negative width counts as 0.
std::string PadLeft(std::string text, int width) {
    width = std::clamp(width, 0, kMaxWidth);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

// "-0.00" and "-0.0E+00" lose their sign: a zero result is written without one.
void DropSignOfZero(std::string& text) {
    if (text.empty() || text[0] != '-') return;
    // Looks for a nonzero digit in the mantissa only; the exponent's digits do not decide whether
    // the number is zero. "-0.01" keeps its sign at the 1, "-0.0E+00" reaches the E and loses it.
    for (char c : text) {
        if (c == 'E' || c == 'e') break;
        if (c >= '1' && c <= '9') return;
    }
    text.erase(0, 1);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

long long RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    const double lower = std::floor(value);
    // Infinity gives infinity minus infinity here, which is NaN. Both comparisons below are then
    // false, whole stays infinite and SaturateWhole turns it into the limit.
    const double fraction = value - lower;
    double whole = lower;
    if (fraction > 0.5) {
        whole = lower + 1.0;
    } else if (fraction == 0.5) {
        // floor goes downward for negatives as well, so one rule serves both signs: -2.5 has lower
        // -3 and fraction 0.5, fmod gives -1, and the result is -3 + 1 = -2.
        whole = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    return SaturateWhole(whole);
}

long long TruncToInt(double value) {
    return SaturateWhole(std::trunc(value));
}

IntReading ReadInt(std::string_view text, bool allowHex) {
    IntReading reading;
    size_t pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    int base = 10;
    if (allowHex && pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    } else if (allowHex && pos + 2 < text.size() && text[pos] == '0' &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X') && HexDigit(text[pos + 2]) >= 0) {
        base = 16;
        pos += 2;
    }

    // Accumulate as a negative number so that the smallest long long can be read exactly.
    long long magnitude = 0;
    bool saturated = false;
    size_t digits = 0;
    while (pos < text.size()) {
        const int digit =
            base == 16 ? HexDigit(text[pos]) : (IsDigit(text[pos]) ? text[pos] - '0' : -1);
        if (digit < 0) break;
        if (!saturated) {
            // Tests before multiplying, as signed overflow is undefined. Division cuts toward
            // zero, which gives the smallest magnitude that still has room for the digit: in base
            // 10 with digit 8 the bound is -922337203685477580, and that magnitude goes on to
            // exactly kMinInt; with digit 9 the bound is -922337203685477579 and the same
            // magnitude saturates.
            if (magnitude < (kMinInt + digit) / base) {
                saturated = true;
            } else {
                magnitude = magnitude * base - digit;
            }
        }
        // Digits are still consumed after saturation, so errorPos marks the end of the number and
        // not the place where it grew too large.
        ++digits;
        ++pos;
    }

    if (saturated) {
        reading.value = negative ? kMinInt : kMaxInt;
    } else if (negative) {
        reading.value = magnitude;
    } else {
        // kMinInt has no positive counterpart, so negating it would overflow;
        // "9223372036854775808" therefore reads as kMaxInt.
        reading.value = magnitude == kMinInt ? kMaxInt : -magnitude;
    }
    // Trailing blanks are not skipped: "12 " gives 12 with errorPos 3. Without digits the position
    // may lie one past the end, as 4 for three blanks.
    if (digits == 0 || pos < text.size()) reading.errorPos = static_cast<int>(pos + 1);
    return reading;
}

RealReading ReadReal(std::string_view text) {
    RealReading reading;
    size_t pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The number starts after the sign because from_chars does not accept a plus; the minus is
    // applied to the finished magnitude at the end.
    const size_t mantissaStart = pos;
    size_t intDigits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
        ++intDigits;
    }
    size_t fracDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        size_t afterPoint = pos + 1;
        while (afterPoint < text.size() && IsDigit(text[afterPoint])) {
            ++afterPoint;
            ++fracDigits;
        }
        // A point is accepted with digits on either side, so "3." and ".5" are both whole numbers,
        // while a lone "." is left unread.
        if (intDigits + fracDigits > 0) pos = afterPoint;
    }
    if (intDigits + fracDigits == 0) {
        reading.errorPos = static_cast<int>(mantissaStart + 1);
        return reading;
    }
    size_t numberEnd = pos;

    // The exponent counts only with at least one digit; "1e" and "1e+" stop at the letter.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        // expPos only looks ahead; numberEnd moves past the letter once a digit has been found, so
        // from_chars is never handed a half exponent.
        size_t expPos = pos + 1;
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) ++expPos;
        if (expPos < text.size() && IsDigit(text[expPos])) {
            while (expPos < text.size() && IsDigit(text[expPos]))
                ++expPos;
            numberEnd = expPos;
        }
    }

    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + numberEnd;
    double magnitude = 0.0;
    const auto result = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow or underflow: tell them apart by the decimal exponent of the first digit.
        const std::string_view number(first, static_cast<size_t>(last - first));
        // Power of ten of the first nonzero digit: in "0.0001e-999" that digit is at 5 and the
        // point at 1, giving -4, and the exponent makes it -1003, an underflow. "1e999" gives 0 +
        // 999, an overflow.
        long long decimalExp = 0;
        const size_t firstNonZero = number.find_first_of("123456789");
        const size_t point = number.find('.');
        const size_t expLetter = number.find_first_of("eE");
        // The comparison with expLetter keeps a digit of the exponent from being taken for one of
        // the mantissa. Without an exponent expLetter is npos, which is larger than any position.
        if (firstNonZero != std::string_view::npos && firstNonZero < expLetter) {
            const size_t pointAt =
                point == std::string_view::npos ? std::min(expLetter, number.size()) : point;
            decimalExp = firstNonZero < pointAt ? static_cast<long long>(pointAt - firstNonZero) - 1
                                                : -static_cast<long long>(firstNonZero - pointAt);
        }
        if (expLetter != std::string_view::npos) {
            const IntReading exponent = ReadInt(number.substr(expLetter + 1));
            // ReadInt may have returned a saturated exponent, so the sum is tested against the
            // limits before it is formed.
            decimalExp = exponent.value > 0 && decimalExp > kMaxInt - exponent.value
                             ? kMaxInt
                             : (exponent.value < 0 && decimalExp < kMinInt - exponent.value
                                    ? kMinInt
                                    : decimalExp + exponent.value);
        }
        // Overflow yields the largest finite double, not infinity, and underflow yields 0; neither
        // sets errorPos.
        magnitude = decimalExp > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    reading.value = negative ? -magnitude : magnitude;
    if (numberEnd < text.size()) reading.errorPos = static_cast<int>(numberEnd + 1);
    return reading;
}

std::string FormatFixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) return PadLeft(NonFinite(value), width);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // The largest double has 309 digits before the point; with a sign, the point and at most
    // kMaxDecimals decimals that makes 371 characters.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr)
                                                : FormatScientific(value, 0, decimals, 2);
    // Must run before the padding, because it looks for the minus at the first character.
    DropSignOfZero(text);
    return PadLeft(std::move(text), width);
}

std::string FormatScientific(double value, int width, int decimals, int exponentDigits) {
    if (!std::isfinite(value)) return PadLeft(NonFinite(value), width);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // A minimum, not a limit: a longer exponent is written in full, as in "1E+300" for 2.
    exponentDigits = std::clamp(exponentDigits, 1, 4);
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, decimals);
    const std::string raw(buffer, result.ptr);
    const size_t expLetter = raw.find('e');
    std::string mantissa = raw.substr(0, expLetter);
    std::string exponent = expLetter == std::string::npos ? "+0" : raw.substr(expLetter + 1);
    const char sign = exponent.empty() || exponent[0] != '-' ? '+' : '-';
    std::string expDigits = exponent.substr(exponent.find_first_not_of("+-"));
    // to_chars writes at least two exponent digits, so leading zeros go first and the wanted
    // number is put back below. The min keeps one digit: for "00" nothing but zeros is found, size
    // - 1 is 1, and "0" remains.
    expDigits.erase(0, std::min(expDigits.find_first_not_of('0'), expDigits.size() - 1));
    if (static_cast<int>(expDigits.size()) < exponentDigits)
        expDigits.insert(0, static_cast<size_t>(exponentDigits) - expDigits.size(), '0');
    std::string text = mantissa + 'E' + sign + expDigits;
    DropSignOfZero(text);
    return PadLeft(std::move(text), width);
}

std::string FormatInt(long long value, int width) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return PadLeft(std::string(buffer, result.ptr), width);
}

} // namespace platform
