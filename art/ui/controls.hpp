#pragma once

#include "bake/cookbook.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The cog that opens the settings, 40 across, about (0, 0).
void drawCog(Canvas& c);

/// The close icons and all the pictures of the settings panel, for both shapes of screen.
void addControls(Cookbook& cookbook);

}  // namespace art
