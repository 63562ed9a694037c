#pragma once

#include <vector>

#include "kit/paint/geometry.hpp"

namespace art {

/// Moves whole-sized rectangles to places inside `width` x `height`, with a gap between them so that no drawing bleeds
/// into its neighbour. Says whether they all fitted.
[[nodiscard]] bool packRects(std::vector<Rect>& rects, int width, int height);

}  // namespace art
