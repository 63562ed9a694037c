#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

struct CapsulePose {
    double legs = 1;       ///< 0 is folded away.
    double squat = 0;      ///< How far it sinks on its legs, in units.
    double sway = 0;       ///< Degrees.
    double lid = 0;        ///< Degrees open, about its hinge on the left.
    double parachute = 0;  ///< 1 is all the way out.
    double slump = 0;      ///< 1 has let all its air go.
    bool crewed = false;   ///< A squirrel looks out of the porthole.
};

/// The squirrels' acorn of a spacecraft. It stands on (0, 0), 140 wide and 185 high, or 365 with its parachute.
/// `inside` is drawn, in the same coordinates, behind the hull and in front of the open lid.
void drawCapsule(Canvas& canvas, const CapsulePose& pose = {}, const Canvas::Steps& inside = {});

/// The height of the hull's rim, out of which the pilot climbs.
constexpr double capsuleRim = -122;

}  // namespace art
