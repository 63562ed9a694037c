#pragma once

#include "kit/paint/canvas.hpp"

namespace art::forest {

/// What an astronaut left behind, in the room's coordinates: lander, tent, flag and supper.
void drawCamp(Canvas& c);
/// His privy, standing on (0, 0).
void drawPrivy(Canvas& c);

// The toilet paper, on a twig that runs through `rollArea` at half its height.

constexpr Rect rollArea{1384, 442, 51, 36};
constexpr Rect hangingPaperArea{1384, 442, 51, 192};
constexpr Rect tornPaperArea{1384, 442, 51, 58};
void drawRoll(Canvas& c);
void drawHangingPaper(Canvas& c);
void drawTornPaper(Canvas& c);

}  // namespace art::forest
