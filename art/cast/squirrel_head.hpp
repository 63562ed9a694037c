#pragma once

#include "cast/squirrel_pose.hpp"
#include "kit/paint/canvas.hpp"

/// A squirrel's head and what is worn on it, with the neck on (0, 0).
namespace art::squirrel {

/// `headwear` is drawn between the ears.
void drawHead(Canvas& canvas, const SquirrelPose& pose, Colour fur, const Canvas::Steps& headwear);
void drawBackOfHead(Canvas& canvas, Colour fur);

Shape helmetGlass(double side);
void drawHelmet(Canvas& canvas, double side);
void drawMonocle(Canvas& canvas, const SquirrelPose& pose);
/// Stands on the middle of its brim, 36 high until it is `crushed` (up to 1).
void drawTopHat(Canvas& canvas, double crushed = 0);

}  // namespace art::squirrel
