/*
 * Draws the canopy first and the boot second, so the boot covers any overlap.
 */
#include "cast/pindrel_places.hpp"

#include "cast/moon_boot.hpp"

namespace art::pindrel {

void drawDroppedParaboot(Canvas& canvas) {
    canvas.at({droppedCanopy}, [&] { drawFallenParachute(canvas); });
    canvas.at({droppedBoot}, [&] { drawParaboot(canvas); });
}

}  // namespace art::pindrel
