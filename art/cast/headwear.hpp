#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// What one of the rank and file may wear to a party.
enum class Headwear { None, PartyHat, Bowler, Daisies, Bow, Nightcap };

/// Sits on the crown of the head at (0, 0), in `colour` where it has a colour of its own.
void drawHeadwear(Canvas& canvas, Headwear hat, Colour colour);

}  // namespace art
