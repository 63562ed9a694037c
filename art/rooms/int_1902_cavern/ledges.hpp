#pragma once

#include "kit/paint/canvas.hpp"

namespace art::cavern {

/// Where feet are on the level parts of the three floors.
constexpr double topLedgeY = 1144;
constexpr double middleLedgeY = 1326;
constexpr double groundY = 1508;

/// The three floors, with the road and all that grows or stands on them.
void drawLedges(Canvas& c);

/// What is in front of the cast, each within its area.
constexpr Rect valanceArea{600, 0, 1024, 349};
constexpr Rect leftClumpArea{42, 1195, 539, 323};
constexpr Rect middleClumpArea{1389, 1349, 195, 187};
constexpr Rect rightClumpArea{1635, 1304, 245, 232};
constexpr Rect wingArea{1624, 578, 1024, 958};
void drawValance(Canvas& c);
void drawLeftClump(Canvas& c);
void drawMiddleClump(Canvas& c);
void drawRightClump(Canvas& c);
void drawWing(Canvas& c);

}  // namespace art::cavern
