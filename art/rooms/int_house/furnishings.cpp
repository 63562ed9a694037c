/*
 * Paints props that several rooms share, each about its own origin, so that a caller places it
 * with a position, a turn and a scale. Parts are laid from back to front, and many joins are
 * hidden only because a later part covers them, so the order of the calls matters. Where a prop
 * looks irregular, the variation comes from dice with a fixed seed, and a repeated bake gives the
 * same picture. The lighting works differently: it acts on what is already on the canvas, so it
 * has to follow the things it dims.
 */
#include "rooms/int_house/furnishings.hpp"

#include <array>

#include "cast/disguise.hpp"
#include "cast/dog_motifs.hpp"
#include "cast/pindrel_head.hpp"
#include "kit/paint/paint.hpp"

namespace art::indoors {

using namespace palette;

namespace {

constexpr std::array bindings{velvet, denim, mustard, pine, coral, plum, sand, teal};

void drawLeaf(Canvas& c, const Shape& spine, double width, Colour colour) {
    c.piece(strip(spine, 1, 1, width), colour, {.lift = 1.5});
    c.line(spine, colour.lighter(.4), 1.4, .7);
}

void drawPot(Canvas& c, Colour colour) {
    const Shape pot = path("M -24 0 C -44 -20 -46 -50 -36 -68 L 36 -68 C 46 -50 44 -20 24 0 Z");
    c.piece(pot, colour);
    c.within(pot, [&] {
        // Four zigzags of 25 run from -50 to 50, wider than the pot at its broadest, and the clip
        // trims them to its sides.
        c.stroke(path("M -50 -30 l 12 -14 l 13 14 l 12 -14 l 13 14 l 12 -14 l 13 14 l 12 -14 l 13 14"), cream, 4, .8);
    });
    c.piece(box(-42, -78, 84, 14, 6), colour.lighter(.15));
}

}  // namespace

void put(Canvas& c, const Drawing& thing, Point at, double turn, double scale) {
    c.at(at, turn, scale, [&] { thing(c); });
}

void hangPicture(Canvas& c, Point at, double tilt, const Frame& frame, const Drawing& subject) {
    // Moulding, highlight and picture are all this one outline at different insets, so they stay
    // concentric. A frame of 100 by 80 leaves 80 by 60 for the subject at inset 10.
    const auto outline = [&](double inset) {
        const Rect rect = Rect::around({}, frame.width, frame.height).grown(-inset);
        return frame.round ? oval({}, rect.width / 2, rect.height / 2) : box(rect, 2);
    };
    c.at(at, tilt, 1, [&] {
        // The nail is 20 above the frame and the cord ends 14 below its top edge, where the
        // moulding of a rectangular frame covers them. All of it is inside the tilt, so the nail
        // swings round the picture's centre as well and is not straight above `at` in a tilted
        // picture.
        const Point nail{0, -frame.height / 2 - 20};
        c.stroke(polyline({{-frame.width * .3, nail.y + 34}, nail, {frame.width * .3, nail.y + 34}}), cocoa, 1.4);
        rivet(c, nail, 3, brass);
        c.piece(frame.round ? scalloped(outline(2), 4, 13) : outline(0), frame.moulding, {.lift = 5});
        c.stroke(outline(5), frame.moulding.lighter(.45), 1.5, .8);
        c.piece(outline(10), frame.ground, {.strength = .35, .lift = 0});
        c.within(outline(10), [&] { subject(c); });
        c.rim(outline(10), cocoa, 5, .5, {-.6, -.8});
    });
}

void drawRelative(Canvas& c, Colour clothes, double lids, const Drawing& hat) {
    c.piece(blob({{-12, 20}, {22, 40}, {36, 110}, {-66, 110}, {-46, 44}}), clothes);
    c.cut(scalloped(oval({-13, 36}, 27, 9), 4, 9), snow);
    PindrelPose pose;
    pose.face.lids = lids;
    c.tinted(clothes.lighter(.5), .16, [&] { c.at({-12, 24}, 0, .85, [&] { pindrel::drawHead(c, pose); }); });
    // The hat goes on last, over the head and outside the tint, so it keeps its own colours. Its
    // origin is the spot where it sits on the head.
    put(c, hat, {-12, -36}, -8);
}

void drawDenSign(Canvas& c) {
    c.piece(rounded({{-90, 0}, {-58, -30}, {80, -28}, {80, 28}, {-58, 30}}, 5), cream, {.strength = .3, .lift = 3});
    c.at({-46, 0}, 0, .9, [&] { drawMustache(c); });
    c.flat(lettering("SPARE IN\nTHE DEN", {30, -10}, {.size = 17, .face = Face::Black, .fit = 88}), velvet);
}

void drawLampshade(Canvas& c, Colour trim) {
    c.glow({0, -8}, 120, 100, butter, .6);
    const Shape shade = path("M -22 -62 Q 0 -66 22 -62 C 26 -36 38 -16 50 -3 Q 0 6 -50 -3 C -38 -16 -26 -36 -22 -62 Z");
    // The fringe follows the same sag as the hem and is painted before the shade and the trim,
    // which cover the tops of its threads.
    for (const Point bead : sagging({-47, 0}, {47, 0}, 4).points(7.5)) {
        c.stroke(polyline({bead, bead + Point{0, 8}}), trim, .9);
        c.flat(circle(bead + Point{0, 9}, 2.2).exact(), trim);
    }
    c.piece(shade, gold, {.shade = orange, .strength = .8, .from = Point{0, -20}, .to = Point{0, -66}});
    c.within(shade, [&] {
        c.glow({-2, -16}, 40, 40, snow, .95);
        // Each rib is a fraction of the half width, 22 at the top and about 50 at the hem, so the
        // ribs fan out with the shade. The rib at .66 runs from x 14.5 to 34.3.
        for (const double rib : {-.66, -.24, .24, .66})
            c.line(curve({{22 * rib, -66}, {31 * rib, -30}, {52 * rib, 2}}), orange, 1.5, .6);
    });
    c.cut(strip(sagging({-49, -3}, {49, -3}, 4.5), 5, 5), trim, 1);
    c.cut(strip(sagging({-22, -62}, {22, -62}, -2), 4, 4), trim, 1);
}

void drawSconce(Canvas& c) {
    c.piece(oval({}, 11, 22), bronze);
    c.cut(strip(path("M 0 4 C 10 34 44 26 40 -6 L 40 -34"), 6, 5), brass);
    c.at({40, -30}, 3, .8, [&] { drawLampshade(c, red); });
}

void drawBooks(Canvas& c, Rect row, int seed) {
    Dice dice(seed);
    // A book may start up to 16 short of the right end and be 25 wide, so an upright one can stick
    // out of `row` by nearly 9.
    for (double x = row.x; x < row.right() - 16;) {
        // The dice are thrown in a fixed order. Adding, removing or swapping a throw changes this
        // book and the rest of the row.
        const double width = dice.between(13, 25);
        const double height = row.height * dice.between(.68, 1);
        const double lean = dice.chance(.16) ? -9 : dice.spread(1);
        const Colour colour = dice.pick(bindings);
        // A leaning book turns about its bottom left corner, and its top swings left by sin 9°,
        // about .156 of its height. Moving it right by .15 of the height keeps it from falling
        // across the book before.
        if (lean < -2) x += height * .15;
        c.at({x, row.bottom()}, lean, 1, [&] {
            c.piece(box(0, -height, width, height, 2), colour, {.lift = 1.5});
            for (const double band : {.12, .86}) c.flat(box(1, -height * band, width - 2, 2.4), butter, .7);
            c.flat(box(width * .25, -height * .7, width * .5, height * .24, 2), cream, .45);
        });
        x += width + 1;
    }
}

void drawBookPile(Canvas& c, std::initializer_list<const char*> titles) {
    Dice dice(titles.size());
    int level = 0;
    for (const char* title : titles) {
        // Level 0 has its middle at -11.5 and level 2 at -57.5, so three books end at -69.
        // Anything set on top of the pile relies on this.
        const Point middle{dice.spread(6), -bookThickness * (level + .5)};
        const double width = 132 - 8 * level;
        // Each book is 8 narrower than the one below. The level also indexes `bindings`, which has
        // eight colours, so a pile can hold at most eight titles.
        c.piece(box(Rect::around(middle, width, bookThickness), 3), bindings[level == 2 ? 3 : level]);
        c.flat(lettering(title, middle + Point{0, 1}, {.size = 14, .face = Face::Bold, .fit = width - 16}), butter);
        ++level;
    }
}

void drawShelf(Canvas& c, Point left, double width) {
    for (const double along : {.15, .85})
        c.piece(path("M -6 8 L 6 8 Q 9 26 2 38 L -2 38 Q -9 26 -6 8 Z").moved(left + Point{width * along, 0}), cocoa);
    wood(c, box(left.x, left.y, width, 11, 4), clay, {.lift = 4});
}

void drawRug(Canvas& c, Point centre, double rx, double ry, std::initializer_list<Colour> rings) {
    double size = 1;
    for (const Colour colour : rings) {
        // The width shrinks more slowly than the height, so the inner rings grow longer and
        // flatter. Three rings on a rug of 200 by 50 have sizes 1, .7 and .4, giving 200 by 50,
        // 167 by 35 and 134 by 20.
        const double across = rx - (1 - size) * rx * .55;
        c.piece(oval(centre, across, ry * size), colour, {.strength = .3, .lift = 1});
        c.dashes(oval(centre, across - 8, ry * size - 2.4), colour.lighter(.45), 1.6, 5, 6, .7);
        // The innermost size is .1 + .9 / n, so no ring shrinks to nothing. With an empty list the
        // loop never gets here, and nothing is divided by zero.
        size -= .9 / static_cast<double>(rings.size());
    }
}

void drawPalm(Canvas& c) {
    c.shadow({8, 0}, 52, 9);
    Dice dice(5);
    for (const double turn : {-8, 22, -30, 8, 44, -50, -16, 28}) {
        // Fronds that lean further are shorter, by 2 for each degree: at -50 the reach is 90 to
        // 190, at 8 it is 174 to 274.
        const double reach = dice.between(190, 290) - std::abs(turn) * 2;
        // The angle grows along the stem, which makes the frond droop outwards. For a turn of 44
        // the points lie at 22, 44 and about 62 degrees from upright.
        const Shape stem = curve({{0, -70},
                                  polar(reach * .6, turn * .5 - 90) + Point{0, -70},
                                  polar(reach, turn - 90) + Point{0, -70},
                                  polar(reach * 1.14, turn * 1.4 - 90) + Point{0, -66}});
        c.stroke(stem.part(0, .6), moss, 3.5);
        drawLeaf(c, stem.part(.48, 1), 44, dice.pick({grass, moss, jade, olive}));
    }
    // The pot comes last, so that its rim hides the roots of the stems at y -70.
    drawPot(c, rust);
}

void drawIvy(Canvas& c) {
    // Here the pot comes first, because the vines spill over its rim. One hangs to y 120, far
    // below the pot's foot at 0, so the ivy needs free space under whatever it stands on.
    c.at({}, 0, .5, [&] { drawPot(c, coral); });
    Dice dice(9);
    for (const char* vine : {"M 0 -38 C -30 -70 -46 -10 -34 40 S -44 90 -36 120",
                             "M 0 -38 C 20 -66 40 -30 30 10 S 36 40 30 62", "M 0 -38 Q -4 -60 8 -74"}) {
        c.stroke(path(vine), moss, 1.8);
        double side = 1;
        for (const Point node : path(vine).points(13)) {
            side = -side;
            // 90 is straight down, so the leaves point down and outwards at 25 and 155 degrees in
            // turn.
            const Point tip = node + polar(dice.between(17, 24), 90 + side * 65);
            drawLeaf(c, sagging(node, tip, -2), 12, dice.pick({grass, moss, olive}));
        }
    }
}

void drawTrophy(Canvas& c) {
    // The handles end inside the outline of the cup, which is painted over their ends.
    c.bothSides(0, [&] { c.stroke(path("M 16 -56 C 38 -62 34 -34 10 -32"), brass, 4); });
    metal(c,
          path("M -21 -62 H 21 C 21 -40 12 -30 4 -26 Q 2 -14 13 -10 H -13 Q -2 -14 -4 -26 C -12 -30 -21 -40 -21 -62 Z"),
          gold, {.turn = -90});
    c.flat(motif::pawPrint(17).moved({0, -47}), bronze);
    c.piece(box(-18, -11, 36, 11, 2), cocoa);
}

void drawArmchair(Canvas& c, Colour colour) {
    c.shadow({10, 0}, 160, 14, .7);
    c.bothSides(
        0, [&] { c.piece(path("M 76 -44 L 108 -44 C 112 -24 98 -16 106 0 L 86 0 C 90 -14 78 -24 76 -44 Z"), cocoa); });
    const Shape wings = path(
        "M -92 -120 C -96 -190 -128 -220 -114 -280 C -106 -310 -76 -300 -60 -310 C -20 -340 30 -338 64 -312 "
        "C 84 -302 112 -312 118 -276 C 128 -220 96 -190 92 -120 Z");
    c.piece(wings, colour.darker(.15), {.lift = 6});
    const Shape back =
        path("M -74 -110 C -70 -180 -92 -250 -68 -292 C -30 -326 36 -324 72 -292 C 94 -250 70 -180 74 -110 Z");
    c.cut(back, colour, 3);
    c.rim(back, colour.lighter(.3), 30, .6, {-.7, -.7});
    c.rim(back, colour.shaded(), 30, .7);
    pattern(c, back, {.pitch = 46}, [&] {
        // The creases go 23 to each side, half the pitch of 46, so those of neighbouring buttons
        // meet. Change the two numbers together.
        for (const double side : {-1, 1}) c.line(polyline({{}, {23 * side, 40}}), colour.shaded(), 2, .55);
        rivet(c, {}, 3.4, colour.shaded());
    });
    c.piece(box(-108, -92, 216, 56, 10), colour.darker(.12));
    c.piece(blob({{-88, -118}, {0, -126}, {88, -120}, {94, -90}, {0, -82}, {-94, -90}}), colour.lighter(.12),
            {.lift = 3});
    c.bothSides(0, [&] {
        c.piece(path("M 82 -40 L 78 -140 C 72 -186 140 -190 136 -146 C 134 -130 120 -126 116 -118 L 112 -40 Z"), colour,
                {.lift = 4});
        c.line("M 98 -56 L 95 -140 C 94 -168 124 -166 120 -148 Q 116 -140 108 -146", colour.shaded(), 3);
    });
    rivets(c, polyline({{-104, -43}, {104, -43}}), 13, 2.6, brass);
}

void lightByLamps(Canvas& c, Rect area, Colour gloom, std::initializer_list<Lamp> lamps) {
    constexpr int sheets = 16;
    // What is painted in here is multiplied into the picture below: gloom darkens it, and white
    // would leave it as it was. With no lamps the whole area is dimmed evenly.
    c.multiplied([&] {
        c.flat(box(area.grown(8)), gloom);
        // Speckle alone would look like dirt on pale things, so most of the light is laid in thin sheets.
        for (int sheet = 0; sheet < sheets; ++sheet) {
            // The 1. keeps this a floating division; with whole numbers, every sheet but the last
            // would get 0. The sheets shrink from 1.3 to .3 of the lamp's size, so a spot near the
            // lamp lies under all 16, and one at exactly `rx` to the side under about 5.
            const double inwards = sheet / (sheets - 1.);
            const double size = mix(1.3, .3, inwards);
            for (const Lamp& lamp : lamps)
                c.flat(oval(lamp.at, lamp.rx * size, lamp.ry * size, .12), mix(peach, white, inwards * 1.6),
                       mix(.05, .2, inwards));
        }
        c.faded(.3, [&] {
            for (const Lamp& lamp : lamps) c.glow(lamp.at, lamp.rx * 1.5, lamp.ry * 1.5, snow, 1);
        });
    });
}

}  // namespace art::indoors
