#pragma once

#include "bake/cookbook.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// Two of the things that Pindrel carries, about 56 across and centred on (0, 0).
void drawToiletRoll(Canvas& c);
void drawManualCover(Canvas& c);

/// The fourteen icons of the inventory.
void addItemIcons(Cookbook& cookbook);

}  // namespace art
