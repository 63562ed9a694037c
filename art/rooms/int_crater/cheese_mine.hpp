#pragma once

#include "kit/paint/canvas.hpp"

/// The squirrels' diggings at the foot of the crater, shut for the party.
namespace art::cheese_mine {

/// The boarded-up adit stands on (0, 0), and its rails run 420 to the right.
void draw(Canvas& c);

}  // namespace art::cheese_mine
