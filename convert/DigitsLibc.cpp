#include "Digits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace conv::digits {
namespace {

template <typename... Args>
std::string printed(const char* format, Args... args) {
    const int length = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.pop_back();
    return text;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return value < 0 ? "-inf" : "inf";
}

template <typename Real>
Real readBack(const std::string& text);

template <>
double readBack<double>(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

template <>
float readBack<float>(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}

// A decimal of p significant digits, m × 10^(exponent - p + 1) with m of exactly p digits.
struct Written {
    bool negative = false;
    std::uint64_t m = 0;
    int exponent = 0;
};

Written parse(const std::string& text) {
    Written w;
    std::size_t i = 0;
    if (text[i] == '-') {
        w.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') {
            w.m = w.m * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
    }
    w.exponent = std::atoi(text.c_str() + i + 1);
    return w;
}

std::uint64_t power10(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

// The next decimal of p digits away from zero or towards it, carried or borrowed across a
// power of ten, in printf's form.
std::string neighbour(Written w, int p, bool awayFromZero) {
    if (awayFromZero) {
        if (++w.m == power10(p)) {
            w.m = power10(p - 1);
            ++w.exponent;
        }
    } else if (--w.m < power10(p - 1)) {
        w.m = power10(p) - 1;
        --w.exponent;
    }
    std::string digits = std::to_string(w.m);
    std::string text = w.negative ? "-" : "";
    text += digits.substr(0, 1);
    if (p > 1) {
        text += "." + digits.substr(1);
    }
    return text + "e" + std::to_string(w.exponent);
}

// For each count of digits from one up, the value rounded to that many: where it reads back,
// it is the answer. Where it does not, the next decimal of as many digits on the value's other
// side is tried too: at a power of two the reals below lie twice as close as those above, so a
// decimal farther from the value than the rounded one may read back where that one does not.
template <typename Real>
std::string shortestOf(Real value, int mostDigits) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    for (int p = 1; p < mostDigits; ++p) {
        const std::string rounded = scientific(value, p);
        const Real back = readBack<Real>(rounded);
        if (back == value) {
            return rounded;
        }
        const Written w = parse(rounded);
        const bool roundedInward = std::fabs(back) < std::fabs(value);
        const std::string next = neighbour(w, p, roundedInward);
        if (readBack<Real>(next) == value) {
            return next;
        }
    }
    return scientific(value, mostDigits);
}

}  // namespace

std::string scientific(double value, int significantDigits) {
    return printed("%.*e", significantDigits - 1, value);
}

std::string fixed(double value, int decimals) {
    return printed("%.*f", decimals, value);
}

std::string shortest(double value) {
    return shortestOf(value, 17);
}

std::string shortest(float value) {
    return shortestOf(value, 9);
}

float nearestSingle(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}

}  // namespace conv::digits
