// The two steps of the conversions that need the whole precision of the arithmetic: a binary
// real's exact decimal digits, and the single nearest to a decimal number. The conversions'
// own; each build takes one of two implementations. The desktop's (Digits.cpp) takes fmt and
// fast_float, which know no locale: the C library's printf and strtof follow the one a toolkit
// sets. The page's (DigitsLibc.cpp) takes its C library, musl, exact in both directions and with
// no locale but C's, which the page carries anyway: the code it carries is a sixth smaller
// without the other two.
#pragma once

#include <string>

namespace conv::digits {

// As printf's %.*e writes it, rounded to this many significant digits: "-1.25e+02".
std::string scientific(double value, int significantDigits);

// As printf's %.*f writes it, rounded to this many decimals: "-125.000".
std::string fixed(double value, int decimals);

// The fewest significant digits that read back as exactly this value, the nearest to it among
// those, scientific or plain ("1.25e+02", "0.001"); "inf", "-inf", "nan" or "-nan" for the
// others.
std::string shortest(double value);
std::string shortest(float value);

// The single nearest to a decimal number written "-0.DIGITSeORDER"; infinite beyond single
// range.
float nearestSingle(const std::string& text);

}  // namespace conv::digits
