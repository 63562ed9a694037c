#pragma once

#include "kit/paint/canvas.hpp"

/// The small things that Vizeruvorid carries, each drawn about its own middle.
namespace art {

/// 56 by 38, with its wax seal towards us.
void drawSealedEnvelope(Canvas& canvas);

/// Upright: 26 wide, and 58 from its foot to the bulb on its aerial.
void drawRemote(Canvas& canvas, bool lit = false);

/// The size at which it fits a squirrel's paw.
constexpr double remoteScale = .85;

/// The squirrels' crest, 20 high.
void drawAcornCrest(Canvas& canvas, Colour colour);

}  // namespace art
