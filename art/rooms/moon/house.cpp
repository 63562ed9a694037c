/*
 * Builds the house from overlapping cut pieces, working from the back to the front, so the order
 * of calls decides what hides what. `drawBuilding` puts up the lean-to and the chimney, then the
 * main wall with its openings, and lays the roof over the top edges. The door, windows, chimney,
 * vane, tile and plank are each drawn about their own origin, which lets them be placed, tilted
 * and scaled here or used loose elsewhere. `lamplight` is handed down to whatever has glass in it,
 * and there it blends night colours into lit ones. Random details come from dice with fixed seeds,
 * local to each function, so an extra roll shifts those after it.
 */
#include "rooms/moon/house.hpp"

#include "kit/paint/paint.hpp"

namespace art::house {

using namespace palette;

namespace {

constexpr Colour tileColours[] = {red, 0xde5a40, 0xc43a3c};

// A round-topped opening standing on y 0. The arc's centre is set one radius below the top, so
// `archway(94, 410)` has its centre at y -316 and its crown at -410. The feet are then added right
// before left, carrying on round from the arc's right end; the other way about, the sides would
// cross. They stand 3 further in than the arc. `height` has to be more than `halfWidth`.
Shape archway(double halfWidth, double height) {
    Shape::Contour outline = arc({0, halfWidth - height}, halfWidth, 180, 360).contours[0];
    outline.insert(outline.end(), {{halfWidth - 3, 0}, {3 - halfWidth, 0}});
    return polygon(outline);
}

void drawGlass(Canvas& c, const Shape& glass, double lamplight) {
    const Rect area = glass.bounds();
    c.flat(glass, mix(navy, butter, lamplight));
    c.spray(glass, mix(dusk, orange, lamplight), area.at(.4, .2), area.at(.6, 1.1), .7);
}

void drawClapboards(Canvas& c, const Shape& wall, Colour paint) {
    const Rect area = wall.bounds();
    c.cut(wall, paint, 3);
    c.within(wall, [&] {
        Dice dice(4);
        // Goes from the bottom up, so that each board overlaps the one below. Boards are 44 high
        // and set 31 to 37 apart, which leaves at least 7 of overlap to absorb the uneven lower
        // edges.
        for (double y = area.bottom(); y > area.y; y -= dice.between(31, 37)) {
            const Shape board = polygon({{area.x - 5, y - 44},
                                         {area.right() + 5, y - 44},
                                         {area.right() + 5, y + dice.spread(4)},
                                         {area.x - 5, y + dice.spread(4)}});
            const Colour tint = dice.pick({jade, pine, azure});
            c.cut(board, mix(paint, tint, dice.between(0, .26)), 1.8);
            const double joint = dice.between(area.x, area.right());
            c.line(polyline({{joint, y - 32}, {joint + 1, y - 3}}), spruce, 1.6, .5);
            for (const double side : {-6, 6}) c.flat(circle({joint + side, y - 14}, 1.3), spruce, .6);
        }
    });
    woodGrain(c, wall, paint, {.alpha = .6});
    c.spray(wall, 0x1b3f58, area.at(.35, .4), area.at(1.1, .8), .7);
}

void drawFooting(Canvas& c, double left, double right) {
    bricks(c, box(left, -40, right - left, 46), 0xa8707a, plum, {.pitch = 17});
}

void drawTulip(Canvas& c, Point foot, double height, double lean, Colour colour) {
    c.at(foot, lean, 1, [&] {
        // The stem stands upright here and the flower is moved to its end; the lean turns both
        // together about the foot.
        c.stroke(polyline({{}, {0, -height}}), moss, 2.2);
        c.bothSides(0, [&] { c.piece(strip(path("M 0 2 Q 4 -12 11 -22"), 2, 1, 6), grass, {.lift = 1}); });
        c.piece(path("M -8 -15 L -3 -10 L 0 -17 L 3 -10 L 8 -15 C 11 5 -11 5 -8 -15 Z").moved({0, -height}), colour,
                {.lift = 1});
    });
}

void drawWindowBox(Canvas& c) {
    Dice dice(9);
    for (double x = -56; x < 60; x += 18.5) {
        // Rolled on its own line because C++ does not fix the order of arguments: two rolls inside
        // the call below could swap.
        const double height = dice.between(20, 42);
        drawTulip(c, {x, 0}, height, x * .22, dice.pick({gum, gold, coral, cream}));
    }
    // Covers the feet of the tulips, which stand at y 0 behind its upper edge.
    wood(c, polygon({{-72, -2}, {72, -4}, {65, 30}, {-66, 31}}), clay, {.lift = 3});
    c.piece(box(-76, -6, 152, 9, 3), ginger);
}

void drawShutter(Canvas& c) {
    // Drawn for the right side only, starting at x 62 where the window's frame ends;
    // `drawDressedWindow` mirrors it.
    c.piece(box(62, -84, 36, 168, 3), 0x27566e, {.lift = 3});
    for (double y = -30; y < 76; y += 11) c.line(polyline({{68, y}, {92, y}}), night, 2.4, .5);
    c.flat(path("M 80 -48 C 62 -62 74 -72 80 -63 C 86 -72 98 -62 80 -48 Z"), night, .8);
}

void drawDressedWindow(Canvas& c, double lamplight) {
    c.glow({}, 170, 190, gold, .5 * lamplight);
    c.bothSides(0, [&] { drawShutter(c); });
    drawWindow(c, lamplight);
    c.piece(rounded({{-74, -84}, {0, -112}, {74, -84}}, 4), cream, {.lift = 3});
    // Goes on after the window, as the blooms stand in front of the lower part of the glass.
    c.at({0, 96}, 0, 1, [&] { drawWindowBox(c); });
}

void drawPorchLamp(Canvas& c, double lamplight) {
    c.glow({0, 30}, 110, 110, butter, .7 * lamplight);
    c.stroke(path("M -26 -4 C -26 -30 0 -30 0 -2"), soot, 3.5);
    const Shape glass = polygon({{-16, 12}, {16, 12}, {11, 48}, {-11, 48}});
    drawGlass(c, glass, lamplight);
    c.glow({0, 30}, 12, 16, snow, lamplight);
    c.stroke(glass, soot, 2.5);
    c.piece(rounded({{-23, 14}, {0, -5}, {23, 14}}, 3), iron);
}

/// One slope of tiles, laid from the eave up to the ridge.
void drawSlope(Canvas& c, const Shape& slope, int seed) {
    Dice dice(seed);
    c.cut(scalloped(strip(slope.moved({0, 30}), 20, 20), 6, 24), cream, 5);
    c.cut(strip(slope.moved({0, 8}), 26, 26), wine, 3);
    // Tiles are about 33 apart and 49 long, so each covers the end of the one before. The main
    // slope, about 437 long, gives 13 gaps and thus 14 tiles to a course. A slope shorter than 33
    // would give a count of 0, and `t` divides by it.
    const int count = static_cast<int>(slope.length() / 33);
    // The lower course is first, for the upper one to lie over it.
    for (const double course : {2, -22}) {
        for (int k = 0; k <= count; ++k) {
            const double t = 1. * k / count;
            // The quarter turn points a tile's round end back along the path, so the path has to
            // run from eave to ridge for the tiles to face downhill.
            const double turn = slope.angleAt(t) + 90 + dice.spread(5);
            c.at(slope.pointAt(t) + Point{0, course}, turn, 1, [&] { drawRoofTile(c, dice.pick(tileColours)); });
        }
    }
}

void drawLeanTo(Canvas& c, double lamplight) {
    const Shape wall = polygon({{290, -350}, {530, -250}, {518, 0}, {290, 0}});
    drawClapboards(c, wall, teal.darker(.16));
    c.spray(wall, night, {400, 0}, {300, 0}, .6);
    drawFooting(c, 300, 524);
    c.at({424, -165}, 4, .85, [&] { drawAtticWindow(c, lamplight); });
    metal(c, strip(path("M 556 -226 Q 556 -196 530 -186 Q 516 -180 516 -160 L 510 -24 Q 512 -8 534 -6"), 13, 13),
          steel);
    // The path is written large because the scale of .8, which makes the tiles smaller, shrinks it
    // too: its eave at (690, -322) lands on (552, -258), just beyond the wall's corner.
    c.at({0, 0}, 0, .8, [&] { drawSlope(c, path("M 690 -322 Q 540 -364 400 -442"), 3); });
}

void drawIvy(Canvas& c) {
    Dice dice(12);
    const Shape stem = curve({{-296, 0}, {-312, -90}, {-300, -190}, {-324, -290}, {-290, -370}, {-226, -420}});
    c.stroke(stem, cocoa, 3);
    for (const Point place : stem.points(7)) {
        const Point leaf = place + Point{dice.spread(15), dice.spread(8)};
        const double turn = dice.spread(70);
        c.at(leaf, turn, dice.between(.7, 1.15), [&] {
            c.piece(path("M 0 13 C -18 0 -10 -13 0 -6 C 10 -13 18 0 0 13 Z"), dice.pick({grass, moss, lime}));
        });
    }
}

void drawBone(Canvas& c) {
    Shape bone = box(-42, -10, 84, 20);
    // The knobs are joined to the bar before anything is painted, so that the bone has one outline
    // and no seams.
    for (const Point knob : {Point{-44, -9}, {-44, 9}, {44, -9}, {44, 9}}) bone = bone.with(circle(knob, 12));
    c.piece(bone, cream, {.strength = .35});
    c.flat(lettering("PINDREL", {}, {.size = 15, .face = Face::Black, .fit = 80}), cocoa);
}

void drawDogFlap(Canvas& c) {
    metal(c, archway(50, 122).moved({0, -14}), brass);
    c.piece(archway(42, 108).moved({0, -20}), rust, {.lift = 0});
    c.flat(oval({0, -58}, 13, 10), butter);
    for (const double angle : {-150, -110, -70, -30}) c.flat(circle(Point{0, -61} + polar(19, angle), 5), butter);
}

}  // namespace

void drawBuilding(Canvas& c, double lamplight) {
    drawLeanTo(c, lamplight);
    // Its bricks go down to about y -460, while the gable at x 215 is at about -487, so the wall
    // drawn next hides the foot.
    c.at({215, -490}, 4, 1, [&] { drawChimney(c); });

    const Shape wall = polygon({{-326, -410}, {0, -640}, {324, -410}, {302, 0}, {-300, 0}});
    drawClapboards(c, wall, teal);
    c.rim(wall, night, 60, .6, {0, -1});
    c.bothSides(0, [&] { wood(c, polygon({{-328, -410}, {-310, -420}, {-286, 0}, {-302, 0}}), cream, {.turn = 90}); });
    drawFooting(c, -306, 308);
    c.at({-204, -215}, -1.5, .86, [&] { drawDressedWindow(c, lamplight); });
    c.at({206, -211}, 2, .86, [&] { drawDressedWindow(c, lamplight); });
    c.at({0, -515}, -4, 1, [&] { drawAtticWindow(c, lamplight); });

    // Three arches nest here: 110 wide to each side for the frame, 97 for the dark gap and 94 for
    // the door. A change to the door's size has to be made in all three.
    c.piece(archway(110, 434), cream, {.strength = .4, .lift = 4});
    c.flat(archway(97, 414), cocoa);
    drawDoor(c, lamplight);
    c.piece(polygon({{-17, -444}, {17, -444}, {11, -408}, {-11, -408}}), sand);
    c.at({152, -388}, 0, 1, [&] { drawPorchLamp(c, lamplight); });
    drawIvy(c);

    // Before the red ball, which covers the foot of its pole.
    c.at({0, -668}, -3, .8, [&] { drawWeatherVane(c); });
    const Shape slope = path("M -372 -392 Q -190 -480 -14 -640");
    drawSlope(c, slope, 1);
    // Another seed, so that the two sides do not match tile for tile.
    drawSlope(c, slope.mirrored(), 2);
    c.piece(path("M -16 -640 L 16 -640 L 13 -596 L 0 -578 L -13 -596 Z"), cream, {.strength = .4, .lift = 3});
    c.piece(circle({0, -654}, 29), red, {.lift = 3});
    // The outer eyes sit exactly where the slopes begin, at (±372, -392); `towEyes` and the slope
    // have to move together.
    for (const Point eye : towEyes) c.piece(ring(eye, 13, 7), steel);
}

void drawDoor(Canvas& c, double lamplight) {
    const Shape door = archway(94, 410);
    c.cut(door, gold, 1);
    c.within(door, [&] {
        // Five planks of 38, set 38.4 apart, reach from -96 to 95.6 and so cover the door's 94 to
        // each side. The arch trims them, and `k` gives each its own grain.
        for (int k = 0; k < 5; ++k)
            wood(c, box(-96 + 38.4 * k, -415, 38, 420), k % 2 == 0 ? gold : 0xf2b040,
                 {.turn = 90, .seed = k, .lift = 1});
    });
    c.spray(door, orange, {-40, -300}, {60, 20}, .55);
    for (const double y : {-290, -150}) {
        c.piece(path("M -94 -7 L -52 -4 L -44 -9 L -32 0 L -44 9 L -52 4 L -94 7 Z").moved({0, y}), cocoa, {.lift = 1});
        rivets(c, polyline({{-86, y}, {-46, y}}), 20, 2, brass);
    }
    c.piece(circle({0, -340}, 33), cream);
    drawGlass(c, circle({0, -340}, 25), lamplight);
    c.at({2, -236}, -4, 1.05, [&] { drawBone(c); });
    metal(c, box(60, -204, 19, 54, 9), bronze);
    c.piece(circle({69, -188}, 13), red, {.lift = 3});
    c.flat(oval({65, -192}, 4, 3), blush, .8);
    drawDogFlap(c);
}

void drawWindow(Canvas& c, double lamplight) {
    c.piece(box(-62, -86, 124, 172, 3), cream, {.strength = .35, .lift = 3});
    const Shape glass = box(-52, -76, 104, 152);
    drawGlass(c, glass, lamplight);
    c.within(glass, [&] {
        c.bothSides(0, [&] {
            const Shape curtain = path("M -56 -80 L -4 -80 C -8 -30 -26 0 -42 20 Q -32 50 -34 80 L -56 80 Z");
            c.piece(curtain, mix(plum, coral, lamplight), {.strength = .4});
            polkaDots(c, curtain, mix(slate, cream, lamplight), {.pitch = 13, .alpha = .8});
        });
    });
    // The bars come after the curtains and reach 2 past the glass, to meet the frame.
    c.cut(box(-3, -78, 6, 156).with(box(-54, -14, 108, 6)), cream, 1.5);
}

void drawAtticWindow(Canvas& c, double lamplight) {
    c.glow({}, 130, 130, gold, .5 * lamplight);
    c.piece(circle({}, 54), cream, {.strength = .35, .lift = 3});
    drawGlass(c, circle({}, 43), lamplight);
    c.cut(box(-3, -45, 6, 90).with(box(-45, -3, 90, 6)), cream, 1.5);
}

void drawChimney(Canvas& c) {
    // The first pair is spelled out because the loop takes the type of the whole list from it.
    for (const auto& [x, height] : {std::pair{-18., 44.}, {17., 30.}}) {
        c.piece(polygon({{x - 13, -160}, {x - 10, -160 - height}, {x + 10, -160 - height}, {x + 13, -160}}), ginger);
        c.piece(box(x - 14, -164 - height, 28, 8, 3), rust);
    }
    bricks(c, polygon({{-36, 30}, {-42, -150}, {42, -150}, {36, 30}}), rust, cocoa, {.pitch = 18});
    c.piece(box(-52, -168, 104, 22, 3), cocoa, {.lift = 3});
}

void drawWeatherVane(Canvas& c) {
    c.stroke(polyline({{}, {0, -52}}), brass, 4);
    c.cut(path("M -74 -58 L -60 -52 L 56 -52 L 56 -58 L 74 -50 L 56 -42 L 56 -48 L -60 -48 L -74 -42 Z"), brass, 1);
    c.piece(path("M -56 -52 L -48 -68 L -60 -86 L -44 -76 L -20 -76 L -16 -92 L -6 -92 L 10 -84 L 8 -78 L -8 -76 L -10 "
                 "-68 L 2 -54 L -4 -52 L -18 -63 L -40 -63 Z"),
            gold);
    c.piece(
        path("M 34 -52 C 16 -60 18 -84 30 -80 C 36 -76 30 -66 36 -64 L 44 -72 L 45 -79 L 56 -69 L 48 -63 L 50 -52 Z"),
        gold);
}

void drawRoofTile(Canvas& c, Colour colour) {
    c.piece(path("M -17 -24 L 17 -24 L 19 10 C 17 30 -17 30 -19 10 Z"), colour, {.strength = .5, .lift = 2.2});
}

void drawPlank(Canvas& c, double length) {
    // The splinters keep their size whatever the length, biting up to 18 into the right end and 14
    // into the left. A plank of 100 is thus whole from -36 to 32; one under 32 would have its ends
    // cross.
    const double end = length / 2;
    wood(c,
         polygon({{-end, -13},
                  {end - 8, -13},
                  {end - 18, -5},
                  {end, 0},
                  {end - 14, 5},
                  {end - 6, 13},
                  {8 - end, 13},
                  {14 - end, 4},
                  {2 - end, -2},
                  {12 - end, -7}}),
         teal);
}

}  // namespace art::house
