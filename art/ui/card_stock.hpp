#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// What the cards that turn over have in common.
namespace card {

constexpr Rect area{800, 600};

/// Cream paper in a stitched mount.
void drawStock(Canvas& c, Colour mount);
/// A title on a swallow-tailed ribbon.
void drawRibbon(Canvas& c, const std::string& words, Point centre, double width, Colour colour);
/// The lower right corner, turned up to show that there is another side.
void drawTurnedCorner(Canvas& c, Colour otherSide);

}  // namespace card

}  // namespace art
