#pragma once

#include "kit/paint/canvas.hpp"

/// The squirrels' back door: a steel tube in the crater's wall, seen from the side.
namespace art::crater_hatch {

constexpr Rect closedArea{848, 1193, 67, 239};
constexpr Rect openArea{726, 1075, 189, 359};

/// The tube with nothing over its mouth, and its lamp and signs.
void drawTube(Canvas& c);
void drawClosed(Canvas& c);
/// The lid swung up, and the little light that falls out.
void drawOpen(Canvas& c);
/// Where whoever walks in is still seen.
Shape approach();

}  // namespace art::crater_hatch
