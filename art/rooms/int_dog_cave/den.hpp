#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

// The dog cave: a gentleman's den, dug by the gentleman.

constexpr Rect denArea{1024, 768};
constexpr Point denBulb{136, 206};
constexpr Rect denMirror{805, 492, 130, 160};
constexpr Rect denTreatBox{502, 462, 80, 100};

/// By the light of its bulb, with a hole for the mirror's glass.
void drawDen(Canvas& c);
/// The lamplight that comes down the tunnel from the house, whether the bulb is on or not.
void drawWayOut(Canvas& c);

}  // namespace art::indoors
