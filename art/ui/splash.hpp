#pragma once

#include "bake/cookbook.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The first screen, 1024 x 768: Pindrel asleep in the Moon, and a squirrel fishing for him with an envelope.
void drawSplash(Canvas& c);

/// The splash and the application's icon.
void addSplash(Cookbook& cookbook);

}  // namespace art
