#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

/// What the windows look out on. One picture serves them all, and each sees its own part: the hall and the door the
/// Moon's ground at the left; the bedroom bare stars, or, when the picture is raised by 140, the street on Earth.
constexpr Rect viewArea{904, 768};
void drawView(Canvas& c);

/// Where the game puts the picture behind each opening.
constexpr Point bedroomView{2338, 0};
constexpr Point hallView{3872, -93};
constexpr Point doorView{4502, 100};

/// The Moon's hills and ground alone, as the picture has them at its left, with no sky.
void drawMoonGround(Canvas& c);

}  // namespace art::indoors
