#pragma once

#include "kit/paint/canvas.hpp"

/// The crater from its rim to its floor, cut open like a cake.
namespace art::crater_shaft {

constexpr Rect area{1024, 1536};

/// Leaves the sky transparent.
void draw(Canvas& c);

}  // namespace art::crater_shaft
