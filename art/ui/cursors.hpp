#pragma once

#include "bake/cookbook.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The paws that stand in for the mouse pointer. Each points with its middle, (0, 0).
void drawWalkCursor(Canvas& c);
void drawHoverCursor(Canvas& c);
/// With an arrowhead at `first` degrees, and at every `step` from there.
void drawDragCursor(Canvas& c, int first = 0, int step = 90);

void addCursors(Cookbook& cookbook);

}  // namespace art
