// The run-time errors: those of the number conversions, of real arithmetic and of a value
// outside its range. A handler that meets one leaves at once; the window library shows its
// message in the default error box.
#pragma once

#include "base/Error.h"

namespace conv {

// A text that does not read as a number of the wanted kind.
class EConvertError : public base::Error {
public:
    using base::Error::Error;
};

// A real too large in magnitude for the place where it is stored.
class EOverflow : public base::Error {
public:
    EOverflow() : base::Error("Floating point overflow") {}
};

// A whole number outside the range its destination can hold.
class ERangeError : public base::Error {
public:
    ERangeError() : base::Error("Range check error") {}
};

}  // namespace conv
