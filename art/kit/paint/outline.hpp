#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// Draws a group on a backing cut `width` larger all round, so that it reads on any ground.
void outlined(Canvas& canvas, Colour backing, double width, const Canvas::Steps& draw);

/// Points right, with the middle of its tail on (0, 0).
Shape arrow(double length, double shaft, double head);

}  // namespace art
