#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

/// The hall and the front door, from x 3600 to the end of the house.
void paperHall(Canvas& c);
void furnishHall(Canvas& c);
void drawHallLamps(Canvas& c);

/// The door stands ajar, and Pindrel goes out behind it.
constexpr Rect doorArea{4654, 222, 292, 524};
void drawDoor(Canvas& c);

}  // namespace art::indoors
