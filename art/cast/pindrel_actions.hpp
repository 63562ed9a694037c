#pragma once

#include "cast/pindrel_pose.hpp"

/// What Pindrel does on his own four feet. Each action gives his pose for a `drawing`, counted from 1 at fifteen a
/// second, and starts from where he stands on (0, 0).
namespace art::pindrel {

/// How far one hop up a step carries him.
constexpr Point stepUp{133, -91};
constexpr Point stepDown{133, 91};

PindrelPose withLids(PindrelPose pose, double lids);
PindrelPose shifted(PindrelPose pose, Point by);

/// 12 drawings each; he is at full reach in the 8th. Reaching up leaves his collar where it is.
PindrelPose reachingDown(double drawing);
PindrelPose reachingUp(double drawing);
/// 24 drawings, in which he sits down and looks about without moving his muzzle or his collar.
PindrelPose waiting(double drawing);
/// 8 drawings each.
PindrelPose climbingUp(double drawing);
PindrelPose climbingDown(double drawing);
/// 5 drawings in which he turns round towards you; the 5th is his standing pose facing left.
PindrelPose turning(double drawing);

/// 15 drawings: a bow and a yawn, at its widest in the 8th.
PindrelPose stretching(double drawing);
/// 8 drawings: from peering at the floor, he finds that he has an audience.
PindrelPose discovered(double drawing);
/// 5 drawings: two of falling, and three of landing.
PindrelPose falling(double drawing);
/// 19 drawings: a wet dog's shake, from the 4th to the 13th.
PindrelPose shaking(double drawing);

}  // namespace art::pindrel
