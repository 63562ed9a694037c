#pragma once

#include "kit/paint/canvas.hpp"

/// The mushrooms that can be climbed or pulled. They alone are black with white spots, and have a white edge.
namespace art::cavern {

/// A stool that stands on (0, 0), 220 wide. Whoever is on it has his feet at y -100.
void drawStepMushroom(Canvas& c);

/// The big one works like an umbrella.
struct Umbrella {
    double reach = 84;  ///< From the stalk to the hem.
    double drop = 290;  ///< From the tip to the hem.
    double tip = -490;
    double belly = 1;  ///< 1 bulges, and 0 is a straight cone.
    double sway = 0;
};
Umbrella mix(const Umbrella& from, const Umbrella& to, double amount);
constexpr Umbrella openUmbrella{.reach = 178, .drop = 104, .tip = -450};

/// Stands on (0, 0).
void drawBigMushroom(Canvas& c, const Umbrella& umbrella = {});

/// A cloud 380 by 80, about (0, 0).
void drawSpores(Canvas& c, int seed);

}  // namespace art::cavern
