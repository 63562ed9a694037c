#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

/// The study, from x 0 to 1300, without the dresser.
void paperStudy(Canvas& c);
void furnishStudy(Canvas& c);
/// Its lamps, and the plan that they light.
void drawStudyLamps(Canvas& c);

constexpr Rect passageShadowArea{274, 472, 100, 261};
/// Multiplied over whoever goes into the passage.
void drawPassageShadow(Canvas& c);

}  // namespace art::indoors
