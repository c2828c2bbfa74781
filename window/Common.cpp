/*
 * Looks controls up by name, converts memo text to lines and back, turns a handler's exceptions
 * into text, and punctuates error messages. The functions keep no state of their own: lookups
 * return pointers or references into the caller's list, so these last only as long as its
 * controls.
 */
#include "Common.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Window.h"
#include "base/Error.h"

namespace win {

namespace common {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    // The four-iterator form also compares lengths, so a prefix never matches.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

Control* find(const Controls& controls, std::string_view name) {
    for (const auto& control : controls) {
        if (sameName(control->name(), name)) {
            return control.get();
        }
    }
    return nullptr;
}

// Form::field casts the result to the kind's class, so a control with the right name but another
// kind must be passed over.
Control& require(const Controls& controls, std::string_view name, ControlKind kind,
                 const std::string& formName) {
    for (const auto& control : controls) {
        if (control->name() == name && control->kind() == kind) {
            return *control;
        }
    }
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "form %s has no control %.*s of the expected kind\n", formName.c_str(),
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a break, find gives npos and the minimum takes the rest: "a\n\nb" yields "a", ""
        // and "b".
        const auto end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        // An unended last line has no break to skip, and removing more than the size is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view lineBreak) {
    std::string all;
    for (const std::string& line : lines) {
        all.append(line).append(lineBreak);
    }
    return all;
}

// An empty handler throws std::bad_function_call, so it too comes back as a message.
std::optional<std::string> run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const base::Error& failure) {
        return failure.message();
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "Unknown error";
    }
    return std::nullopt;
}

}  // namespace common

std::string errorBoxText(std::string_view message) {
    // "Unknown error" gains a period; a final "!" or ")" has a lower code and stays as it is, as
    // does an empty message.
    std::string text(message);
    // Bytes of a multi-byte character are all above the period, as its code is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

}  // namespace win
