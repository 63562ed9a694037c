#pragma once

#include "kit/paint/canvas.hpp"

namespace art::credits {

/// The slides that name the libraries, the fonts and the instrument samples. Keep them in step with
/// scripts/packages.txt and scripts/setup.

void drawMachinerySlide(Canvas& c);
void drawPicturesSlide(Canvas& c);
void drawMusicSlide(Canvas& c);

}  // namespace art::credits
