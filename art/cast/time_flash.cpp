/*
 * Builds the flash from jagged bursts, largest first, with glows between them and the clock's
 * numerals scattered on top.
 */
#include "cast/time_flash.hpp"

#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Colour flashBlue = 0x8cd3de;

Shape burst(Dice& dice, int rays, double outer, double inner) {
    std::vector<Point> corners;
    for (int k = 0; k < rays; ++k) {
        const double angle = 360. * k / rays + dice.spread(4);
        corners.push_back(polar(outer * dice.between(k % 2 ? .7 : .9, k % 2 ? .82 : 1), angle));
        corners.push_back(polar(inner * dice.between(.9, 1.05), angle + 180. / rays));
    }
    return polygon(corners);
}

}  // namespace

void drawTimeFlash(Canvas& canvas) {
    // The fixed seed repeats the same flash. An extra roll shifts whatever is rolled after it.
    Dice dice(1902);
    canvas.glow({}, 295, 295, flashBlue, 1);
    const Shape outer = burst(dice, 18, 292, 165);
    canvas.cut(outer, azure, 0);
    canvas.rim(outer, flashBlue, 16, .8, {});
    canvas.cut(burst(dice, 14, 250, 140).rotated(9), flashBlue, 2);
    canvas.cut(burst(dice, 12, 200, 112).rotated(-6), ice, 2);
    canvas.glow({}, 190, 190, white, 1);
    canvas.cut(burst(dice, 8, 150, 70).rotated(14), white, 0);
    // The hours, flung off the dial.
    for (int hour = 1; hour <= 12; ++hour) {
        // Taking off 90 puts 12 at the top and 3 on the right.
        const Placement place{polar(dice.between(205, 245), 30 * hour - 90), dice.spread(35)};
        canvas.at(place,
                  [&] { canvas.cut(lettering(std::to_string(hour), {}, {.size = 44, .face = Face::Black}), snow, 2); });
        // Halfway to the next hour.
        canvas.cut(star(polar(dice.between(245, 278), 30 * hour - 75), 13, 3.5, 4), butter, 0);
    }
}

}  // namespace art
