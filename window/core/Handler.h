// A handler run so that nothing it raises escapes to the message loop.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace win::rules {

// Runs a handler; the message of the error it raised, if it raised one.
std::optional<std::string> run(const std::function<void()>& handler);

}  // namespace win::rules
