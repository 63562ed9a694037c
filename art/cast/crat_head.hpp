#pragma once

#include "cast/crat_pose.hpp"
#include "kit/paint/canvas.hpp"

namespace art::crat {

constexpr Colour fur = 0x6f70a8;
constexpr Colour stripe = 0x45427a;
constexpr Colour bib = 0xe4dcec;
constexpr Colour skin = 0xf0a5a0;

/// Draws about the middle of the skull.
void drawHead(Canvas& canvas, const CratPose& pose);

}  // namespace art::crat
