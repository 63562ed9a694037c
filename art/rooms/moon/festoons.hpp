#pragma once

#include "kit/paint/canvas.hpp"

/// The squirrels' decorations, which begin far from their party and thicken towards it.
namespace art {

void drawBunting(Canvas& c, const Shape& string, double size = 1);
void drawFairyLights(Canvas& c, const Shape& string, double size = 1);
/// A glowing paper acorn, on `drop` units of string below `hook`.
void drawLantern(Canvas& c, Point hook, double drop, double size = 1);
/// About 30 x 40, centred on (0, 0).
void drawAcorn(Canvas& c, Colour nut, Colour cup);
/// The party tree as it looks from miles away, 150 high on (0, 0).
void drawDistantParty(Canvas& c);

}  // namespace art
