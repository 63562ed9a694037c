#pragma once

#include "cast/crat_pose.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The bouncer of the pass, with his shadow.
void drawCrat(Canvas& canvas, const CratPose& pose = {});

}  // namespace art
