/*
 * Turns integers and reals into text and back. Outgoing reals get their decimal digits from the
 * functions of conv::digits, and what is left to do here is layout: placing the point, dropping or
 * padding zeros and putting in the separator. The general and exact forms go through a Decimal,
 * while the fixed and rounded forms edit the printf-style text directly. Incoming reals are first
 * scanned into a WrittenReal without any rounding, which textToReal then rounds once to a single.
 * Nothing is kept between calls.
 */
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "Digits.h"
#include "Errors.h"

namespace conv {
namespace {

// A finite value split into its rounded significant digits and decimal exponent:
// value = sign 0.d1 d2 ... × 10^(exponent + 1), that is d1 stands at 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;  // no trailing zeros; empty for zero
    int exponent = 0;
};

// The digits and decimal exponent of a number written in digits, in scientific form
// ("-1.25e+02") or plain ("0.001", "125").
Decimal fromWritten(std::string_view text) {
    Decimal d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    // find answers npos when it meets nothing, and min turns that into the end: a number without
    // "e" is all mantissa, and one without a point has it behind its last digit.
    const auto e = std::min(text.find('e'), text.size());
    const std::string_view mantissa = text.substr(0, e);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    for (char c : mantissa) {
        if (c != '.') {
            d.digits += c;
        }
    }
    int exponent = 0;
    if (e < text.size()) {
        // from_chars takes a minus but no plus, so the plus of "e+02" has to be stepped over.
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                        exponent);
    }
    // The first digit stands one place below the count of digits before the point: "1.25e+02"
    // gives 2 + 1 - 1 = 2, and "125" gives 0 + 3 - 1 = 2.
    d.exponent = exponent + static_cast<int>(point) - 1;
    // A leading zero taken away moves the first digit one place down: "0.001" begins as "0001" at
    // exponent 0 and ends as "1" at -3.
    const auto first = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, first);
    d.exponent -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty()) {
        d.exponent = 0;
    }
    return d;
}

// Reals are written and read correctly rounded on every platform (Digits.h), also where the
// C++ library has no floating-point to_chars or from_chars.
Decimal toDecimal(double value, int significantDigits) {
    // A zero of either sign becomes the empty Decimal, so a negative zero loses its sign here.
    if (value == 0.0) {
        return {};
    }
    return fromWritten(digits::scientific(value, significantDigits));
}

// Plain digits, at least one before the point: the decimal's value written out in full.
std::string plainDigits(const Decimal& d) {
    std::string out = d.negative ? "-" : "";
    // A zero returns before its sign is used, so "-0" cannot come out.
    if (d.digits.empty()) {
        return "0";
    }
    const int length = static_cast<int>(d.digits.size());
    // The count of digits before the point. For the digits "125", exponent 1 gives 2 and "12.5",
    // exponent -2 gives -1 and "0.0125", exponent 4 gives 5 and "12500".
    const int point = d.exponent + 1;
    if (point <= 0) {
        out.append("0.").append(-point, '0').append(d.digits);
    } else if (length <= point) {
        out.append(d.digits).append(point - length, '0');
    } else {
        out.append(d.digits, 0, point).append(".").append(d.digits, point);
    }
    return out;
}

