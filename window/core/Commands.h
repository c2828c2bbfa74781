// Which shortcut a pressed key is.
#pragma once

#include "window/Window.h"

namespace win::rules {

// Whether a pressed key is the shortcut's: the same key and Ctrl; Shift too, except for the
// zoom keys, which some keyboards reach only with Shift.
bool matches(Shortcut shortcut, Shortcut pressed);

}  // namespace win::rules
