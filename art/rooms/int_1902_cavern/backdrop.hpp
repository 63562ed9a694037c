#pragma once

#include "kit/paint/canvas.hpp"

/// All that is behind the cavern's ledges, in the coordinates of the room.
namespace art::cavern {

constexpr Rect area{2648, 1536};

/// The painted cloth that shows through the cavern's mouth. It slides, so it is larger than the mouth.
constexpr Rect skyArea{453, 593, 1200, 512};
void drawSkyCloth(Canvas& c);
/// A scrap of the same, for the small window on the left.
constexpr Rect skyScrapArea{256, 256};
void drawSkyScrap(Canvas& c);

/// The vault, the far wall and the mushroom forest. The mouth and the window are left transparent.
void drawBackdrop(Canvas& c);

}  // namespace art::cavern
