#pragma once

#include "kit/paint/canvas.hpp"

namespace art::pass {

/// The rose canyon, its floor, and the stone arch that the crat fills.
void drawCanyon(Canvas& c);
/// The dark rocks at the bottom corners.
void drawNearRocks(Canvas& c);

}  // namespace art::pass
