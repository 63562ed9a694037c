/*
 * Paints a cellar under a hall, with a boiler, its pipes and a sleeping stoker, and separately a
 * drum, a core and a thread that can be laid over it. drawRoom builds the fixed picture from the
 * wall forwards, and each step hides loose ends left by earlier ones. drawCollar belongs to that
 * picture but can be painted again over the drum. The trap in the ceiling, the opening in the
 * floor and the drum are all centred on x 512, and their widths have to keep fitting each other.
 */
#include "rooms/int_party_tree/cellar.hpp"

#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_house/furnishings.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/terrain.hpp"
#include "rooms/underground/plumbing.hpp"

namespace art::cellar {

using namespace palette;
using namespace plumbing;

namespace {

constexpr double footOfWall = 1446;
constexpr Colour copper = 0xb86a40;

void drawWall(Canvas& c) {
    const Shape wall = box(area.grown(8));
    bricks(c, wall, 0x70404a, 0x3a2434, {.pitch = 27, .seed = 4});
    c.spray(wall, night, {0, 1130}, {0, 780}, .7);

    const Shape alcove = path("M 268 1450 V 1210 C 268 940 736 940 736 1210 V 1450 Z");
    bricks(c, alcove, 0x27565e, 0x16343e, {.pitch = 20, .seed = 9, .lift = 0});
    c.rim(alcove, abyss, 70, .85, {-.4, -.9});
    // The alcove's outline again, but left open at the bottom, so that the stones go up one side
    // and down the other without crossing the floor.
    const Shape arch = path("M 268 1450 V 1210 C 268 940 736 940 736 1210 V 1450");
    Dice dice(3);
    // Dividing by 26 puts the first of the 27 stones at one end of the arch and the last at the
    // other. Each reaches 15 inwards but 15 to 23 outwards, so only the outer edge is ragged.
    for (int stone = 0; stone < 27; ++stone)
        c.at(arch.pointAt(stone / 26.), arch.angleAt(stone / 26.), 1, [&] {
            const double depth = dice.between(15, 23);
            c.piece(box(-21, -depth, 42, depth + 15, 5), mix(Colour{0xa88478}, Colour{0x7a6070}, dice.between(0, 1)),
                    {.lift = 4});
        });
}

/// The hall's floor from below, with the trap that the pedestal will open.
void drawCeiling(Canvas& c) {
    boards(c, box(-10, 760, 1044, 56), cocoa.darker(.2), {.pitch = 18, .lift = 6});
    // The beams at 268 and 756 are 40 wide and so leave 288 to 736 free. The trap from 292 to 732
    // just fits between them.
    for (const double x : {40, 160, 268, 756, 870, 990}) {
        wood(c, box(x - 20, 800, 40, 42, 3), walnut, {.lift = 5});
        for (const double radius : {6, 13}) c.stroke(oval({x, 821}, radius, radius, .2), peat, 1.3, .6);
    }
    const Shape trap = box(292, 802, 440, 22, 3);
    metal(c, trap, gold.darker(.15));
    stripes(c, trap, ink, {.pitch = 40, .turn = 50, .alpha = .85});
    c.flat(box(509, 800, 6, 26), butter);
    c.haze(polygon({{496, 826}, {528, 826}, {730, 1440}, {294, 1440}}), butter, 26, .24);
}

void drawWayOut(Canvas& c) {
    const Shape mouth = oval({-6, 1352}, 124, 164);
    const Shape flange = oval({-6, 1352}, 146, 186);
    metal(c, flange, iron, {.lift = 6});
    // Halfway between the mouth's radii and the flange's: 135 between 124 and 146, and 175 between
    // 164 and 186.
    rivets(c, oval({-6, 1352}, 135, 175), 34, 4, steel);
    c.flat(mouth, navy);
    c.within(mouth, [&] {
        // Each hoop is smaller, lighter and 14 further left than the last, so the pipe seems to
        // lead away out of the picture.
        for (int hoop = 1; hoop < 5; ++hoop)
            c.cut(oval({-6 - 14 * hoop, 1356}, 124 - 12 * hoop, 164 - 20 * hoop), mix(navy, denim, hoop / 5.), 3);
    });
    c.rim(mouth, abyss, 30, .8, {});
    drawNotice(c, {{74, 1136}, -4}, "CRATER", cobalt, ice);
}

void drawFloor(Canvas& c) {
    c.flat(box(-10, footOfWall, 1044, 100), 0x2c2234);
    Dice dice(11);
    double y = footOfWall;
    // Rows get deeper towards the viewer, and their stones wider with them: 48 to 88 in the first
    // row, 102 to 187 in the last. Together they are 96 deep and end at y 1542.
    for (const double depth : {16, 20, 26, 34}) {
        // Each row starts at a random distance left of the picture, so that the joints do not line
        // up. The loop has no step of its own; `x` moves on by each stone's width at the end of
        // the body.
        for (double x = -dice.between(10, 70); x < 1030;) {
            const double width = depth * dice.between(3, 5.5);
            c.piece(box(x, y + 1, width - 3, depth - 2.5, 5),
                    mix(Colour{0x5e4e68}, Colour{0x86687a}, dice.between(0, 1)), {.lift = 1});
            x += width;
        }
        y += depth;
    }
    c.spray(box(-10, footOfWall, 1044, 100), night, {0, 1486}, {0, footOfWall - 8}, .7);
    c.glow({880, 1490}, 190, 44, orange, .55);
}

/// Stands on (0, 0), with a face that it did not ask for.
void drawBoiler(Canvas& c) {
    c.shadow({6, 0}, 140, 12, .8);
    c.bothSides(0, [&] { c.piece(path("M -84 -50 Q -108 -20 -100 0 H -70 Q -76 -20 -50 -40 Z"), soot); });
    const Shape belly = path("M -104 -290 C -140 -170 -124 -70 -70 -34 Q 0 -10 70 -34 C 124 -70 140 -170 104 -290 Z");
    metal(c, belly, copper, {.turn = 90, .lift = 7});
    c.rim(belly, wine.darker(.3), 56, .8, {.9, .4});
    // The hoops are drawn wider than the belly and clipped to it, so their ends follow its bulge.
    c.within(belly, [&] {
        for (const double y : {-176, -52}) {
            const Shape hoop = sagging({-136, y - 12}, {136, y - 12}, 16);
            c.stroke(hoop, bronze.darker(.25), 12);
            rivets(c, hoop, 20, 3, brass);
        }
    });
    const Shape cup = path("M -126 -280 C -130 -400 130 -400 126 -280 Q 0 -256 -126 -280 Z");
    metal(c, cup, iron, {.lift = 5});
    plaid(c, cup, soot, {.pitch = 28, .turn = 45, .alpha = .6});
    c.rim(cup, ink, 30, .7);
    rivets(c, sagging({-116, -287}, {116, -287}, 11), 21, 3.4, steel);
    // Two gauges of unequal size make the eyes, and the grate below them the mouth.
    drawGauge(c, {-44, -222}, 29, 70);
    drawGauge(c, {34, -226}, 34, 104);

    const Shape grate = path("M -62 -68 C -70 -176 70 -176 62 -68 Q 0 -56 -62 -68 Z");
    // The frame is the grate itself, enlarged about a point near its middle, so it shows on every
    // side.
    c.piece(grate.scaled(1.18, {0, -104}), soot, {.lift = 4});
    c.flat(grate, red);
    // Flames first and bars last, so that the fire burns behind them. The clip cuts off the flames
    // that reach below the grate.
    c.within(grate, [&] {
        c.cut(tufted(oval({0, -66}, 56, 50), 26, 20), orange, 0);
        c.cut(tufted(oval({0, -60}, 34, 32), 20, 16), butter, 0);
        for (int bar = -2; bar <= 2; ++bar) c.cut(box(bar * 24 - 3.5, -160, 7, 110), soot);
    });
    c.glow({0, -96}, 150, 120, orange, .4);
}

/// On the heap of acorns that he is paid to shovel.
void drawStoker(Canvas& c) {
    c.shadow({0, 0}, 84, 8, .7);
    c.piece(strip(path("M 54 -10 L 76 -132"), 6, 6), oak);
    c.cut(ring({78, -142}, 12, 7), oak);
    Dice dice(2);
    // Rows of 4, 5, 6 and 7 acorns from the top down, 22 in all, with each lower row in front of
    // the one above. Moving 10 per row, half the spacing of 20, rests each acorn over a gap.
    for (int row = 3; row >= 0; --row)
        for (int k = 0; k < 7 - row; ++k) {
            const Point place{-60 + 20 * k + 10 * row + dice.spread(3), -10 - 15 * row};
            c.at(place, dice.spread(80), .66, [&] { drawAcorn(c, ginger.darker(.2), cocoa); });
        }
    const SquirrelPose dozing{.nod = 14, .face = squirrel::serene, .ears = 36, .nearHand = {12, -30}};
    c.at({14, -50}, -24, .7, [&] { drawSquirrel(c, dozing, {0xa89c9c, denim, false}); });
    c.flat(lettering("z z Z", {6, -160}, {.size = 17, .face = Face::Black, .jitter = 1}).rotated(-20, {6, -160}),
           lilac);
}

void drawWorks(Canvas& c) {
    drawCog(c, {214, 1052}, 62, bronze);
    drawCog(c, {136, 984}, 46, iron);
    drawCog(c, {776, 1040}, 44, iron);
    // This pipe and the ones from (830, 1130), (800, 1340) and (950, 1130) begin inside the
    // boiler's outline. The boiler has to be painted after them to hide their open ends.
    drawPipe(c, {{890, 1110}, {890, 980}, {960, 980}, {960, 830}}, 44, iron);
    drawPipe(c, {{830, 1130}, {830, 918}, {560, 918}, {560, 880}, {214, 880}, {214, 1000}}, 20, copper);
    drawPipe(c, {{800, 1340}, {748, 1340}, {748, 1456}, {700, 1456}}, 18, copper);
    drawHandWheel(c, {830, 1004}, 24, red.darker(.15));
    drawGauge(c, {660, 918}, 24, -40);
    for (const auto& [place, size] : {std::pair{Point{992, 1064}, 13.}, {{1006, 1032}, 19.}})
        c.faded(.6, [&] { drawPuff(c, place, size, lilac); });
    drawPipe(c, {{950, 1130}, {984, 1120}, {984, 1090}}, 12, brass);
}

}  // namespace

void drawRoom(Canvas& c) {
    drawWall(c);
    drawRoot(c, curve({{110, 790}, {60, 900}, {70, 1010}, {20, 1130}}), 84, walnut);
    drawRoot(c, curve({{330, 790}, {320, 900}, {262, 970}, {250, 1120}, {196, 1260}}), 54, walnut);
    drawRoot(c, curve({{700, 790}, {730, 900}, {790, 980}, {770, 1110}, {790, 1230}}), 60, walnut);
    drawWorks(c);
    // After the roots, which begin at y 790, behind the boards that reach down to 816.
    drawCeiling(c);
    drawWayOut(c);
    // After the way out, because the pipe's flange reaches down to y 1538 and the floor has to
    // cover what lies below the foot of the wall.
    drawFloor(c);
    c.at({{892, 1470}}, [&] { drawBoiler(c); });
    c.at({196, 1462}, 0, .9, [&] { drawStoker(c); });
    drawNotice(c, {{502, 1006}, 2, 1.15}, "GOING UP\nNO DOGS", cream, velvet);
    drawWorkLamp(c, {176, 820}, 330);
    drawWorkLamp(c, {672, 820}, 250);
    c.shadow({520, 1496}, 270, 22, .8);
    metal(c, oval({512, 1496}, 238, 17), iron);
    c.flat(oval({512, 1495}, 219, 11), ink);
    drawCollar(c);
}

void drawCollar(Canvas& c) {
    // The clip follows the near lip of the opening, from x 292 to 732, and keeps only what lies in
    // front of it. Painted over the drum, which is 299 to 725 wide and reaches below y 1532, this
    // hides its lower end and makes it stand in the floor.
    c.within(path("M 250 1496 H 292 C 296 1509 728 1509 732 1496 H 780 V 1550 H 250 Z"), [&] {
        // drawFloor starts its own Dice from the same number on each call, so these stones match
        // those already there.
        drawFloor(c);
        const Shape collar = oval({512, 1497}, 238, 19);
        metal(c, collar, gold.darker(.2));
        stripes(c, collar, ink, {.pitch = 36, .turn = 40, .alpha = .8});
    });
}

void drawForeground(Canvas& c) {
    // One dark colour for all of it, so that what is nearest reads as an outline. The roots keep
    // to the two sides and leave the middle open.
    constexpr Colour unlit = 0x34202e;
    drawRoot(c, curve({{1050, 800}, {1010, 900}, {1030, 1060}, {1004, 1210}}), 70, unlit);
    drawRoot(c, curve({{-30, 810}, {14, 900}, {-4, 1000}, {16, 1090}}), 56, unlit);
    for (const auto& [place, turn] : {std::pair{Point{992, 1516}, 70}, {{944, 1530}, -40}, {{14, 1528}, -70}})
        c.at(place, turn, 1.5, [&] { drawAcorn(c, unlit.lighter(.1), unlit); });
}

void dim(Canvas& c) {
    indoors::lightByLamps(
        c, area, 0x9484b4,
        {{{500, 1330}, 360, 330}, {{880, 1370}, 240, 240}, {{176, 1300}, 230, 290}, {{660, 1090}, 200, 170}});
}

void drawDrum(Canvas& c) {
    const Shape side = path("M 299 1436 H 725 V 1532 Q 512 1548 299 1532 Z");
    metal(c, side, brass, {.turn = 90, .lift = 0});
    rivets(c, sagging({310, 1516}, {714, 1516}, 8), 26, 4, gold);
    const Shape skirt = path("M 299 1436 H 725 V 1490 Q 512 1504 299 1490 Z");
    cloth(c, skirt, velvet);
    stripes(c, skirt, wine, {.pitch = 17, .turn = 90, .alpha = .5});
    c.within(side, [&] {
        for (int swag = 0; swag < 5; ++swag) {
            // Five swags of 85.2 fill the drum's 426 exactly, from 299 to 725. A different number
            // of swags needs a different width. The crests hide the joins, and the clip trims the
            // one on the left edge.
            const double x = 299 + 85.2 * swag;
            c.piece(sagging({x, 1442}, {x + 85.2, 1442}, 32), red, {.lift = 3});
            c.dashes(sagging({x, 1444}, {x + 85.2, 1444}, 32), gold, 4.5, 2, 4);
            c.at({x, 1472}, 0, 1, [&] { drawAcornCrest(c, gold); });
        }
    });
    // Comes after the cloth and swags so that they darken towards the right along with the metal.
    c.spray(side, wine.darker(.4), {600, 0}, {740, 0}, .7);
    metal(c, path("M 298 1435 H 726 V 1442 C 720 1453 304 1453 298 1442 Z"), brass);
    c.piece(box(298, 1427.5, 428, 15, 7).with(oval({512, 1437}, 212, 8)), gold, {.strength = .3, .lift = 0});
}

// Drawn round its own (0, 0), unlike the drum, which is in the room's coordinates. The light strip
// at the left and the dark at the right make the flat box look round.
void drawCore(Canvas& c) {
    const Shape core = box(coreArea.grown(6));
    metal(c, core, iron, {.turn = 90});
    c.haze(box(-110, -190, 50, 380), silver, 22, .6);
    c.spray(core, ink, {20, 0}, {175, 0}, .8);
}

void drawThread(Canvas& c) {
    // Each turn falls from 12 below `y` at the left to 12 above it at the right, so the stack
    // looks like a screw. The turns are alike and 36 apart: shifted by 36, the thread falls on
    // itself except at its ends.
    for (double y = -190; y < 220; y += 36) {
        const Shape turn = strip(sagging({-178, y + 12}, {178, y - 12}, 9), 17, 17);
        c.cut(turn, steel, 4);
        c.spray(turn, soot, {0, 0}, {190, 0}, .8);
        c.line(sagging({-170, y + 8}, {40, y + 2}, 3), enamel, 4, .8);
    }
}

}  // namespace art::cellar
