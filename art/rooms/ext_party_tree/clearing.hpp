#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// The land before the oak. Its middle is left open for capsules to park in, and the party is laid out along the back.
void drawClearing(Canvas& c);
/// Leaves, confetti and stones in front of the oak's roots.
void drawLitter(Canvas& c);

}  // namespace art
