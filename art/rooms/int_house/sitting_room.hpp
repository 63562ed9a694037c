#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

/// The sitting room, from x 1300 to 2545.
void paperSittingRoom(Canvas& c);
void furnishSittingRoom(Canvas& c);
void drawSittingRoomLamps(Canvas& c);

}  // namespace art::indoors