// Upper case, and "NAN" whatever its sign; exactText does not come here and keeps the spelling of
// digits::shortest.
std::string nonFinite(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

std::string invalidReal(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// The lead byte holds the length and the top bits, the bytes after it six bits each: U+00B7
// becomes C2 B7. The result may be several bytes long, so callers handle it as a string and not as
// one char.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

std::string intToText(std::int32_t value) {
    // The longest value, "-2147483648", takes 11 characters, so the conversion cannot run out of
    // room and ec needs no test.
    std::array<char, 16> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::string realToText(double value, char32_t separator) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    const Decimal d = toDecimal(value, 15);
    if (d.digits.empty()) {
        return "0";
    }
    const std::string sep = utf8(separator);
    const int length = static_cast<int>(d.digits.size());
    const int point = d.exponent + 1;  // digits before the separator, in plain form
    std::string out = d.negative ? "-" : "";
    // The exponent is that of the rounded digits, so the form follows what is shown:
    // 999999999999999.9 rounds up at 15 digits to exponent 15 and is written "1E15".
    if (d.exponent >= -4 && d.exponent < 15) {
        if (point <= 0) {
            out.append("0").append(sep).append(-point, '0').append(d.digits);
        } else if (length <= point) {
            // Puts back the zeros that fromWritten dropped: 1200 arrives as "12" with point 4.
            out.append(d.digits).append(point - length, '0');
        } else {
            out.append(d.digits, 0, point).append(sep).append(d.digits, point);
        }
        return out;
    }
    out.append(d.digits, 0, 1);
    if (length > 1) {
        out.append(sep).append(d.digits, 1);
    }
    return out.append("E").append(intToText(d.exponent));
}

std::string realToFixedText(double value, char32_t separator) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    if (value == 0.0) {
        value = 0.0;  // no "-0.0000"
    }
    // Taken after rounding, so that a carry counts: 999.99996 becomes 1000.000, has exponent 3 and
    // keeps three decimals, not four.
    const Decimal sevenDigits = toDecimal(value, 7);
    if (sevenDigits.exponent >= 7) {
        return realToText(value, separator);
    }
    // Seven significant digits leave 6 - exponent for the decimals: 12345.678 has exponent 4, is
    // rounded to "12345.68" and padded below to "12345.6800".
    const int decimals = sevenDigits.exponent >= 0 ? std::min(4, 6 - sevenDigits.exponent) : 4;
    std::string digits = conv::digits::fixed(value, decimals);
    // Without decimals fixed writes no point, and the padding and the search below need one.
    if (decimals == 0) {
        digits += '.';
    }
    digits += std::string(4 - decimals, '0');
    const auto point = digits.find('.');
    return digits.substr(0, point) + utf8(separator) + digits.substr(point + 1);
}

// Reads once from left to right, with i at the first byte not yet taken. The parts must be tried
// in the order of the grammar, and whatever is left at the end is an error.
WrittenReal textToWrittenReal(std::string_view text, char32_t separator) {
    const std::string sep = utf8(separator);
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
    };
    const auto takeDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        return text.substr(start, i - start);
    };

    skipSpaces();
    WrittenReal written;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        written.negative = text[i] == '-';
        ++i;
    }
    const std::string_view whole = takeDigits();
    std::string_view fraction;
    // The separator is compared as a whole, since it may be several bytes. At the end of the text
    // substr gives an empty view, which does not match.
    if (text.substr(i, sep.size()) == sep) {
        i += sep.size();
        fraction = takeDigits();
    }
    // Digits on one side are enough: with a comma as separator "5," and ",5" pass, a lone "," does
    // not.
    if (whole.empty() && fraction.empty()) {
        throw EConvertError(invalidReal(text));
    }
    // The exponent is read saturating: beyond this bound every value overflows or underflows.
    constexpr std::int64_t kExponentBound = std::int64_t{1} << 50;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::string_view digits = takeDigits();
        if (digits.empty()) {
            throw EConvertError(invalidReal(text));
        }
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // Out of range, from_chars leaves exponent at 0, so its error must be tested beside the
        // bound. The sign comes afterwards, so that both directions saturate alike.
        if (ec == std::errc::result_out_of_range || exponent > kExponentBound) {
            exponent = kExponentBound;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    skipSpaces();
    if (i != text.size()) {
        throw EConvertError(invalidReal(text));
    }

    // Normalised to sign 0.DIGITS e ORDER.
    written.digits = std::string(whole) + std::string(fraction);
    const std::size_t leadingZeros =
        std::min(written.digits.find_first_not_of('0'), written.digits.size());
    written.digits.erase(0, leadingZeros);
    written.digits.erase(written.digits.find_last_not_of('0') + 1);
    // "0.00125" has one whole digit and three leading zeros, so its order is 1 - 3 = -2, for 0.125
    // × 10^-2. The bound on the exponent keeps this sum well inside 64 bits.
    written.order = written.digits.empty() ? 0
                                           : static_cast<std::int64_t>(whole.size()) -
                                                 static_cast<std::int64_t>(leadingZeros) + exponent;
    return written;
}

float textToReal(std::string_view text, char32_t separator) {
    const WrittenReal written = textToWrittenReal(text, separator);
    // The sign of a zero is kept: "-0" yields -0.0f.
    const float zero = written.negative ? -0.0f : 0.0f;
    if (written.digits.empty()) {
        return zero;
    }
    // The nearest single taken in one rounding.
    const std::string normalised = (written.negative ? "-0." : "0.") + written.digits + "e" +
                                   std::to_string(written.order);
    const float value = digits::nearestSingle(normalised);
    if (std::isinf(value)) {
        throw EOverflow();
    }
    // An underflow also takes the sign of the text, as in "-1e-60".
    return value == 0.0f ? zero : value;
}

std::int32_t textToInt(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    const bool plus = !rest.empty() && rest.front() == '+';
    rest.remove_prefix(plus ? 1 : 0);
    // Only this view drops the minus; rest keeps it, so that from_chars can reach -2147483648.
    // After a plus no minus is dropped, and "+-5" fails the digit test.
    const std::string_view digits = rest.substr(!plus && !rest.empty() && rest.front() == '-');
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // all_of holds for an empty range, so a lone sign needs the first test. A trailing space is
    // refused, unlike in textToReal.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit) ||
        ec != std::errc() || end != rest.data() + rest.size()) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return value;
}

namespace {

std::string withSeparator(std::string_view digits, char32_t separator) {
    std::string text;
    for (const char c : digits) {
        text += c == '.' ? utf8(separator) : std::string(1, c);
    }
    return text;
}

// The shortest form, the fewest digits that read back as this value, written out plainly.
template <typename Real>
std::string exactText(Real value, char32_t separator) {
    if (!std::isfinite(value)) {
        return digits::shortest(value);  // "inf", "-inf", "nan", as the C++ library writes them
    }
    Decimal d = fromWritten(digits::shortest(value));
    // A negative zero still reads "0", as plainDigits ignores the sign when there are no digits.
    d.negative = std::signbit(value);
    return withSeparator(plainDigits(d), separator);
}

}  // namespace

std::string realToRoundedText(double value, int decimals, char32_t separator) {
    std::string digits = conv::digits::fixed(value, decimals);
    // Only zeros behind a point may go: without this test 17580 at no decimals would shrink to
    // "1758".
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') {
            digits.pop_back();
        }
    }
    // A value rounded to zero from below reads as zero, not as "-0".
    if (digits == "-0") {
        return "0";
    }
    return withSeparator(digits, separator);
}

std::string realToExactText(double value, char32_t separator) {
    return exactText(value, separator);
}

std::string singleToExactText(float value, char32_t separator) {
    return exactText(value, separator);
}

}  // namespace conv
