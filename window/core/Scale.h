// Lengths, fonts and drawings at a scale in ten-thousandths: a zoom in percent times a device
// scale in percent.
#pragma once

#include "window/Window.h"

namespace win::rules {

// A length at a scale in ten-thousandths (10,000 is the designed size: a zoom in percent times
// a device scale in percent), rounded to the nearest pixel.
int scaled(int length, int scale);
// A font's height at a scale, rounded down: its text stays inside its control's scaled size.
int scaledFont(int pixels, int scale);

// A drawing at a scale: every place, length and text size, not rounded, so that it stays sharp.
Drawing scaled(const Drawing& drawing, int scale);

}  // namespace win::rules
