#pragma once

#include "cast/headwear.hpp"
#include "cast/squirrel_pose.hpp"
#include "kit/paint/canvas.hpp"
#include "kit/paint/palette.hpp"

namespace art {

/// What tells one of the rank and file from another.
struct SquirrelLook {
    Colour fur = 0xeb9f4c;
    Colour suit = palette::jade;
    bool helmet = true;
    Headwear hat = Headwear::None;
    Colour hatColour = palette::red;
};

/// The chief of the squirrels. `held` is drawn, in the coordinates of the pose, just under his near arm. For 1902, draw
/// him inside `Canvas::greyed`.
void drawVizeruvorid(Canvas& canvas, const SquirrelPose& pose = squirrel::pompous(), const Canvas::Steps& held = {});

/// Beside Vizeruvorid, draw him at `squirrelScale`.
void drawSquirrel(Canvas& canvas, const SquirrelPose& pose = {}, const SquirrelLook& look = {},
                  const Canvas::Steps& held = {});
constexpr double squirrelScale = .8;

/// One of an audience, seated on (0, 0), with his head tilted and his tail swung by so many degrees.
void drawSquirrelFromBehind(Canvas& canvas, const SquirrelLook& look = {.helmet = false}, double tilt = 0,
                            double tail = 0);

/// The shade on the ground at y 0 under either of them. It fades as he rises.
void drawSquirrelShadow(Canvas& canvas, const SquirrelPose& pose = {});

}  // namespace art
