#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// What came down behind the crater, and what has not come down yet.
void drawFarWreckage(Canvas& c);
/// What lies on the rim and in front of it.
void drawNearWreckage(Canvas& c);

}  // namespace art
