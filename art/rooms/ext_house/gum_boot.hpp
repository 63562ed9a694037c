#pragma once

#include "bake/tray.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The Zizi Rode at rest in its gum, where it stands in the valley.
void drawStuckBoot(Canvas& c);

/// The sheet of the boot being pulled free, and the two pickups that take over from its last drawing.
void bakeGumBoot(Tray& tray);

}  // namespace art
