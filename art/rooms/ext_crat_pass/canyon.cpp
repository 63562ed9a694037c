/*
 * Paints the rock of the pass: far buttes, the plain, a pillar, the cliff on the left and the
 * arch, and separately the dark rocks of the foreground. drawCliff is the shared builder: it tears
 * an outline, fills it with strata, then adds folds, cracks and shading. drawCanyon goes from far
 * to near, and its order matters because each layer covers those before it. drawNearRocks is a
 * call of its own, so that a room can paint its furniture in between.
 */
#include "rooms/ext_crat_pass/canyon.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/terrain.hpp"

namespace art::pass {

using namespace palette;

namespace {

constexpr Soil sandSoil{0xf0c4b8, 0xcf929c, 0x74406a};
constexpr Colour distance = 0xc9808e;

void drawCracks(Canvas& c, Rect area, Dice& dice) {
    // One mark for every 9000 square units, so an area of 300 by 300 asks for ten. The area is a
    // bounding box, and it is the clipping in drawCliff that keeps marks off the air around the
    // rock.
    for (const Point top : dice.scatter(area, static_cast<int>(area.width * area.height / 9000))) {
        const double length = dice.between(30, 90);
        const Shape crack = polyline({top, top + Point{dice.spread(7), length * .4},
                                      top + Point{dice.spread(7), length * .6}, top + Point{dice.spread(9), length}});
        if (dice.chance(.7)) {
            c.flat(strip(crack.moved({5, 0}), 2, 1, 12), wine, .16);
            c.line(crack, wine, 2.4, .5);
        } else {
            // The other three in ten are pits. The pale oval goes first and a little lower to the
            // right, so that it shows as a lit lip beside the dark one.
            const double size = length * .14;
            c.flat(oval(top + Point{1.5, 2.5}, size * 1.3, size), peach, .7);
            c.flat(oval(top, size * 1.3, size, .3), 0x6e3050);
        }
    }
}

/// Upright folds in the rock, each with a lit edge and a shaded side.
void drawButtresses(Canvas& c, Rect area, Dice& dice) {
    for (double x = area.x + dice.between(30, 70); x < area.right(); x += dice.between(70, 130)) {
        Shape::Contour edge;
        for (double y = area.y - 20; y < area.bottom() + 60; y += dice.between(30, 70))
            edge.push_back({x + dice.spread(15), y});
        const Shape fold = polyline(edge);
        // `fold` has already copied the bare edge for the highlight. The edge runs downwards, so
        // the band is closed at the bottom right first and then at the top right; the other way
        // round, the outline would cross itself.
        edge.insert(edge.end(), {{x + 70, area.bottom() + 60}, {x + 70, area.y - 20}});
        c.spray(polygon(edge), 0x5c2850, {x + 62, 0}, {x - 14, 0}, .55);
        c.stroke(fold, blush, 1.4, .3);
    }
}

void drawCliff(Canvas& c, const Shape& outline, int seed, double tilt) {
    const Shape cliff = torn(outline, 5, 26);
    strata(c, cliff, {0xd47c7c, 0xb85c6c, 0xe59c8c, 0xc46a72, 0xa4506a},
           {.pitch = 36, .turn = tilt, .seed = seed, .lift = 4});
    // Both calls below draw from the same dice, so a change to how many throws drawButtresses
    // makes also rearranges the cracks.
    Dice dice(seed);
    c.within(cliff, [&] {
        drawButtresses(c, cliff.bounds(), dice);
        drawCracks(c, cliff.bounds(), dice);
    });
    c.rim(cliff, 0x4c2450, 64, .8, {1, .5});
    c.rim(cliff, blush, 10, .6, {-1, -.8});
    // The gradient lies between fixed heights in the room and not within the outline, so all the
    // cliffs darken towards the floor at the same level.
    c.spray(cliff, 0x5c2c58, {0, 440}, {0, 680}, .6);
}

void drawButtes(Canvas& c) {
    // The buttes are made like the near cliffs; the tint is what sets them back into the distance.
    c.tinted(distance, .6, [&] {
        drawCliff(
            c,
            path("M 130 580 Q 220 500 226 400 L 300 392 L 308 440 L 346 446 L 352 366 L 380 362 L 392 470 Q 430 520 "
                 "470 500 L 478 420 L 580 410 L 640 580 Z"),
            1, 0);
        drawCliff(
            c, path("M 740 580 L 800 430 L 900 424 L 920 470 L 1100 490 L 1180 470 L 1210 404 L 1520 396 L 1520 580 Z"),
            2, 0);
    });
    c.at({1310, 404}, 0, .9, [&] { drawDistantParty(c); });
    c.haze(box(-40, 500, 1600, 90), peach, 40, .4);
    drawFoothills(c, {-20, 510, 1540, 56}, 0x9c5a7c, distance, 5);
}

/// A pillar with a boulder that could only balance on the Moon.
void drawHoodoo(Canvas& c) {
    c.tinted(plum, .14, [&] {
        drawCliff(c,
                  path("M 300 600 Q 366 560 368 490 Q 350 460 376 430 Q 366 390 392 352 L 402 352 Q 420 392 412 428 "
                       "Q 440 460 424 496 Q 430 560 500 600 Z"),
                  3, 2);
        drawCliff(c, path("M 396 354 L 340 330 L 322 290 L 366 262 L 450 268 L 492 300 L 450 336 Z"), 4, -9);
        drawRock(c, {470, 286}, 30, 26, sandSoil);
    });
}

void drawArch(Canvas& c) {
    drawCliff(
        c,
        path("M 490 650 Q 570 600 566 500 L 590 470 L 574 380 L 604 350 L 596 250 L 640 214 L 650 130 L 760 70 L 900 "
             "58 L 960 22 L 1180 14 L 1260 44 L 1420 36 L 1530 80 L 1530 660 L 1410 660 Q 1470 600 1462 500 L 1476 400 "
             "C 1460 230 1300 160 1120 160 C 940 160 800 220 776 380 L 786 480 Q 770 590 840 650 Z"),
        6, -4);
    const Shape span = path("M 756 470 C 740 240 900 138 1120 138 C 1320 138 1470 200 1496 400");
    // Each string of lights starts where the last one ended, an eighth of the span further on. The
    // divisor must stay a double: with a whole 8, every start would be 0.
    for (int swag = 0; swag < 8; ++swag)
        drawFairyLights(c, sagging(span.pointAt(swag / 8.), span.pointAt((swag + 1) / 8.), 20), 1.1);
}

}  // namespace

void drawCanyon(Canvas& c) {
    drawButtes(c);
    drawPlain(c, {-20, 566, 1540, 220}, sandSoil, 4);
    // The carpet goes on, all the way to the party.
    c.flat(strip(path("M 1520 640 C 1200 620 1130 590 1290 572 C 1380 560 1330 540 1260 530"), 22, 2), velvet, .7);
    drawCraterCone(c, {960, 612}, 30, 36, sandSoil);
    drawHoodoo(c);
    c.haze(path("M 100 630 L 330 620 L 420 660 L 200 680 Z"), sandSoil.dark, 16, .45);
    drawCliff(
        c,
        path("M -30 -20 L 190 -20 L 250 40 L 236 110 L 168 150 L 180 230 L 132 270 L 146 370 L 118 410 L 150 500 Q 150 "
             "590 236 640 L -30 660 Z"),
        5, 5);
    drawArch(c);
    // Hangs between the left cliff and the arch, so it has to come after both.
    drawBunting(c, sagging({176, 170}, {644, 176}, 50));
    // Painted last, to hide where the cliff, the pillar and the arch meet the sand.
    for (const auto& [foot, size] :
         {std::pair{Point{200, 650}, 64.}, {{70, 668}, 50.}, {{310, 640}, 40.}, {{820, 658}, 56.}, {{1440, 668}, 60.}})
        drawRocks(c, foot, size, sandSoil);
}

void drawNearRocks(Canvas& c) {
    constexpr Soil inShade{mauve, 0x6a3458, 0x2c1838};
    // The feet of these rocks are below the bottom of the room, at y = 782 to 796 against a height
    // of 768, so only their upper parts are seen.
    drawRocks(c, {40, 792}, 130, inShade);
    drawRock(c, {470, 782}, 80, 30, inShade);
    drawRocks(c, {1496, 796}, 80, inShade);
}

}  // namespace art::pass
