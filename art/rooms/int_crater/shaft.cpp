/*
 * Paints the ground of the crater room as one picture two screens high, from the Moon's surface
 * down a narrowing shaft to the floor. draw calls the helpers from back to front, and that order
 * is what hides roots, feet and cut edges. Helpers work in the room's coordinates, or about a
 * local (0, 0) that Canvas::at has placed. They share little but colours and the height of the
 * floor; those that throw dice have their own fixed seeds, so a change to one does not disturb the
 * others.
 */
#include "rooms/int_crater/shaft.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_crater/cheese_mine.hpp"
#include "rooms/int_crater/finds.hpp"
#include "rooms/int_crater/hatch.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/terrain.hpp"
#include "rooms/underground/plumbing.hpp"

namespace art::crater_shaft {

using namespace palette;
using namespace finds;
using plumbing::drawNotice;

namespace {

// The far edge of the floor. The lowest bed of the far wall and the plain both start from it, so
// they move together.
constexpr double backOfFloor = 1372;
constexpr Soil deepSoil{0x6c90c4, cobalt, navy};
constexpr Soil unlitSoil{navy, 0x16224a, abyss};
constexpr Colour pitchDark = 0x060818;

/// The colour of the rock at a height: the Moon's dust at the top, and ever deeper blue.
Colour rockAt(double y) {
    // Both formulas give 0x44549c at 560, so the colour makes no step there. Above 300 it stays
    // slate, and below 1120 it stays at the darkest blue; 430 is halfway through the first blend.
    if (y < 560) return mix(slate, Colour{0x44549c}, std::max(0., y - 300) / 260);
    return mix(Colour{0x44549c}, Colour{0x1c3468}, std::min(1., (y - 560) / 560));
}

/// A place on the far wall: `round` goes from -1 at its left to 1 at its right. The shaft narrows as it falls.
Point onWall(double round, double depth) {
    // The angle runs to 1.45 radians, almost a quarter turn, so equal steps of `round` bunch up at
    // the sides as on a cylinder. At depth 0 the wall spans about x 183 to 1057; at 740, the most
    // that drawColumns asks for, it is about .36 as wide. At 1150 it closes to x 620, and beyond
    // that left and right would swap.
    const double across = std::sin(round * 1.45);
    return {620 + across * 440 * (1 - depth / 1150), 280 + 62 * across * across + depth};
}

/// Columns of rock in tiers, each tier further down and further in the dark. The right side catches the light.
void drawColumns(Canvas& c) {
    Dice dice(5);
    // The longest tier is painted first, so the shorter ones stand in front of it. `gloom` falls
    // from about .88 to .15 on the way, which makes the front tier the brightest.
    for (const double reach : {560, 370, 215, 95}) {
        const double gloom = reach / 640;
        for (double round = -1; round < 1;) {
            const double next = round + dice.between(.06, .13);
            const double foot = reach * dice.between(.72, 1.25);
            const double edge = mix(round, next, dice.between(.45, .7));
            const Colour lit = mix(mix(violet, lavender, (round + 1) * dice.between(.36, .56)), navy, gloom * 1.1);
            const Point tip = onWall(edge, foot + dice.between(14, 40));
            const Shape column = torn(
                polygon({onWall(round, -20), onWall(next, -20), onWall(next, foot), tip, onWall(round, foot)}), 2, 26);
            c.cut(column, lit, 5);
            c.flat(polygon({onWall(edge, -20), onWall(next, -20), onWall(next, foot), tip}), night, .34);
            round = next;
        }
    }
}

/// The middle of the shaft, where the light from above has given out and the crystals' has not begun.
void drawDarkness(Canvas& c) {
    c.haze(polygon({{100, 330}, {330, 320}, {620, 720}, {100, 720}}), night, 16, .55);
    // Five ovals about the same centre, each smaller than the last. Where all of them overlap, .66
    // to the fifth power, or about .13, of the rock is left showing, while the outermost band has
    // one layer, so the dark deepens by degrees.
    for (const double top : {440, 490, 540, 590, 640}) {
        const Shape depth = oval({620, 760}, 620 - (top - 440), 760 - top);
        c.faded(.34, [&] { c.haze(depth, pitchDark, 34, 1); });
    }
}

/// Each is smaller and dimmer than the last.
void drawDepthMarks(Canvas& c) {
    double gloom = .1;
    for (const auto& [words, place] : {std::pair{"DEEP", Placement{{640, 372}, -4, .8}},
                                       {"DEEPER", {{622, 452}, 5, .64}},
                                       {"DEEPER STILL", {{632, 516}, -3, .52}},
                                       {"OH DEAR", {{622, 564}, 6, .42}}}) {
        c.tinted(night, gloom, [&] { drawNotice(c, place, words, butter, cocoa); });
        gloom += .12;
    }
}

/// Knocked off the rim, and still on their way.
void drawFallingStones(Canvas& c) {
    for (const auto& [stone, size] : {std::pair{Point{266, 446}, 9.}, {{290, 508}, 6.5}, {{304, 560}, 4.5}}) {
        for (const double side : {-.5, .4})
            c.line(polyline({stone + Point{side - 1.2, -6} * size, stone + Point{side, -1.6} * size}), dust, 1.6, .6);
        c.piece(oval(stone, size, size * .8, .6), dust, {.shade = slate});
    }
}

/// Beds of rock, each overhanging the next, that curve round the inside of the shaft.
void drawFarWall(Canvas& c) {
    Dice dice(7);
    // Goes from the floor upwards, so that each bed is painted over the top of the one below and
    // overhangs it. A bed reaches at least 120 above its y, more than the largest step of 70, so
    // no gap opens between them.
    for (double y = backOfFloor; y > 800; y -= dice.between(36, 70)) {
        // Negative above y 1024 and positive below it, so a high lip arches up in the middle and a
        // low one sags, as if seen from a height between them. At 1372 it is about 24, and at 800
        // about -15.
        const double bow = mix(-50, 26, (y - 300) / 1100);
        std::vector<Point> edge;
        // The lip is laid from right to left, and the three points added afterwards run back from
        // left to right. Reversing just one of them would make the outline cross itself.
        for (double x = 1060; x > -60; x -= dice.between(40, 90))
            edge.emplace_back(x, y + 30 + bow * (1 - std::pow((x - 620) / 420, 2)) + dice.spread(9));
        const Shape lip = polyline(edge);
        edge.insert(edge.end(), {{-60, y - 120}, {620, y - 170}, {1060, y - 120}});
        const Shape bed = torn(polygon(edge), 3, 18);
        const Colour colour = mix(rockAt(y), dice.pick({abyss, denim, violet, teal}), dice.between(.08, .26));
        c.haze(strip(lip.moved({0, 9}), 20, 20), abyss, 7, .5);
        c.cut(bed, colour, 3);
        for (int k = 0; k < 26; ++k) {
            const Point foot = lip.pointAt(dice.between(0, 1));
            const double height = dice.between(14, 40);
            if (k % 3 == 0)
                c.piece(oval(foot - Point{0, height}, dice.between(4, 11), 4, .4), colour.lighter(.14), {.lift = 1});
            else
                c.line(polyline({foot, foot + Point{dice.spread(5), -height / 2}, foot + Point{3, -height}}),
                       colour.darker(.45), 2.4, .6);
        }
    }
}

/// Clefts that run down through several beds, and step aside at each.
void drawClefts(Canvas& c) {
    Dice dice(12);
    for (Point at : {Point{350, 900}, {730, 1150}, {870, 900}}) {
        std::vector<Point> course;
        for (int step = 0; step < 7; ++step) {
            course.push_back(at);
            at += Point{dice.spread(20), dice.between(14, 40)};
        }
        const Shape cleft = strip(polyline(course), 1, 1, dice.between(5, 10));
        // The light copy lies 2.5 to the right and shows as a thin lit edge, so it has to go
        // before the dark one.
        c.flat(cleft.moved({2.5, 1}), periwinkle, .5);
        c.flat(cleft, abyss, .8);
    }
}

/// A shelf of rock that juts from the far wall, with its top on (0, 0).
void drawShelf(Canvas& c, double half, Colour rock) {
    const Shape corbel = torn(polygon({{-half, 0},
                                       {half, 0},
                                       {half * .7, half * .4},
                                       {half * .3, half * .55},
                                       {0, half * 1.1},
                                       {-half * .4, half * .5},
                                       {-half * .8, half * .35}}),
                              3);
    c.haze(corbel.moved({10, 18}), abyss, 9, .8);
    for (const double side : {-.75, .7})
        c.piece(torn(oval({side * half, half * .24}, half * .5, half * .24, .4), 3), rock.darker(.3), {.lift = 3});
    c.piece(corbel, rock.darker(.2), {.shade = abyss, .strength = .9, .lift = 4});
    c.flat(polygon({{-half * .9, 2}, {-half * .1, 2}, {0, half}, {-half * .4, half * .46}}), rock.lighter(.3), .4);
    c.piece(oval({}, half * 1.04, half * .12, .3), rock.lighter(.4));
}

void drawShelves(Canvas& c) {
    // The heights given to rockAt choose a shade and are not the shelves' own: the shelf at 716
    // asks for 900 and comes out darker, and the one at 900 asks for 760 and comes out paler.
    c.at({{450, 452}}, [&] {
        drawShelf(c, 50, rockAt(420));
        drawLastHole(c);
    });
    c.at({{800, 716}}, [&] {
        c.glow({20, -30}, 130, 90, cobalt, .5);
        drawShelf(c, 78, rockAt(900));
        drawMouseHouse(c);
    });
    c.at({{650, 900}}, [&] {
        drawShelf(c, 44, rockAt(760));
        c.at({0, -2}, 0, .5, [&] { drawCrystals(c, azure, 30); });
    });
    for (const Point hole : {Point{800, 548}, {300, 1030}, {800, 990}}) c.at({hole}, [&] { drawLurker(c); });
}

void drawSurface(Canvas& c) {
    drawPeaks(c, {-20, 120, 1070, 150}, violet.darker(.15), mauve, 21);
    drawFoothills(c, {-20, 222, 1070, 56}, dusk.lighter(.08), plum, 4);
    c.at({880, 240}, 0, .42, [&] { drawDistantParty(c); });
    drawPlain(c, {-20, 262, 1070, 130}, {}, 5);
}

void drawMouth(Canvas& c) {
    // The first two curves of `mouth` repeat `farRim` exactly, so that the dust laid along the rim
    // covers the edge of the clip. Change both together.
    const Shape farRim = path("M 200 352 C 260 296 480 284 640 286 C 800 286 960 300 1050 340");
    const Shape mouth = path("M 200 352 C 260 296 480 284 640 286 C 800 286 960 300 1050 340 V 1550 H -20 V 352 Z");
    c.within(mouth, [&] {
        c.fill(abyss);
        drawFarWall(c);
        drawClefts(c);
        c.spray(mouth, abyss, {520, 0}, {140, 0}, .8);
        c.spray(mouth, abyss, {800, 0}, {1080, 0}, .6);
        // The columns come after the shading of the sides and so keep their own light; the
        // darkness comes last, to swallow their feet.
        drawColumns(c);
        drawDarkness(c);
    });
    c.piece(torn(strip(farRim, 16, 16, 4), 4, 20), dust, {.shade = slate, .lift = 4});
    for (const double along : {.2, .47, .66, .9}) drawRocks(c, farRim.pointAt(along), 18 + along * 16);
}

/// A cliff cut through, with dust on top.
void drawCliff(Canvas& c, const Shape& outline, Point towardsShaft, int seed) {
    const Shape cliff = torn(outline, 5, 22);
    // `towardsShaft` is a unit step to the right or left, and steers the cast shadow, the tilt of
    // the beds and the lit rim together. The shadow goes before the cliff, so that it falls on
    // what is already painted behind it.
    c.haze(cliff.moved(towardsShaft * 16), abyss, 18, .7);
    strata(c, cliff, {0x2a3c78, 0x1d2f5e, 0x35488a, 0x22285a, 0x2a4a7c},
           {.pitch = 46, .turn = towardsShaft.x * 7, .seed = seed, .lift = 5});
    c.spray(cliff, violet, {0, 560}, {0, 330}, .85);
    c.spray(cliff, abyss, {0, 800}, {0, 1600}, .6);
    c.rim(cliff, periwinkle, 9, .75, towardsShaft);
}

void drawLeftCliff(Canvas& c) {
    const Shape outline = path(
        "M -20 336 L 232 338 L 238 366 L 196 410 L 204 470 L 168 520 L 214 600 L 262 640 L 250 690 "
        "L 206 740 L 232 830 L 296 880 L 280 930 L 200 990 L 150 1090 L 160 1160 L 104 1250 "
        "L 120 1340 L 170 1410 L -20 1440 Z");
    drawCliff(c, outline, {1, 0}, 3);
    // The clip ends the seam of cheese at the cliff's face: its right end is drawn to x 270, past
    // the edge of the rock.
    c.within(outline, [&] {
        drawCheese(c, path("M -20 690 Q 90 660 270 672 L 250 700 L 214 734 Q 90 740 -20 790 Z"));
        c.at({84, 470}, -24, 1, [&] { c.piece(motif::bone(96), parchment.darker(.2)); });
        c.at({130, 888}, 22, 1, [&] { drawSaucer(c); });
        c.at({{70, 590}}, [&] { drawAmmonite(c, 34); });
        c.at({{62, 1110}}, [&] { drawAmmonite(c, 44); });
    });
    const Shape top =
        torn(path("M -20 316 Q 120 312 214 322 L 240 338 L 236 356 Q 150 376 90 362 Q 30 354 -20 372 Z"), 2.5);
    c.piece(top, dust, {.shade = slate, .lift = 4});
    drawPebbles(c, {0, 346, 200, 14}, 7);
}

void drawRightCliff(Canvas& c) {
    const Shape outline = path(
        "M 1050 330 L 984 344 L 966 380 L 990 450 L 950 540 L 900 590 L 916 640 L 964 700 "
        "L 940 800 L 890 860 L 904 920 L 950 980 L 936 1090 L 950 1200 L 1050 1440 Z");
    drawCliff(c, outline, {-1, 0}, 8);
    c.within(outline, [&] { drawCheese(c, path("M 900 650 L 1050 664 V 740 L 930 712 Z")); });
    c.piece(torn(path("M 1050 322 L 976 332 L 962 352 L 1050 372 Z"), 2.5), dust, {.shade = slate, .lift = 4});
}

/// It was not made for this crater.
void drawRopeLadder(Canvas& c) {
    // Each rung is turned about its own middle and then moved down, to y 26, 53, 80 and 107. The
    // right rope ends at 88, so the last rung, turned by 38 degrees, hangs by its left end from
    // the longer rope.
    for (int rung = 0; rung < 4; ++rung)
        wood(c, box(-22, -3, 44, 6, 2).rotated(rung == 3 ? 38 : rung * 3 - 2).moved({0, 26 + 27 * rung}),
             oak.darker(.2));
    c.stroke(path("M -16 -4 Q -19 50 -15 104 l -4 8 m 4 -8 l 3 9 M 16 -4 Q 14 40 17 88"), biscuit.darker(.2), 2.6);
}

/// Carries the paraboot, which stands further out than the rim reaches.
void drawDivingBoard(Canvas& c) {
    wood(c, strip(polyline({{200, 404}, {268, 346}}), 8, 7), walnut, {.turn = -40});
    wood(c, box(130, 334, 170, 13, 5), oak, {.lift = 4});
    for (const double x : {142, 158}) rivet(c, {x, 340}, 2.6, iron);
}

void drawWarning(Canvas& c) {
    wood(c, box(-3, -84, 6, 84), walnut);
    drawNotice(c, {{0, -84}, -3, .85}, "MIND\nTHE STEP", butter, cocoa);
}

void drawFloor(Canvas& c) {
    // The spires stand on y 1390, a little below the floor's far edge at 1372, so the plain
    // painted next buries their feet.
    for (const auto& [foot, height] : {std::pair{Point{214, 1390}, 190.}, {{828, 1390}, 130.}}) {
        const Shape spire = path("M -.3 0 Q -.12 -.3 -.1 -.6 L -.02 -1 L .06 -.9 Q .1 -.3 .32 0 Z");
        c.piece(torn(spire.scaled(height).moved(foot), 3), 0x2c4c8c, {.shade = abyss, .strength = .8, .lift = 4});
    }
    drawPlain(c, {-20, backOfFloor, 1070, 180}, {0x40619e, 0x2c4884, navy}, 9);
    c.spray(box(-20, backOfFloor - 14, 1070, 200), abyss, {330, 0}, {-20, 0}, .7);
    c.faded(.55, [&] { c.haze(oval({600, 1436}, 230, 42), ice, 14, .85); });
    // Right under the paraboot as it touches down, in the moonbeam.
    constexpr Point target{586, 1446};
    // The heights are .22 of the widths, which lays the rings flat on the floor: the outermost has
    // radii of 118 and about 26. The letters are squashed for the same reason.
    for (const double radius : {30, 74, 118})
        c.stroke(oval(target, radius, radius * .22), radius == 74 ? ice : coral, 6, .6);
    c.flat(
        lettering("LAND HERE", {}, {.size = 20, .face = Face::Black}).stretched(1.2, .6).moved(target + Point{0, 50}),
        ice, .6);

    c.glow({840, 1436}, 150, 40, gold, .45);
    c.piece(polygon({{742, 1420}, {850, 1420}, {858, 1452}, {730, 1452}}), clay);
    c.flat(lettering("GO AWAY", {}, {.size = 19, .face = Face::Black}).stretched(1, .7).moved({794, 1441}), peat);
}

/// It shows only low down, where there is dust in the air.
void drawMoonbeam(Canvas& c) {
    // Three beams with the same foot and ever lower tops. Down to 920 there is one layer, and
    // below 1040 there are three, so the light grows as it falls.
    for (const double top : {800, 920, 1040}) {
        c.faded(.2, [&] {
            c.haze(polygon({{430, top}, {660, top}, {810, 1430}, {400, 1430}}), ice, 44, .5);
            c.haze(polygon({{480, top}, {500, top}, {560, 1430}, {470, 1430}}), snow, 10, .26);
            c.haze(polygon({{610, top}, {624, top}, {740, 1430}, {680, 1430}}), snow, 8, .26);
        });
    }
    Dice dice(4);
    for (const Point mote : dice.scatter({420, 780, 320, 600}, 60))
        c.flat(circle(mote, dice.between(.8, 2.2)).exact(), ice, dice.between(.4, .9));
}

/// All the astronaut's earlier shots.
void drawLostBalls(Canvas& c) {
    for (const Point ball : {Point{226, 1462}, {243, 1468}, {300, 1506}, {486, 1452}, {452, 1514}, {690, 1478}}) {
        c.shadow(ball + Point{3, 5}, 9, 2.5);
        c.piece(circle(ball, 6).exact(), ice, {.shade = cobalt, .lift = 1});
    }
}

void drawCrystalBeds(Canvas& c) {
    constexpr Placement beds[] = {{{236, 634}, 24, .6},  {{268, 874}, 20, .8},   {{924, 580}, -26, .62},
                                  {{908, 856}, -44, .7}, {{146, 1160}, 60, .62}, {{176, 1412}, 10, 1.2}};
    int seed = 0;
    for (const Placement& bed : beds)
        c.at(bed, [&] {
            // Raised before use, so the beds get the seeds 1 to 6, and those with 1 and 4 are
            // periwinkle. A bed put in the middle of the list changes the seeds of those after it,
            // and with them their shapes and colours.
            ++seed;
            drawCrystals(c, seed % 3 == 1 ? periwinkle.lighter(.2) : azure, seed);
        });
}

}  // namespace

void draw(Canvas& c) {
    drawSurface(c);
    drawMouth(c);
    c.faded(.8, [&] { c.at({470, 1122}, -4, 1, [&] { drawFossilDog(c); }); });
    drawDepthMarks(c);
    drawShelves(c);
    c.at({770, 294}, 0, .9, [&] { drawRopeLadder(c); });
    c.at({372, 300}, 7, 1, [&] { drawWarning(c); });
    drawFloor(c);
    drawMoonbeam(c);
    c.tinted(navy, .3, [&] { c.at({{350, 1384}}, [&] { cheese_mine::draw(c); }); });
    // Before the cliffs, which then cover the roots of the crystals along their edges.
    drawCrystalBeds(c);
    drawLeftCliff(c);
    drawRightCliff(c);
    drawDivingBoard(c);
    drawFallingStones(c);
    drawLostBalls(c);
    drawRocks(c, {130, 1444}, 70, deepSoil);
    c.at({84, 1440}, -6, 1.1, [&] { drawCrystals(c, azure, 12); });
    // The tube is painted with its mouth open, because the lid is drawn apart from the ground in
    // both its positions.
    crater_hatch::drawTube(c);
    drawRocks(c, {60, 1556}, 170, unlitSoil);
    drawRocks(c, {990, 1560}, 140, unlitSoil);
    drawRock(c, {700, 1550}, 110, 34, unlitSoil);
}

}  // namespace art::crater_shaft
