#pragma once

#include "kit/paint/canvas.hpp"

/// The valley where the house comes down, and where its crater is later. The ground is at the bottom of `view`.
namespace art::homestead {

constexpr Rect view{1500, 768};
/// The sky goes up for another screenful.
constexpr Rect skyArea{0, -768, 1500, 1536};
/// Where the house has its own (0, 0).
constexpr Point sill{487, 489};
/// Where the Zizi Rode stands in its gum.
constexpr Point stuckBoot{1308, 731};

/// Everything in the sky but the Earth.
void drawHeavens(Canvas& c);
void drawSky(Canvas& c);
/// The skyline and the bare plain.
void drawValley(Canvas& c);
/// The dark rocks along the bottom edge.
void drawNearRocks(Canvas& c);
/// Points to the forest and to the party; stands on (0, 0).
void drawSignpost(Canvas& c);

}  // namespace art::homestead
