/*
 * Stateless helpers that compare, split, join and finish texts byte by byte. Lowering beyond ASCII
 * is left to the function the caller hands to title.
 */
#include "window/core/Text.h"

#include "window/Window.h"

namespace win::rules {

bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    // Passing both ends makes names of different lengths unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a break left, find gives npos, and the minimum takes the whole rest as the last
        // line. "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a".
        const auto end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all.append(line).append("\n");
    }
    return all;
}

std::string title(std::string_view programPath,
                  const std::function<std::string(std::string_view)>& toLower) {
    const auto slash = programPath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
    // The cut is at the first period, so "/bin/APP.1.exe" leaves "APP", which ends as "App"; a
    // name that starts with a period leaves nothing.
    name = name.substr(0, name.find('.'));
    if (name.empty()) {
        return {};
    }
    // The first character whole, however many bytes it takes in UTF-8.
    std::size_t first = 1;
    // Continuation bytes have 10 as their top bits; splitting before one would hand toLower a
    // broken character.
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) {
        ++first;
    }
    return std::string(name.substr(0, first)) + toLower(name.substr(first));
}

bool fitsOneLine(std::string_view text, int width, int screenWidth) {
    return text.find('\n') == std::string_view::npos && width <= screenWidth / 2;
}

}  // namespace win::rules

namespace win {

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // Bytes of a multi-byte character are all above the period, as its code is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        // A text ending in a period, "!" or a space stays as it is, their codes not being above
        // the period's.
        text += '.';
    }
    return text;
}

}  // namespace win
