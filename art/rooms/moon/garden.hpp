#pragma once

#include "kit/paint/canvas.hpp"

/// The plot of ground that goes wherever the house goes, in the same coordinates as the building.
namespace art::house {

/// Where the plot is, which decides how much of its soil shows.
enum class Plot {
    InTheStreet,  ///< Only the lawn.
    Aloft,        ///< The whole clod, with roots and drains, down to y 420.
    Landed,       ///< Sunk in the dust, which meets it at about y 170.
};

/// The lawn reaches this far to either side.
constexpr double lawnLeft = -440;
constexpr double lawnRight = 680;

/// The building on its lawn, with fence, steps and all.
void drawWithGarden(Canvas& c, Plot plot, double lamplight = 1);

/// The plot with nothing on it.
void drawLawn(Canvas& c, Plot plot);

/// The flight down from the sill; `first` to `last` of its six steps, the top one being 0.
void drawSteps(Canvas& c, int first = 0, int last = 5);

// These stand on (0, 0).

void drawPicket(Canvas& c);
void drawLetterBox(Canvas& c);
/// He has found himself a goldfish bowl to breathe in.
void drawGnome(Canvas& c, bool inBowl);

}  // namespace art::house
