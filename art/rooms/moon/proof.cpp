/*
 * Moves the origin to the feet and draws the shadow before the figure.
 */
#include "rooms/moon/proof.hpp"

#include "cast/pindrel.hpp"

namespace art {

void drawHeroForScale(Canvas& c, double x, double feet) {
    c.at({.at = {x, feet}}, [&] {
        drawPindrelShadow(c);
        drawPindrel(c);
    });
}

}  // namespace art
