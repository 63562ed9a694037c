#pragma once

#include "kit/paint/canvas.hpp"

namespace art::manual {

/// The lessons that get a reader from the Moon's surface into the party. Each is a left page and a right one.

void drawMakingTheParaboot(Canvas& c);
void drawFloatingDown(Canvas& c);

void drawThePassword(Canvas& c);
void drawTurningTheWheel(Canvas& c);

}  // namespace art::manual
