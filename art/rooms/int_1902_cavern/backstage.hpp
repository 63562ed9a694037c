#pragma once

#include "kit/paint/canvas.hpp"

/// What the film's crew has left in the picture. Each stands on (0, 0).
namespace art::cavern {

/// Cranked by hand; 130 high.
void drawCamera(Canvas& c);
void drawDirectorsChair(Canvas& c);
void drawPaintPot(Canvas& c);
/// A cardboard shell, 280 wide, for a star to stand before.
void drawShellFlat(Canvas& c);
/// An extra, who is late.
void drawSnail(Canvas& c);
/// A belt of striped cloth that runs over a roller `height` above its cardboard foam.
void drawWaterfall(Canvas& c, double height);
/// Three bells that shine like street lamps.
void drawLampCaps(Canvas& c);

}  // namespace art::cavern
