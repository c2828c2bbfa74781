// Conversions between numbers and the texts the user reads and types. Each one that deals in
// reals takes the decimal separator, one character, as its argument.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace conv {

// The separator as UTF-8, ready to be put into a text or looked for in one.
std::string utf8(char32_t character);

// Plain decimal: "-" before negative values, no leading zeros, no grouping.
std::string intToText(std::int32_t value);

// General format: at most 15 significant digits, trailing zeros dropped; plain digits when the
// magnitude is at least 0.0001 and below 10^15, otherwise scientific with "E".
std::string realToText(double value, char32_t separator);

// Plain digits, as few as read back as exactly this value: a double's, or a single's own
// digits (0.6 for the single nearest to 0.6, not the double it widens to).
std::string realToExactText(double value, char32_t separator);
std::string singleToExactText(float value, char32_t separator);

// Rounded to at most this many decimals for reading, the trailing zeros dropped: 0.4953,
// 1510.4677, 17586.
std::string realToRoundedText(double value, int decimals, char32_t separator);

// Fixed format, precision 7 and 4 decimals: rounded to 4 decimals or to 7 significant digits,
// whichever is coarser, always written with exactly 4 decimals; beyond 7 integer digits the
// general format.
std::string realToFixedText(double value, char32_t separator);

// A text of textToReal's grammar as it is written, exactly: sign 0.DIGITS × 10^order, the
// digits without leading or trailing zeros, none (and order 0) for zero. Raises EConvertError
// for a text off that grammar; an exponent beyond 2^50 is read as 2^50.
struct WrittenReal {
    bool negative = false;
    std::string digits;
    std::int64_t order = 0;
};
WrittenReal textToWrittenReal(std::string_view text, char32_t separator);

// Spaces, an optional sign, digits with at most one separator, an optional exponent, spaces.
// Yields the single nearest to the text's decimal value. Raises EConvertError for a text off
// that grammar and EOverflow for a value beyond single range; an underflow yields zero.
float textToReal(std::string_view text, char32_t separator);

// Leading spaces, an optional sign and decimal digits within 32-bit range; otherwise raises
// EConvertError.
std::int32_t textToInt(std::string_view text);

}  // namespace conv
