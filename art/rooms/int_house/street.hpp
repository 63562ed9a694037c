#pragma once

#include "kit/paint/canvas.hpp"
#include "rooms/moon/garden.hpp"

namespace art::street {

// Pindrel's street on Earth, asleep. It is composed for this screen, and runs on for 300 units to either side.

constexpr Rect screen{1024, 768};
/// Where `house::drawWithGarden` goes.
constexpr Placement plot{{432, 590}, 0, .5};
constexpr Point moonCentre{286, 252};
constexpr double moonRadius = 58;

/// All of it, with the house in its place.
void drawAsleep(Canvas& c);

// Its layers, from the back.

/// Stars and clouds over `area`, which may reach far above the screen, and the Moon.
void drawNight(Canvas& c, Rect area);
/// The town, the neighbours and the road.
void drawNeighbourhood(Canvas& c);
/// The hole where the plot was.
void drawEmptyPlot(Canvas& c);
/// The house as it looks by moonlight, in its own coordinates.
void drawMoonlitHouse(Canvas& c, house::Plot where);
/// What stands in front of the plot: the street lamp and the near hedges.
void drawKerbside(Canvas& c);

void drawFullMoon(Canvas& c, Point centre, double radius);
/// About 240 x 60, resting on (0, 0).
void drawCloud(Canvas& c);

}  // namespace art::street
