#pragma once

#include "cast/pindrel_pose.hpp"
#include "kit/paint/canvas.hpp"

/// Pindrel and his bed. The poses are placed in the house's coordinates, and `drawing` counts from 1.
namespace art::pindrel {

/// 33 drawings: he hops in, turns round as dogs must, yawns and drops off.
PindrelPose goingToBed(double drawing);
PindrelPose inBed(double breath);
/// 36 drawings: he stirs (held on the 4th), stares (held on the 12th), gets up and walks to the foot of the bed.
PindrelPose wakingUp(double drawing);

/// Three letters that rise from his nose as `breath` goes from 0 to 1.
void drawSnore(Canvas& canvas, const PindrelPose& pose, double breath);

}  // namespace art::pindrel
