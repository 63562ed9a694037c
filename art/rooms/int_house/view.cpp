/*
 * Paints one picture for several windows: a shared sky, with the Moon's ground left of x 340 and a
 * moonrise on Earth right of it. drawView lays the sky first and then clips each scene to its own
 * side, so neither can spill into the other. The hills and ground can also be drawn alone through
 * drawMoonGround.
 */
#include "rooms/int_house/view.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/street.hpp"
#include "rooms/moon/sky.hpp"

namespace art::indoors {

using namespace palette;

namespace {

constexpr double divide = 340;  ///< Behind a wall wherever the picture is put.

void drawHeavens(Canvas& c) {
    drawMilkyWay(c, path("M 0 120 Q 450 300 904 520"), 130);
    drawStars(c, {904, 600}, 6);
    const Shape bone = polygon(
        {{-30, -9}, {30, -9}, {50, -26}, {58, 0}, {50, 26}, {30, 9}, {-30, 9}, {-50, 26}, {-58, 0}, {-50, -26}});
    // Turned before it is moved, so the bone tilts about its own middle and not about the corner
    // of the picture.
    drawConstellation(c, bone.rotated(-18).moved({487, 456}));
    drawComet(c, path("M 548 278 Q 500 296 460 338"));
}

void drawMoonscape(Canvas& c) {
    c.spray(box(-8, 0, 400, 600), coral, {0, 440}, {0, 570}, .65);
    drawEarth(c, {198, 406}, 42);
    drawMoonGround(c);
}

/// Somebody in a top hat is watching the house.
void drawMoonrise(Canvas& c) {
    street::drawFullMoon(c, {487, 614}, 56);
    for (const double x : {350, 412, 560}) {
        // The sine only makes the heights uneven, the same way on every run: the eaves come to
        // about 652, 657 and 666.
        const double eaves = 660 + 8 * std::sin(x);
        c.cut(path("M 0 120 V 0 H -6 L 28 -30 L 42 -18 V -32 H 50 V -10 L 62 0 H 56 V 120 Z").moved({x, eaves}), navy,
              1);
        c.flat(box(x + 22, eaves - 2, 12, 15), gold);
    }
    c.flat(strip(path("M 640 690 C 590 650 540 660 456 644"), 16, 4), night);
    for (const Point leaves : {Point{596, 620}, {620, 596}, {560, 690}, {480, 700}})
        c.cut(scalloped(oval(leaves, 36, 22), 6, 14), spruce, 1);
    // Squirrel and hat are one flat colour and merge into a single outline. It reads only against
    // the full Moon at (487, 614), so the two have to stay together.
    c.at({.at = {490, 627}, .scale = .46, .mirror = true}, [&] {
        c.flat(motif::squirrel(), night);
        c.flat(path("M 12 -28 L 13 -33 L 18 -33 L 20 -62 L 42 -58 L 37 -30 L 44 -28 L 43 -24 Z").exact(), night);
    });
}

}  // namespace

void drawMoonGround(Canvas& c) {
    // The peaks are drawn before the ridges below, which cover their feet at y 578 to 620.
    for (const Point peak : {Point{168, 506}, {30, 500}, {270, 488}, {104, 478}, {222, 520}}) {
        c.piece(torn(rounded({peak, peak + Point{84, 100}, peak + Point{-76, 100}}, 10), 3), slate, {.shade = mauve});
        c.flat(polygon({peak + Point{0, 5}, peak + Point{80, 100}, peak + Point{14, 100}, peak + Point{-6, 44},
                        peak + Point{7, 26}}),
               dusk, .55);
    }
    c.piece(ridge({-8, 566, 400, 60}, {22, 70, 8}), lavender);
    c.piece(ridge({-8, 572, 400, 210}, {8, 160, 1}), dust, {.shade = lavender});
    for (const Rect crater :
         {Rect{70, 578, 54, 11}, Rect{150, 594, 84, 18}, Rect{246, 580, 44, 9}, Rect{40, 604, 50, 12}}) {
        // The lip is a wider oval under the bowl. For the crater of 84 x 18 the radii are about 52
        // x 13 against 42 x 7.6, so it shows all round.
        c.piece(oval(crater.centre(), crater.width * .62, crater.height * .72), lilac, {.lift = 1});
        c.piece(oval(crater.centre(), crater.width / 2, crater.height * .42), dusk, {.shade = slate, .lift = 0});
    }
}

void drawView(Canvas& c) {
    const Shape all = box(viewArea.grown(8));
    c.fill(night);
    c.spray(all, 0x3a3a7c, {0, 140}, {0, 520}, .9);
    c.spray(all, plum, {0, 440}, {0, 700}, .8);
    drawHeavens(c);
    // Starts at -8, so the width needs the extra 8 to end exactly at `divide`, where the other
    // scene begins.
    c.within(box(-8, 0, divide + 8, 776), [&] { drawMoonscape(c); });
    c.within(box(divide, 0, 580, 776), [&] { drawMoonrise(c); });
}

}  // namespace art::indoors
