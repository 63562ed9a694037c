#pragma once

#include "kit/paint/canvas.hpp"

/// The party tree. It stands on (0, 0).
namespace art::oak_tree {

constexpr Rect bounds{-1280, -1440, 2480, 1460};

/// The tree as it grew.
void draw(Canvas& c);
/// Its lanterns, lights, bunting and windows, to be drawn over it.
void drawTrimmings(Canvas& c);
/// One leaf, 44 long, from (0, 0) to the right.
void drawLeaf(Canvas& c, Colour colour);

}  // namespace art::oak_tree
