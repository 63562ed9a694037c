#pragma once

#include "kit/paint/canvas.hpp"

/// The brass lift in the foot of the oak, in the clearing's coordinates.
namespace art::lift {

constexpr Rect doorsArea{1719, 531, 143, 207};
constexpr Rect openPanelArea{1675, 615, 30, 54};
constexpr Rect giftArea{1755, 670, 70, 55};
constexpr Rect openGiftArea{1755, 670, 87, 55};

/// The opening through which doors and passengers are seen.
Shape doorway();

/// The open car, its frame and dial, and the closed call panel.
void drawEntrance(Canvas& c);
/// `open` runs from 0 to 1.
void drawDoors(Canvas& c, double open);
void drawOpenPanel(Canvas& c);
void drawGift(Canvas& c);
void drawOpenGift(Canvas& c);

}  // namespace art::lift
