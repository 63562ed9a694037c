#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// The hero on the floor of a ground-level room, to judge its proof by.
void drawHeroForScale(Canvas& c, double x, double feet = 740);

}  // namespace art
