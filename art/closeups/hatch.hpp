#pragma once

#include <string_view>

#include "bake/cookbook.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The wheel of the hatch under the crater, 740 across, about (0, 0). Its dials are empty.
void drawHatchWheel(Canvas& c);
/// Its seven dials by themselves, 400 across, about (0, 0), showing `word`.
void drawHatchDials(Canvas& c, std::string_view word);
/// The lamp above the dials.
void drawHatchLamp(Canvas& c, Colour colour, bool lit);

void addHatch(Cookbook& cookbook);

}  // namespace art
