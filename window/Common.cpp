#include "Common.h"

#include <algorithm>

#include "Window.h"

namespace win {

namespace common {

bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace common

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // Bytes of a multi-byte character are all above the period, as its code is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

}  // namespace win
