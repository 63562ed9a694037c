/*
 * Paints the house's plot: the lawn, the earth beneath it and everything that stands on it.
 * drawWithGarden() puts the whole together from back to front around the building, while the lawn,
 * the steps and the smaller things can also be drawn alone. The Plot decides whether torn earth
 * shows, how many steps there are and how far the fences have come apart. The small things are
 * painted with their feet at (0, 0) and placed by the caller.
 */
#include "rooms/moon/garden.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/moon/house.hpp"

namespace art::house {

using namespace palette;

namespace {

// The one outline for the lawn's surface, its shadow on the earth and the test of where daisies
// may grow.
Shape turf() {
    return blob(
        {{lawnLeft, 34}, {-380, -8}, {0, -24}, {600, -16}, {lawnRight, 26}, {600, 68}, {330, 86}, {0, 84}, {-330, 76}});
}

// The places are fixed and do not follow the clod, so a change to either of its undersides has to
// be checked against them.
void drawBuriedThings(Canvas& c) {
    c.at({-250, 124}, 14, 1, [&] {
        c.cut(box(-20, -4, 40, 8).with(oval({-22, 0}, 6, 9)).with(oval({22, 0}, 6, 9)), parchment, 1.5);
    });
    c.piece(strip(curve({{300, 140}, {314, 122}, {330, 138}, {346, 126}, {352, 104}}), 6, 9), rose);
    c.flat(circle({351, 105}, 1.3).with(circle({355, 106}, 1.3)), ink);
    metal(c, strip(path("M 480 112 L 520 112 Q 540 112 540 134 L 540 150"), 20, 20), steel);
    c.piece(box(526, 146, 28, 9, 3), iron);
    c.flat(path("M 540 160 C 532 174 548 174 540 160 Z"), ice);
}

void drawRoots(Canvas& c, const Shape& edge) {
    Dice dice(6);
    // One root for every 38 of the edge, tapering as it hangs down and straying further sideways
    // at the tip than halfway.
    for (const Point start : edge.points(38)) {
        const double length = dice.between(26, 70);
        const Shape root =
            curve({start, start + Point{dice.spread(12), length / 2}, start + Point{dice.spread(22), length}});
        c.cut(strip(root, 4.5, .8), biscuit.darker(.15), 1);
    }
}

void drawClod(Canvas& c, Plot plot) {
    // Aloft the clod hangs down to y 420, and otherwise to 178. Both curves start and end 8 inside
    // the tips of the turf, so that the lawn overhangs them.
    const Shape underside = plot == Plot::Aloft ? curve({{lawnLeft + 8, 34},
                                                         {-370, 170},
                                                         {-200, 260},
                                                         {-40, 380},
                                                         {130, 420},
                                                         {300, 310},
                                                         {560, 200},
                                                         {lawnRight - 8, 26}})
                                                : curve({{lawnLeft + 8, 34},
                                                         {-410, 110},
                                                         {-350, 160},
                                                         {0, 178},
                                                         {400, 174},
                                                         {600, 152},
                                                         {650, 100},
                                                         {lawnRight - 8, 26}});
    // Closing the curve gives the clod a straight top, which drawLawn() later covers with grass.
    const Shape clod = torn(polygon(underside.contours[0]), 7, 26);
    strata(c, clod, {cocoa, walnut, 0x69402f, clay}, {.pitch = 30, .seed = 2, .lift = 3});
    c.rim(clod, peat, 34, .7);
    c.haze(turf().moved({0, 22}).stretched(.95, 1, {120, 0}), peat, 9, .7);
    drawRoots(c, curve({{-400, 56}, {-300, 76}, {0, 84}, {330, 84}, {630, 56}}));
    // Just the hanging clod has roots along its underside. They start 10 higher, inside the earth,
    // so that no gap shows at the torn edge.
    if (plot == Plot::Aloft) drawRoots(c, underside.part(.12, .88).moved({0, -10}));
    drawBuriedThings(c);
}

void drawDaisies(Canvas& c) {
    Dice dice(8);
    const Shape lawn = turf();
    for (const Point place : dice.scatter({lawnLeft, 14, lawnRight - lawnLeft, 64}, 130)) {
        // The places are scattered over a rectangle, so those beyond the curved edge of the turf
        // are dropped, and fewer than 130 plants may remain.
        if (!lawn.contains(place)) continue;
        if (dice.chance(.25)) {
            c.flat(star(place, 5, 2.6, 7).stretched(1, .75, place), snow);
            c.flat(circle(place, 1.7), gold);
        } else {
            c.flat(path("M -6 0 L -7 -9 L -2 -3 L 0 -12 L 2 -3 L 8 -8 L 5 0 Z").moved(place), dice.pick({lime, moss}),
                   .6);
        }
    }
}

// The line runs from the house outwards, as the lean grows towards its end. It has to be at least
// 30 long, since the number of gaps is the divisor below.
void drawFence(Canvas& c, const Shape& line, double sprawl) {
    for (const double height : {24, 62}) c.piece(strip(line.moved({0, -height}), 9, 9), biscuit);
    Dice dice(3);
    const int count = static_cast<int>(line.length() / 30);
    // Includes `count`, so that there is a picket at both ends: a line of 200 has 6 gaps and 7
    // pickets.
    for (int k = 0; k <= count; ++k) {
        const double t = 1. * k / count;
        // The square keeps the pickets near the house almost upright: with a sprawl of -16 the
        // lean is -4 halfway and -16 at the end, give or take 3.
        const double turn = sprawl * t * t + dice.spread(3);
        c.at(line.pointAt(t), turn, dice.between(.94, 1.06), [&] { drawPicket(c); });
    }
}

void drawBush(Canvas& c, Point foot, double radius) {
    // Dips below its foot, by 6.6 for a radius of 44, so that it looks rooted in the grass.
    const Shape bush = scalloped(oval(foot - Point{0, radius * .6}, radius, radius * .75, .2), 7, 20);
    c.cut(bush, 0x3f8a5c, 3);
    c.rim(bush, spruce, radius * .6, .8);
    // Seeded by size, so two bushes of the same radius would have the same flowers.
    Dice dice(static_cast<int>(radius));
    for (const Point place : dice.scatter(bush.bounds().grown(-radius * .3), 8)) {
        c.piece(scalloped(circle(place, 5), 2, 6), gum, {.lift = 1});
        c.stroke(arc(place, 2.5, 0, 270), velvet, 1, .7);
    }
}

/// Three worn flagstones on a bed of cobbles.
void drawStep(Canvas& c, double half, int seed) {
    Dice dice(seed + 20);
    const Shape riser = box(7 - half, 16, 2 * half - 14, 22);
    c.piece(riser, 0xa8707a, {.shade = wine, .from = Point{0, 40}, .to = Point{0, 18}});
    for (double x = 20 - half; x < half - 20; x += dice.between(20, 34))
        c.flat(oval({x, 31}, dice.between(7, 11), 4.5, .4), rose, .5);
    // The edges of the three slabs from left to right. With a `half` of 112 the inner joints fall
    // between 16.8 and 61.6 on either side of the middle, so no slab becomes a sliver.
    const double joints[] = {-half, -half * dice.between(.15, .55), half * dice.between(.15, .55), half};
    c.flat(box(10 - half, -2, 2 * half - 20, 20), walnut);
    for (int k = 2; k >= 0; --k) {
        // Each slab gives up 1 on both sides, and the dark bed shows through as a joint.
        const double left = joints[k] + 1;
        const double right = joints[k + 1] - 1;
        const double nose = 22 + dice.spread(2);
        const Shape slab =
            rounded({{left * .93, -3}, {right * .93, -3}, {right, 12}, {right, nose}, {left, nose}, {left, 12}}, 6);
        c.cut(slab, mix(sand, dice.pick({cream, peach, biscuit}), .5), 3);
        // Darkens the slab below y 16 as its front face, clipped so that the rounded corners
        // survive.
        c.within(slab, [&] { c.flat(box(left, 16, right - left, 14), oak, .55); });
        c.spray(slab, mauve, {0, 8}, {0, -8}, .5);
    }
    const Point weed{half * dice.pick({-.98, .98}), 38};
    c.piece(path("M -12 0 L -15 -16 L -5 -7 L -2 -24 L 3 -8 L 14 -18 L 10 0 Z").moved(weed), grass, {.lift = 1});
}

void drawMilk(Canvas& c) {
    c.piece(path("M -8 0 L -8 -20 L -4 -28 L -4 -34 L 4 -34 L 4 -28 L 8 -20 L 8 0 Z"), snow, {.shade = slate});
    c.cut(box(-5, -37, 10, 4, 1), red, .6);
}

}  // namespace

// Expects (0, 0) at the top of the steps. The strip of grass follows the building to hide its
// foot, and the steps follow the bushes. `lamplight` weakens the glows on the ground along with
// the building's own light.
void drawWithGarden(Canvas& c, Plot plot, double lamplight) {
    drawLawn(c, plot);
    c.shadow({150, 6}, 470, 18, .6);
    drawBuilding(c, lamplight);
    c.piece(tufted(box(-316, 4, 850, 8), 9, 8), grass, {.lift = 0, .from = Point{200, 0}, .to = Point{900, 0}});
    for (const double x : {-210, 215}) c.glow({x, 40}, 130, 34, butter, .55 * lamplight);
    drawBush(c, {-170, 22}, 44);
    drawBush(c, {330, 24}, 56);
    // A landed house needs six steps to reach the ground, and otherwise it has three.
    drawSteps(c, 0, plot == Plot::Landed ? 5 : 2);
    c.glow({0, 40}, 150, 110, butter, .4 * lamplight);
    for (const double x : {82, 101}) c.at({x, 12}, 0, 1, [&] { drawMilk(c); });
    // The outer ends of the two fences lean in opposite directions once the house has left the
    // street.
    const bool shaken = plot != Plot::InTheStreet;
    drawFence(c, curve({{-236, 70}, {-340, 64}, {-424, 42}}), shaken ? -16 : 0);
    drawFence(c, curve({{410, 74}, {550, 66}, {662, 36}}), shaken ? 20 : 0);
    c.at({186, 74}, 3, 1, [&] { drawLetterBox(c); });
    c.at({290, 72}, -3, 1, [&] { drawGnome(c, plot == Plot::Landed); });
}

void drawLawn(Canvas& c, Plot plot) {
    // In the street there is ground all around, so no broken edge is painted.
    if (plot != Plot::InTheStreet) drawClod(c, plot);
    const Shape lawn = tufted(turf(), 11, 9);
    c.piece(lawn, grass, {.shade = pine, .strength = .7, .lift = 3, .from = Point{0, 0}, .to = Point{900, 200}});
    drawDaisies(c);
}

void drawSteps(Canvas& c, int first, int last) {
    // The lowest step first, so that each one overlaps the step below it: a riser reaches down to
    // 38, and the steps are 35 apart.
    for (int step = last; step >= first; --step) {
        // One tilt per step, so `last` may be at most 5.
        constexpr double tilts[] = {0, .6, -.8, 1.6, -2, 1.8};
        // The square makes the stairs curve to the right: steps 1, 2 and 5 are shifted by 1.9, 7.6
        // and 47.5.
        c.at({1.9 * step * step, 35. * step - 2}, tilts[step], 1, [&] {
            const double half = 112 + 5 * step;
            // The shadow belongs to the step that lies on the ground.
            if (step == last) c.shadow({16, 38}, half + 26, 10, .6);
            drawStep(c, half, step);
        });
    }
    // The mat lies on the top step, so it is left out when just lower steps are drawn.
    if (first == 0) c.piece(polygon({{-58, -2}, {58, -2}, {66, 12}, {-66, 12}}), velvet, {.lift = 1});
}

void drawPicket(Canvas& c) {
    c.piece(rounded({{-9, 0}, {-10, -78}, {0, -94}, {10, -78}, {9, 0}}, 2), cream, {.shade = slate, .strength = .5});
    // The nails match the heights of 24 and 62 at which drawFence() lays its rails.
    for (const double y : {-24, -62}) c.flat(circle({0, y}, 1.3), ash);
}

void drawLetterBox(Canvas& c) {
    c.shadow({6, 0}, 20, 4);
    wood(c, box(-5, -80, 10, 80), walnut, {.turn = 90});
    // Painted before the box, which hides the inner half of the letter, so that it sticks out at
    // the side.
    c.piece(box(22, -106, 26, 17).rotated(-14, {30, -98}), snow, {.shade = slate});
    c.piece(path("M -32 -76 L -32 -100 Q -32 -116 -16 -116 L 16 -116 Q 32 -116 32 -100 L 32 -76 Z"), denim);
    c.flat(lettering("9", {2, -95}, {.size = 22, .face = Face::Black}), cream);
    c.cut(path("M -22 -92 L -22 -136 L -2 -136 L -2 -124 L -18 -124 L -18 -92 Z"), red, 1);
}

void drawGnome(Canvas& c, bool inBowl) {
    c.shadow({4, 0}, 22, 4);
    c.bothSides(0, [&] { c.piece(oval({8, -3}, 9, 4), cocoa); });
    c.piece(path("M -15 -5 C -19 -40 19 -40 15 -5 Z"), cobalt);
    c.piece(circle({0, -41}, 10), peach, {.lift = 1});
    c.piece(path("M -11 -41 Q 0 -34 11 -41 Q 12 -24 0 -14 Q -12 -24 -11 -41 Z"), snow, {.shade = slate, .lift = 1});
    c.flat(circle({0, -39}, 3), coral);
    c.flat(circle({-4, -43.5}, 1.2).with(circle({4, -43.5}, 1.2)).exact(), ink);
    c.piece(path("M -12 -46 Q -6 -62 6 -72 Q 7 -58 12 -46 Z"), red, {.lift = 1});
    // The glass goes over the finished gnome. Its radius of 26 leaves room for the tip of the hat,
    // which is about 22 from the centre; a taller hat would pierce it.
    if (!inBowl) return;
    c.flat(circle({0, -51}, 26), ice, .22);
    c.stroke(circle({0, -51}, 26), ice, 1.5, .85);
    c.line(arc({0, -51}, 21, 200, 250), snow, 3);
}

}  // namespace art::house
