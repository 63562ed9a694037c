#pragma once

#include "cast/pindrel_pose.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The big round eye that dog and squirrels share, at most 12 by 14 in radius.
struct Eye {
    Point centre;
    double rx;
    double ry;
    Colour fur;
    double inward;  ///< Which way the other eye lies.
};

/// These draw about the eye's own centre.
void drawEye(Canvas& canvas, const Eye& eye, const Expression& face);
void drawBrow(Canvas& canvas, const Eye& eye, const Expression& face);

}  // namespace art
