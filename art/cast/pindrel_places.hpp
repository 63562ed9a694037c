#pragma once

#include "kit/paint/canvas.hpp"

/// Where scenery has to meet Pindrel's animations, in the coordinates of its room.
namespace art::pindrel {

/// His bed in the house: a low, wide cushion or basket, whose front stands on the floor at the bottom of this
/// rectangle and whose back may rise to its top. He is drawn over all of it, so it has no high front or ends.
constexpr Rect bed{2672, 630, 304, 118};
/// The part of the bed that he stands and lies on. His paws are at its middle height, all along it.
constexpr Rect mattress{2692, 692, 264, 32};

/// The picture of the paraboot left on the crater's floor, which takes over from the last drawing of his landing.
constexpr Rect droppedParaboot{402, 1303, 233, 125};
void drawDroppedParaboot(Canvas& canvas);

/// Where that boot stands, and its canopy lies.
constexpr Point droppedBoot{586, 1425};
constexpr Point droppedCanopy{486, 1424};

}  // namespace art::pindrel
