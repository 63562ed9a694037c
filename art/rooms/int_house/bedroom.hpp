#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

/// The bedroom, from x 2545 to 3600. The game's title is printed on the bare wall under its lamp.
void paperBedroom(Canvas& c);
void furnishBedroom(Canvas& c);
void drawBedroomLamps(Canvas& c);

}  // namespace art::indoors
