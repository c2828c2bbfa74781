// Rules of the window library that hold whatever the back end.
#pragma once

#include <string_view>

namespace win::common {

// Control names are compared without regard to the case of ASCII letters.
bool sameName(std::string_view a, std::string_view b);

}  // namespace win::common
