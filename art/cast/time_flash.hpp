#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// The burst of light that goes with a jump through time: 594 across, about (0, 0).
void drawTimeFlash(Canvas& canvas);

}  // namespace art
