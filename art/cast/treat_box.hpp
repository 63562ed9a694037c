#pragma once

#include "kit/paint/canvas.hpp"

namespace art {

/// The carton of biscuits in the dog cave, drawn at the size of its close-up.
constexpr Rect treatBoxArea{232, 34, 560, 700};
/// `flap` is how far its front flap has been pulled down, in degrees from 0 to 180.
void drawTreatBox(Canvas& c, double flap = 0);
/// A biscuit, centred on (0, 0).
void drawTreat(Canvas& c, double length, Colour colour);

}  // namespace art
