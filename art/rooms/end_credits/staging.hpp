#pragma once

#include <string>

#include "cast/pindrel_pose.hpp"
#include "kit/paint/canvas.hpp"

namespace art::credits {

/// What the credit slides share. A wide screen shrinks the slides but not the theatre behind them, so each slide
/// brings its own ground, and is drawn about the middle of that.

/// The slide's picture, in those coordinates.
constexpr Rect slideArea{-512, -540, 1024, 768};

enum class Ground { Moon, Lawn };

/// A floating piece of ground, 816 across.
void drawIsland(Canvas& c, Ground ground = Ground::Moon);
/// A paper sun for the star of the slide to stand against.
void drawSunburst(Canvas& c, Colour colour);
/// With his shadow.
void drawHero(Canvas& c, const Placement& place, const PindrelPose& pose);
void drawTitle(Canvas& c, const std::string& words);
/// One or two lines beneath the island.
void drawBilling(Canvas& c, const std::string& words);

}  // namespace art::credits
