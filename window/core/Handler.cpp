/*
 * Turns whatever a handler throws into a message; a normal return gives none.
 */
#include "window/core/Handler.h"

#include <exception>

#include "base/Error.h"

namespace win::rules {

std::optional<std::string> run(const std::function<void()>& handler) {
    try {
        // An empty handler throws std::bad_function_call, caught below as a std::exception.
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

}  // namespace win::rules
