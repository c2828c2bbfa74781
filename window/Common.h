// Rules of the window library that hold whatever the back end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/Window.h"

namespace win::common {

using Controls = std::vector<std::unique_ptr<Control>>;

// The first control of that name in creation order, names compared without regard to the case
// of ASCII letters; or nullptr.
Control* find(const Controls& controls, std::string_view name);
// The control of that exact name and kind; a layout without it is a programming error and
// aborts.
Control& require(const Controls& controls, std::string_view name, ControlKind kind,
                 const std::string& formName);

// A memo's lines: its text split at line breaks, a final break ending the last line.
std::vector<std::string> splitLines(std::string_view text);
// The lines again, each followed by the line break.
std::string joinLines(const std::vector<std::string>& lines, std::string_view lineBreak);

// Runs a handler; the message of the error it raised, if it raised one.
std::optional<std::string> run(const std::function<void()>& handler);

}  // namespace win::common
