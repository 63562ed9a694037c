#pragma once

#include "kit/paint/canvas.hpp"

/// The road that comes out of a tunnel and down to the top ledge: a grass verge, a cobbled lane and a planked one.
namespace art::cavern {

void drawRoad(Canvas& c);
/// What names the lanes, on the edge of the ledge.
void drawLaneCards(Canvas& c);
Shape tunnelMouth();

}  // namespace art::cavern
