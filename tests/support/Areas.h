// Rectangles on the screen and in a window, as the tests that check where windows and controls
// stand compare them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "window/Window.h"

namespace areas {

inline bool inside(const win::Rect& r, const win::Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
           r.top + r.height <= area.top + area.height;
}

inline bool overlaps(const win::Rect& a, const win::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Where the control stands in its form's area, and how large it is.
inline win::Rect of(const win::Control& control) {
    return {control.position().left, control.position().top, control.size().width,
            control.size().height};
}

// Every control of the form inside the area, none over another.
inline void expectApartAndInside(const win::Form& form, const win::Rect& area,
                                 const std::string& areaName) {
    std::vector<std::pair<std::string, win::Rect>> placed;
    for (const auto& control : form.controls()) {
        const win::Rect r = of(*control);
        EXPECT_TRUE(inside(r, area)) << control->name() << " outside " << areaName;
        for (const auto& [name, other] : placed) {
            EXPECT_FALSE(overlaps(r, other)) << control->name() << " over " << name;
        }
        placed.emplace_back(control->name(), r);
    }
}

}  // namespace areas
