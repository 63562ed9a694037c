#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// The treat box's prize: a brass disc, 100 across and centred on (0, 0), with an eyelet that reaches to y -68.
void drawDogTag(Canvas& c);

}  // namespace art
