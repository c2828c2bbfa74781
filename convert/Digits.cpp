/*
 * Converts between binary reals and decimal text with fmt and fast_float. The writers return
 * finished strings, and nearestSingle reads one back in a single rounding.
 */
#include "Digits.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace conv::digits {

std::string scientific(double value, int significantDigits) {
    // One digit stands before the point, so the precision is one less: 125 at 3 digits gives
    // "1.25e+02".
    return fmt::format("{:.{}e}", value, significantDigits - 1);
}

std::string fixed(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::string shortest(double value) {
    return fmt::format("{}", value);
}

std::string shortest(float value) {
    return fmt::format("{}", value);
}

float nearestSingle(const std::string& text) {
    float value = 0.0f;
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace conv::digits
