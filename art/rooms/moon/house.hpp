#pragma once

#include "kit/paint/canvas.hpp"

/// Pindrel's house from the front. (0, 0) is the middle of the door's sill.
namespace art::house {

/// The walls stand on y 0 within this, from the weather vane down.
constexpr Rect bounds{-420, -745, 1000, 745};
/// The iron eyes at the eaves and the ridge by which it is hauled.
constexpr Point towEyes[] = {{-372, -392}, {0, -668}, {372, -392}};

/// The building alone. `lamplight` runs from 0, asleep, to 1.
void drawBuilding(Canvas& c, double lamplight = 1);

// Parts, for when they come apart. Each is drawn about (0, 0) unless it says otherwise.

/// 190 x 410, standing on (0, 0).
void drawDoor(Canvas& c, double lamplight = 1);
/// 120 x 170.
void drawWindow(Canvas& c, double lamplight);
void drawAtticWindow(Canvas& c, double lamplight);
/// 200 high, standing on (0, 0).
void drawChimney(Canvas& c);
/// A dog after a squirrel, standing on (0, 0).
void drawWeatherVane(Canvas& c);
void drawRoofTile(Canvas& c, Colour colour);
/// A clapboard with splintered ends.
void drawPlank(Canvas& c, double length);

}  // namespace art::house
