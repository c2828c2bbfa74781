// The run-time errors: those of the number conversions, of real arithmetic and of a value
// outside its range. A handler that meets one leaves at once; the window library shows
// what() in the default error box.
#pragma once

#include <stdexcept>
#include <string>

namespace conv {

// A text that does not read as a number of the wanted kind.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A real too large in magnitude for the place where it is stored.
class EOverflow : public std::runtime_error {
  public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

// A whole number outside the range its destination can hold.
class ERangeError : public std::runtime_error {
  public:
    ERangeError() : std::runtime_error("Range check error") {}
};

}  // namespace conv
