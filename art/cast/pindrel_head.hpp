#pragma once

#include "cast/pindrel_pose.hpp"
#include "kit/paint/canvas.hpp"

/// Pindrel's head, in its own coordinates: it turns on (0, 0), and the tip of the nose is at (79, -33).
namespace art::pindrel {

constexpr Placement mustacheOnHead{{56, -14}, -4, 1};

/// With both ears, but no disguise.
void drawHead(Canvas& canvas, const PindrelPose& pose);
/// All that shows of him in the dark.
void drawEyesInTheDark(Canvas& canvas, const Expression& face);
/// What the head hides, leaving out the ears.
Shape headOutline(const Expression& face);

}  // namespace art::pindrel
