#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// A waxed handlebar, 62 x 22, centred on (0, 0).
void drawMustache(Canvas& canvas);

/// A chewed wad, about 52 x 35, centred on (0, 0).
void drawGumWad(Canvas& canvas);

/// The mustache stuck on its wad, which is how it stays on a dog.
void drawGumstache(Canvas& canvas);

/// White silk with red spots, 48 x 30, centred on (0, 0).
void drawBowTie(Canvas& canvas);

}  // namespace art
