#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

/// What the windows look out on. One picture serves them all, and each sees its own part: the hall and the door the
/// Moon's ground at the left; the bedroom bare stars, or, when the picture is raised by 140, the street on Earth.
constexpr Rect viewArea{904, 768};
void drawView(Canvas& c);

}  // namespace art::indoors
