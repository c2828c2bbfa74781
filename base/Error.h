// The error a handler raises to be shown to the user: its message is a whole text, NUL
// characters and all, which what() alone cannot carry.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace base {

class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

}  // namespace base
