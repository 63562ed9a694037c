#pragma once

#include "kit/paint/geometry.hpp"

namespace art {

/// Measured from the crat's hips, and carried along when he leans.
struct CratArm {
    Point elbow;
    Point paw;
};

/// How the giant crat, half cat and half rat, holds himself. Left alone he sits on (0, 0) with his arms folded and
/// faces left, from x -210 to 300 with his tail, and 455 high.
struct CratPose {
    Point hips{10, -92};
    double lean = 0;    ///< Towards the left.
    double breath = 0;  ///< 1 swells his chest.
    double squash = 0;  ///< 1 spreads his trunk under his weight, -1 draws it up tall.

    Point crane;         ///< Moves the head from its place on his shoulders.
    double tilt = 0;     ///< Of the head, clockwise.
    double look = -.55;  ///< Where his nose points: -1 is left, 0 at us, 1 right.
    double lids = .52;   ///< 1 is shut.
    Point gaze{-.7, .5};
    double brow = 0;  ///< Raises the near brow and its lid, and lowers the other.
    double smile = -.5;
    double sniff = 0;  ///< Wrinkles his nose up.
    double ears = 0;   ///< Swung clockwise, with the whiskers.

    CratArm nearArm{{112, -60}, {-92, -84}};
    CratArm farArm{{-156, -66}, {40, -60}};
    Point nearFoot{40, 0};  ///< The heels.
    Point farFoot{-112, -5};
    double tail = 0;  ///< Curls its tip, in degrees.
};

CratArm mix(const CratArm& from, const CratArm& to, double amount);
CratPose mix(const CratPose& from, const CratPose& to, double amount);

}  // namespace art
