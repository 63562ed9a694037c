/*
 * Paints an astronaut's abandoned camp, his privy and the toilet paper on its twig. The pieces of
 * the camp and the privy are drawn standing on their own origin, with up as negative y; drawCamp
 * places its four, while the privy is left to its caller. The three paper drawings use the room's
 * coordinates instead, because they are baked as pictures cut to the areas in the header. Large
 * shapes come first and their details are clipped to them.
 */
#include "rooms/ext_forest/camp.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/ext_forest/trees.hpp"
#include "rooms/moon/terrain.hpp"

namespace art::forest {

using namespace palette;

namespace {

// These two are shared beyond the lander: the tent's ropes, the flag and the privy's rivets use
// them too.
constexpr Colour hull = 0xa9bccb;
constexpr Colour foil = 0xa89a58;

// Only the right leg, reaching from the body out to x 144; drawLander has it painted for both
// sides.
void drawLanderLeg(Canvas& c) {
    c.shadow({128, 2}, 30, 5);
    c.cut(strip(polyline({{40, -58}, {104, -34}}), 4, 4), iron, 1);
    metal(c, strip(polyline({{62, -104}, {122, -4}}), 10, 6), steel);
    c.piece(oval({122, -2}, 22, 6), hull);
}

void drawLander(Canvas& c) {
    c.shadow({10, 0}, 120, 10);
    // Before the base, which then hides the inner ends of the legs.
    c.bothSides(0, [&] { drawLanderLeg(c); });
    metal(c, polygon({{-18, -60}, {18, -60}, {32, -26}, {-32, -26}}), iron);
    c.stroke(path("M 30 -220 L 50 -262"), steel, 3);
    c.piece(path("M 28 -286 C 26 -254 58 -244 80 -264 Z"), hull);
    c.stroke(path("M 52 -272 L 62 -292"), steel, 2);

    const Shape cabin = rounded({{-66, -116}, {-78, -170}, {-44, -228}, {40, -232}, {76, -176}, {68, -116}}, 14);
    metal(c, cabin, hull, {.turn = -90});
    // The band is wider than the cabin, and the clip trims it to the cabin's sides.
    c.within(cabin, [&] { c.flat(box(-90, -142, 180, 10), mauve); });
    rivets(c, path("M -60 -170 L -36 -216 L 34 -220 L 62 -174"), 15, 1.6, steel);
    c.piece(circle({-4, -178}, 28), steel);
    c.piece(circle({-4, -178}, 21), night, {.lift = 0});
    // Somebody else lives here now.
    for (const double x : {-11, 3}) {
        c.flat(oval({x, -174}, 5, 6.5), mint.lighter(.5));
        c.flat(circle({x - 1.5, -172}, 2.4), ink);
    }

    const Shape base = rounded({{-84, -120}, {84, -120}, {78, -56}, {-78, -56}}, 6);
    c.piece(base, foil, {.lift = 3});
    // The facets start inside the base, but their other corners can reach past its edge, so they
    // need the clip. The fixed seed belongs to this foil alone.
    c.within(base, [&] {
        Dice dice(4);
        for (const Point crease : dice.scatter(base.bounds(), 46)) {
            const Shape facet =
                polygon({crease, crease + Point{dice.spread(22), 12}, crease + Point{16, dice.spread(12)}});
            c.flat(facet, dice.pick({sand, moss}), .4);
        }
    });
    for (const double x : {-16, 8}) c.cut(strip(polyline({{x, -124}, {x - 10, 2}}), 3.5, 3.5), hull, 1);
    // Six rungs, from y -110 to -15. The .08 follows the lean of the rails, which shift 10 over a
    // height of 126: the top rung starts at x -17.2 and the lowest at -24.8. A new lean needs a
    // new factor.
    for (double y = -110; y < 0; y += 19) c.stroke(polyline({{-26 - y * .08, y}, {-2 - y * .08, y}}), hull, 2.6);

    const Shape vine = path("M 130 0 C 80 -20 126 -50 88 -66 C 50 -84 100 -110 70 -140 C 56 -156 80 -170 66 -196");
    c.stroke(vine, pine, 3);
    // Each step of .075 adds 165 degrees, so neighbouring leaves point almost opposite ways. The
    // thirteen leaves end at t .98, just short of the tip.
    for (double t = .08; t < 1; t += .075)
        c.at(vine.pointAt(t), t * 2200, 1, [&] { c.piece(strip(path("M 0 0 L 17 0"), 1, 1, 9), teal, {.lift = 1}); });
}

void drawTent(Canvas& c) {
    c.shadow({16, 0}, 130, 9);
    // The ropes go first, so that the cloth covers their upper ends.
    c.stroke(path("M -40 -112 L -136 4 M 62 -104 L 146 0"), hull, 1.2, .8);
    const Shape side = path("M -40 -114 Q 10 -96 62 -106 Q 84 -50 120 -6 L 20 2 Z");
    cloth(c, side, 0x8d78a8);
    c.within(side, [&] {
        c.at({52, -52}, -12, 1, [&] {
            c.cut(box(-14, -12, 28, 24), jade, 1);
            c.dashes(box(-11, -9, 22, 18), spruce, 1, 2, 2);
        });
    });
    cloth(c, path("M -40 -114 Q -62 -50 -104 0 L 28 2 Q -18 -50 -40 -114 Z"), 0xb9a6c8);
    c.flat(path("M -40 -92 Q -48 -40 -72 0 L -4 1 Q -30 -40 -40 -92 Z"), night);
    // The flap begins with the same curve that forms the doorway's right edge, so the two must be
    // changed together or a gap opens between them.
    c.piece(path("M -40 -92 Q -30 -40 -4 1 L 8 -26 Q -24 -50 -40 -92 Z"), lilac.darker(.1));
    c.stroke(path("M -40 -112 L -41 -128"), steel, 3);
}

/// One clean sock does for a flag.
void drawFlag(Canvas& c) {
    c.shadow({8, 0}, 20, 4);
    metal(c, strip(polyline({{}, {0, -210}}), 5, 4), hull);
    c.piece(circle({0, -213}, 5), foil);
    const Shape sock =
        path("M 2 -204 Q 30 -208 58 -198 Q 78 -192 80 -172 L 82 -152 Q 70 -138 58 -152 L 54 -170 Q 28 -178 2 -174 Z");
    cloth(c, sock, hull.lighter(.3));
    stripes(c, sock, mauve, {.pitch = 16, .turn = 96});
}

void drawColdFire(Canvas& c) {
    c.shadow({0, 0}, 48, 9, .8);
    // Both logs turn about the same point, (0, -6), which makes them cross there.
    for (const double turn : {-22, 18}) wood(c, box(-28, -12, 56, 9, 4).rotated(turn, {0, -6}), soot.lighter(.1));
    // The stones form the near side of a ring: the one at x 2 lies lowest, at about 8.7, and the
    // one at 42 is up at 2.3. They come after the logs to cover their lower edge.
    for (const double x : {-40, -20, 2, 24, 42})
        drawRock(c, {x, 9 - std::abs(x) * .16}, 20, 12, {sage, 0x6a8c90, spruce});
    c.stroke(path("M 78 6 Q 50 -40 4 -54 M 60 4 L 52 -28"), biscuit.darker(.3), 2.4);
    c.piece(box(-10, -63, 18, 14, 4).rotated(14, {0, -56}), lilac, {.shade = walnut});
}

// Prints the pattern at fixed heights in the room, so it stays in place whichever sheet is passed.
// There are five rows, from 494 to 630, with the perforation half a step below each star. The clip
// drops what the sheet doesn't reach: the torn one ends at 496, so it keeps at most a scrap of the
// first star.
void drawPaper(Canvas& c, const Shape& sheet) {
    c.piece(sheet, snow, {.shade = peach, .strength = .5, .lift = 1});
    c.within(sheet, [&] {
        for (double y = 494; y < 634; y += 34) {
            c.dashes(polyline({{1384, y + 17}, {1436, y + 16}}), mauve, 1, 2, 2.5, .7);
            c.flat(star({1409 + 3 * std::sin(y), y}, 6.5, 3).exact(), coral);
        }
    });
}

}  // namespace

// From back to front, by the height of each foot: 596, 622, 636, 664.
void drawCamp(Canvas& c) {
    c.at({1150, 596}, -5, 1.1, [&] { drawLander(c); });
    c.at({884, 622}, 0, .95, [&] { drawTent(c); });
    c.at({986, 636}, -3, .9, [&] { drawFlag(c); });
    c.at({1100, 664}, 0, 1, [&] { drawColdFire(c); });
}

void drawPrivy(Canvas& c) {
    c.shadow({14, 0}, 86, 9);
    // Stretching by -1 mirrors the fin for the left side. Both precede the walls, which cover
    // their inner edges.
    for (const double side : {-1, 1}) c.piece(path("M 44 -84 Q 84 -56 80 2 L 44 -18 Z").stretched(side, 1), mauve);
    boards(c, polygon({{-54, -196}, {54, -196}, {49, 0}, {-49, 0}}), 0x6f8c9c, {.pitch = 22, .turn = 90});
    const Shape door = box(-36, -172, 72, 166, 5);
    boards(c, door, 0x8ea6b4, {.pitch = 18, .turn = 90, .seed = 2});
    c.flat(path("M 6 -156 C -22 -154 -22 -116 8 -118 C -8 -126 -8 -146 6 -156 Z"), night);
    c.piece(circle({25, -84}, 4), iron);
    c.at({-2, -98}, -7, 1, [&] {
        c.cut(box(-25, -8, 46, 16, 2), lilac.darker(.12), 1);
        c.flat(lettering("VACUUM", {-2, 0}, {.size = 10, .face = Face::Black, .fit = 40}), dusk);
    });
    // After the walls, whose top edge at -196 it has to cover.
    metal(c, path("M -64 -190 Q -44 -250 0 -282 Q 44 -250 64 -190 Q 0 -180 -64 -190 Z"), mauve, {.turn = -90});
    rivets(c, sagging({-54, -198}, {54, -198}, 4), 15, 1.8, hull);
}

// Centred on y 460, the middle of `rollArea`, where the twig passes. The drawing must stay within
// that area, 1384 to 1435 across and 442 to 478 down.
void drawRoll(Canvas& c) {
    const Shape roll = box(1387, 444, 45, 32, 6);
    c.piece(roll, snow, {.shade = peach, .strength = .8, .lift = 1});
    c.flat(star({1413, 460}, 6.5, 3).exact(), coral);
    c.cut(oval({1391, 460}, 6, 15.5), cream, .5);
    c.stroke(oval({1391, 460}, 4, 11), biscuit, .8);
    c.flat(oval({1391, 460}, 2.4, 6), walnut);
}

// The sheet starts at 462, behind the roll, so drawRoll has to come after it. Its lowest point,
// 631, is just inside the area's end at 634.
void drawHangingPaper(Canvas& c) {
    drawPaper(c,
              path("M 1392 462 L 1431 462 C 1434 520 1424 560 1431 624 L 1424 630 L 1417 624 L 1410 631 L 1402 625 L "
                   "1391 630 C 1384 570 1394 520 1392 462 Z"));
}

void drawTornPaper(Canvas& c) {
    drawPaper(c, path("M 1394 460 L 1429 460 L 1430 478 L 1422 474 L 1417 486 L 1409 481 L 1403 496 L 1395 488 Z"));
    // The bare core replaces the roll here and hides the scrap's upper edge, so this picture needs
    // no drawRoll over it. Its hole is at the same (1391, 460) as the roll's.
    c.piece(box(1389, 452, 43, 16, 3), oak, {.lift = 1});
    c.line("M 1400 453 L 1406 467 M 1416 453 L 1422 467", walnut, 1);
    c.flat(oval({1391, 460}, 2.4, 6.5), cocoa);
}

}  // namespace art::forest
