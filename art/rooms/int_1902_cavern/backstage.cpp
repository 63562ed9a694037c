/*
 * Paints the props of a film crew in greys, each standing on (0, 0) with its height running into
 * negative y, so a caller only has to move the origin to place one. The parts overlap on purpose:
 * whatever is painted later hides the loose ends of what came before. No drawing depends on
 * another, and the one random choice has a fixed seed, so the results repeat.
 */
#include "rooms/int_1902_cavern/backstage.hpp"

#include "kit/paint/paint.hpp"

namespace art::cavern {

using palette::white;

void drawCamera(Canvas& c) {
    c.shadow({4, 0}, 44, 5, .7);
    for (const double x : {-32, 6, 32}) c.piece(strip(polyline({{0, -58}, {x, 0}}), 6, 3.5), grey(.62));
    for (const double x : {-17, 15}) {
        c.piece(circle({x, -112}, 17), grey(.7));
        // Five holes, 72 degrees apart. Adding `x` turns the reels by -17 and 15 degrees, so that
        // they do not look like copies.
        for (int hole = 0; hole < 5; ++hole) c.flat(circle(Point{x, -112} + polar(9.5, hole * 72 + x), 3.6), grey(.15));
    }
    metal(c, polygon({{24, -84}, {48, -92}, {48, -64}, {24, -72}}), grey(.8));
    // Covers the lower rims of the reels and the near end of the lens, so it has to follow both.
    wood(c, box(-28, -98, 54, 40, 3), grey(.55), {.lift = 3});
    c.stroke(box(-23, -93, 44, 30), grey(.85), 1.4);
    c.stroke(path("M 0 -78 L -14 -68 H -36"), grey(.1), 3.4);
    rivet(c, {0, -78}, 4.5, grey(.9));
}

void drawDirectorsChair(Canvas& c) {
    c.shadow({4, 0}, 42, 5, .7);
    // One bent leg that crosses from side to side and goes on up as the back post; its mirror
    // image makes the X.
    c.bothSides(0, [&] { c.piece(strip(path("M -28 0 L 28 -40 L 30 -94"), 5, 5), grey(.6)); });
    cloth(c, box(-33, -46, 66, 8, 3), grey(.8));
    cloth(c, box(-33, -92, 66, 26, 2), grey(.8));
    c.flat(lettering("AT LUNCH", {0, -79}, {.size = 11, .face = Face::Black, .fit = 58}), grey(.1));
    c.at({48, 0}, 0, 1, [&] { metal(c, polygon({{-15, 0}, {-3, -42}, {3, -42}, {15, 0}}), grey(.72), {.turn = 90}); });
}

void drawPaintPot(Canvas& c) {
    c.flat(oval({20, 1}, 30, 4, .6), grey(.78));
    // Begins at y -30, below the pot's rim at -40, and is painted first, so the handle seems to
    // stand in the pot.
    c.piece(strip(path("M 4 -30 L 18 -66"), 7, 4), grey(.7));
    metal(c, polygon({{-23, -40}, {23, -40}, {20, 0}, {-20, 0}}), grey(.5), {.turn = 90});
    c.cut(box(-21, -29, 42, 19), grey(.9), 1);
    c.flat(lettering("GREY", {0, -19.5}, {.size = 12, .face = Face::Black, .fit = 36}), grey(.1));
    c.cut(path("M -24 -42 H 24 V -36 H 14 Q 12 -26 9 -36 H -24 Z"), grey(.75), 1);
}

void drawShellFlat(Canvas& c) {
    // From the outside in, by pairs, with the upright rib last. Each rib overlaps its outer
    // neighbour, and the fan looks the same on both sides.
    for (const double lean : {-80, 80, -60, 60, -40, 40, -20, 20, 0}) {
        const Shape rib = path("M -4 0 L -24 -116 C -24 -146 24 -146 24 -116 L 4 0 Z").rotated(lean);
        c.piece(rib, grey(.13), {.shade = grey(.03), .lift = 2});
        // A lean of 0 points up, but `polar` counts from the right, hence the -90: a lean of 20
        // becomes -70.
        c.line(polyline({polar(40, lean - 90), polar(122, lean - 90)}), grey(.3), 2);
        c.cut(circle(polar(127, lean - 90), 3.5), white, 1);
    }
}

void drawSnail(Canvas& c) {
    c.piece(path("M -44 0 Q -20 -12 14 -12 Q 22 -18 22 -36 C 24 -50 44 -48 42 -34 Q 44 -2 26 0 Z"), grey(.72));
    for (const Point eye : {Point{22, -60}, {44, -58}}) {
        c.line(polyline({{32, -40}, eye}), grey(.72), 4);
        c.cut(circle(eye, 5), white, 1);
        c.flat(circle(eye + Point{1.5, 0}, 2), grey(.05));
    }
    c.line("M 32 -31 Q 37 -27 42 -32", grey(.1), 1.6);
    c.piece(circle({-6, -30}, 24), grey(.52));
    std::vector<Point> whorl;
    // The radius grows by .74 and the angle by 30 degrees a step. The last point is 21.46 out
    // after 870 degrees, which keeps the spiral inside the shell's radius of 24.
    for (int step = 0; step < 30; ++step) whorl.push_back(Point{-6, -30} + polar(step * .74, step * 30));
    c.line(curve(whorl), grey(.12), 3);
    c.cut(path("M -22 -52 L 6 -56 V -59 L 0 -59 L -1 -76 L -18 -74 L -16 -56 L -22 -55 Z"), grey(.66), 1);
}

void drawWaterfall(Canvas& c, double height) {
    c.glow({0, -height / 2}, 130, height * .7, grey(.75), .5);
    const Shape belt = polygon({{-36, -height}, {36, -height}, {46, -8}, {-46, -8}});
    c.cut(belt, grey(.6), 4);
    Dice dice(6);
    c.within(belt, [&] {
        // Each stripe runs 80 down from its start, so they begin as far as 60 above the belt to
        // fill its top as well. The clip removes what sticks out.
        for (const Point top : dice.scatter({-46, -height - 60, 92, height + 40}, 70))
            c.line(curve({top, top + Point{3, 25}, top + Point{-2, 50}, top + Point{2, 80}}),
                   grey(dice.pick({.36, .8, .94})), 4);
    });
    c.rim(belt, grey(.2), 16, .7, {1, 0});
    c.stroke(path("M 40 0 H 58 V 20 H 74").moved({0, -height}), grey(.8), 4);
    // Centred on the belt's upper edge and painted after it, so the cloth seems to run over the
    // roller.
    wood(c, box(-46, -height - 9, 92, 18, 8), grey(.62));
    for (const Point curl : {Point{-22, -28}, {20, -30}, {-50, -12}, {52, -12}, {-14, -8}, {20, -8}}) {
        c.piece(oval(curl, 22, 16), grey(.85), {.shade = grey(.4)});
        c.line(arc(curl, 8, 150, 420), grey(.4), 2.2);
    }
}

void drawLampCaps(Canvas& c) {
    for (const Point top : {Point{-30, -50}, {30, -62}, {-4, -84}}) {
        c.cut(strip(curve({{top.x * .2, 0}, {top.x * .35, top.y * .6}, top}), 5, 3), grey(.6), 1);
        c.glow(top, 62, 62, white, .5);
        // The cap tilts with its stem: one at x 30 leans 18 degrees to the right, one at -30 as
        // far to the left. The glow is already down, so it does not wash out the cap.
        c.at(top, top.x * .6, 1, [&] {
            c.cut(path("M -14 6 C -12 -20 12 -20 14 6 Q 9 2 6 7 Q 0 2 -5 7 Q -9 2 -14 6 Z"), grey(.96), 1);
            c.line("M -2 -12 L -6 4 M 2 -12 L 6 4", grey(.6), 1.2);
        });
    }
}

}  // namespace art::cavern
