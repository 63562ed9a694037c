/*
 * Paints the remains of a house strewn about a crater, as one layer behind it and one on its rim.
 * Most pieces are the house's own drawings, reused at a smaller scale: sooty darkens them where
 * they lie or fly, and plant also buries their lower end in a heap of dust. Each drawing works
 * around its own origin, and the placement gives it a position, a turn and a scale. Whatever is
 * drawn later covers what came before, so the order of calls is the order of depth.
 */
#include "rooms/ext_crater/wreckage.hpp"

#include "cast/capsule.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/moon/garden.hpp"
#include "rooms/moon/house.hpp"
#include "rooms/moon/terrain.hpp"

namespace art {

using namespace palette;

namespace {

void sooty(Canvas& c, const Placement& placement, const Canvas::Steps& draw) {
    c.tinted(0x3c2c4c, .38, [&] { c.at(placement, draw); });
}

/// Draws a thing driven into the ground at `entry`, with the dust heaped against it.
void plant(Canvas& c, Point entry, double heap, const Placement& placement, const Canvas::Steps& draw) {
    // The shadow, the mound and the pebbles all follow `heap`: at 50 the shadow is centred 25 to
    // the right of the entry.
    c.shadow(entry + Point{heap * .5, 4}, heap * 1.4, 3 + heap * .12);
    // The clip ends exactly at entry.y, which is what buries the thing. The far door has its
    // origin at y 606 and its entry at 566, so what reaches below 566 is cut off. Anything rising
    // more than 600 above the entry would lose its top as well.
    c.within(box(entry.x - 400, entry.y - 600, 800, 600), [&] { sooty(c, placement, draw); });
    // Drawn in units of one heap, from -1.2 to 1.2, so a heap of 50 is 120 wide. The edge is torn
    // after scaling, which keeps its roughness the same for small and large heaps.
    const Shape mound = path("M -1.2 .16 Q -.8 -.16 -.4 -.1 Q 0 -.2 .4 -.08 Q .8 -.14 1.2 .16 Q 0 .26 -1.2 .16 Z");
    c.piece(torn(mound.scaled(heap).moved(entry), 2), 0x76688f, {.lift = 0});
    drawPebbles(c, Rect::around(entry + Point{0, 4}, heap * 2, 8), 5, {lavender, slate, dusk});
}

void drawBurntDoor(Canvas& c) {
    house::drawDoor(c);
    // Two boxes make the door's outline, the first with corners of 90 and the second with square
    // ones to keep the foot straight. Tint and soot stay inside it.
    c.within(box(-94, -410, 188, 410, 90).with(box(-94, -200, 188, 200)), [&] {
        c.fill(violet, .22);
        c.haze(star({-20, -60}, 230, 110, 11), soot, 16, .8);
    });
    c.flat(star({0, -340}, 24, 12, 6), night);
}

void drawRoofScrap(Canvas& c) {
    c.cut(scalloped(box(-110, 14, 220, 18), 6, 24), cream, 3);
    // Runs from x 100 down to -92 in steps of 32, so each tile is painted over the one to its
    // right.
    for (int k = 0; k < 7; ++k)
        c.at({100 - 32 * k, 0}, -90, 1, [&] { house::drawRoofTile(c, k % 2 == 0 ? red : coral); });
}

/// It is still plugged in to something.
void drawStandardLamp(Canvas& c) {
    c.glow({0, -140}, 110, 110, gold, .4);
    c.shadow({8, 2}, 34, 6);
    c.cut(strip(path("M 0 0 L -2 -70 L 14 -92 L 4 -130"), 5, 4), bronze, 1);
    c.piece(oval({0, -2}, 22, 6), bronze);
    // Hung at the top of the stem, which ends at (4, -130); the shade comes last to cover that
    // end.
    c.at({4, -136}, -20, 1, [&] {
        const Shape shade = polygon({{-17, -26}, {17, -26}, {32, 14}, {16, 14}, {10, 2}, {3, 14}, {-32, 14}});
        c.piece(shade, butter.darker(.12), {.shade = rust});
        stripes(c, shade, coral, {.pitch = 11, .turn = 90, .alpha = .4});
    });
}

/// The blue one from the sitting room.
void drawBurstArmchair(Canvas& c) {
    // Only the chair is scaled by .52. The spring and the stuffing below are in the outer
    // coordinates, so they need moving by hand if that scale changes.
    c.at({}, 0, .52, [&] { indoors::drawArmchair(c, denim); });
    c.stroke(path("M 4 -54 C 26 -60 -14 -66 4 -68 C 28 -74 -10 -82 10 -84 C 32 -92 -2 -98 18 -104"), silver, 2.2);
    drawPuff(c, {-28, -128}, 11, cream);
}

void drawTurf(Canvas& c, Point foot, double width, double turn) {
    c.shadow(foot + Point{6, 6}, width * .7, 5);
    // The shadow above stays outside this placement, so it lies level however far the turf is
    // turned.
    sooty(c, {foot, turn}, [&] {
        c.piece(torn(oval({0, 0}, width / 2, 11), 3), walnut);
        c.piece(tufted(oval({0, -8}, width / 2, 6), 7, 7), grass);
    });
}

void drawOrbitingThings(Canvas& c) {
    sooty(c, {{905, 250}, 24, .55}, [&] { house::drawAtticWindow(c, 0); });
    sooty(c, {{214, 262}, -34, .6}, [&] { house::drawPlank(c, 130); });
    sooty(c, {{800, 130}, 140, .55}, [&] { house::drawPicket(c); });
    for (const Point tile : {Point{282, 214}, {130, 150}, {980, 180}, {846, 318}, {730, 200}}) {
        // The trail covers 24 hundredths of the way to the hole: the tile at (130, 150) gets one
        // that is about 86 across and 88 down.
        const Point fromTheHole = (Point{487, 516} - tile) * .24;
        c.haze(strip(sagging(tile, tile + fromTheHole, -8), 13, 1), lavender, 4, .4);
        // The tile's x doubles as its turn, which gives each tile a different slant without a
        // second table. Moving a tile sideways therefore also rotates it.
        c.tinted(dusk, .3, [&] { sooty(c, {tile, tile.x, .45}, [&] { house::drawRoofTile(c, brick); }); });
    }
}

/// A guest's capsule that the blast threw back over the crater, sinking on its parachute towards the woods, where
/// it will be found in a tree. Its wake comes from the party's side.
void drawCapsuleAdrift(Canvas& c) {
    constexpr Point foot{800, 352};
    c.haze(strip(path("M 1480 30 C 1260 40 1020 110 850 214"), 12, 2), lavender, 5, .45);
    c.dashes(path("M 764 372 Q 560 396 300 446"), lavender, 3, 9, 13, .55);
    sooty(c, {foot, -16, .45}, [&] { drawCapsule(c, {.legs = 0, .parachute = 1}); });
}

}  // namespace

// The flying things come first, so that whatever stands in the ground covers them.
void drawFarWreckage(Canvas& c) {
    drawOrbitingThings(c);
    drawCapsuleAdrift(c);
    plant(c, {912, 566}, 74, {{896, 606}, 15, .66}, [&] { drawBurntDoor(c); });
    plant(c, {142, 562}, 50, {{150, 570}, -17, .8}, [&] { house::drawChimney(c); });
    plant(c, {1226, 556}, 30, {{1244, 506}, -64, .6}, [&] { drawRoofScrap(c); });
    sooty(c, {{300, 452}, -16, .7}, [&] { house::drawWeatherVane(c); });
    sooty(c, {{690, 410}, -58, .8}, [&] { house::drawPlank(c, 170); });
    for (const auto& [x, turn] : {std::pair{590., 8.}, {618., 22.}, {376., -14.}})
        sooty(c, {{x, 450}, turn, .7}, [&] { house::drawPicket(c); });
}

void drawNearWreckage(Canvas& c) {
    sooty(c, {{1076, 626}, -3, .85}, [&] { drawBurstArmchair(c); });
    // Not sooty, unlike the armchair, so the lit shade keeps its colours.
    c.at({1164, 622}, 4, .95, [&] { drawStandardLamp(c); });
    // Down in front, where Pindrel passes over it: further back, its helmet would ring his head.
    drawTurf(c, {826, 716}, 96, 14);
    c.at({828, 706}, 10, .9, [&] { house::drawGnome(c, true); });
    drawTurf(c, {196, 630}, 110, -12);
    // The three pickets stand at x 166, 194 and 222 on the turf just drawn, and straighten from
    // -34 to -12 degrees.
    for (int k = 0; k < 3; ++k)
        sooty(c, {{166 + 28 * k, 630 - 6 * k}, -34. + 11 * k, .85}, [&] { house::drawPicket(c); });
    plant(c, {972, 690}, 26, {{978, 708}, -20, .8}, [&] { house::drawLetterBox(c); });

    Dice dice(11);
    for (const Point place : dice.scatter({90, 676, 1200, 76}, 12)) {
        // Two patches of ground stay clear. The test comes before the rolls for slant, kind and
        // heap, so a change to either patch also alters those rolls for the places after it.
        if (Rect{370, 640, 330, 70}.contains(place) || Rect{160, 710, 180, 56}.contains(place)) continue;
        // Blown outwards from the hole, and driven in at that slant.
        const double slant = (place.x < 487 ? -1 : 1) * dice.between(25, 60);
        // Rolled here, once, because the drawing below only reads it.
        const bool isPlank = dice.chance(.55);
        plant(c, place, dice.between(15, 22), {place, slant, .62}, [&] {
            c.tinted(dusk, .25, [&] {
                // The plank is turned a quarter so that its length follows the slant into the
                // ground.
                if (isPlank) return c.at({}, 90, 1, [&] { house::drawPlank(c, 120); });
                // The entry and the origin are the same point here, so the tile is raised by 22
                // before scaling, about 14 on the canvas, to keep more of it above the cut.
                c.at({0, -22}, 0, 1, [&] { house::drawRoofTile(c, brick); });
            });
        });
    }
}

}  // namespace art
