#pragma once

#include "bake/tray.hpp"
#include "kit/paint/canvas.hpp"

/// The capsule whose parachute is caught on a bough, in the forest's coordinates.
namespace art::forest {

constexpr Colour nearBark = 0x1f4658;
/// The middle of the meteor's flat top, where the hero stands to reach the capsule, and half the ring round it.
constexpr Point meteorTop{662, 647};
constexpr double meteorTopReach = 62;

/// The three sheets of it being tugged and falling.
void bakeTreeCapsule(Tray& tray);
void drawCaughtCapsule(Canvas& c);

// How the fall leaves things.

constexpr Rect fallenCapsuleArea{130, 617, 157, 108};
constexpr Rect fallenCanopyArea{346, 701, 200, 32};
void drawFallenCapsule(Canvas& c);
void drawFallenCanopy(Canvas& c);
void drawEmptyBough(Canvas& c);

}  // namespace art::forest
