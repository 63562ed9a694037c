#pragma once

#include "kit/paint/canvas.hpp"

namespace art::credits {

/// The slides on which the characters take their bows.

void drawHeroSlide(Canvas& c);
void drawVillainSlide(Canvas& c);
void drawCratSlide(Canvas& c);
void drawSquirrelsSlide(Canvas& c);
void drawFarewellSlide(Canvas& c);

}  // namespace art::credits
