#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// Pindrel the First, dressed as every party would wish, in his gilt frame. He fills this area to its corners.
constexpr Rect ancestorArea{360, 490};
void drawAncestor(Canvas& c);

}  // namespace art
