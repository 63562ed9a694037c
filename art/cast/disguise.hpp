#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// A waxed handlebar, 62 x 22, centred on (0, 0).
void drawMustache(Canvas& canvas);

/// White silk with red spots, 48 x 30, centred on (0, 0).
void drawBowTie(Canvas& canvas);

}  // namespace art
