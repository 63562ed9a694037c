/*
 * Paints party decorations that other scenes hang up where they like. Strings are passed in as
 * shapes, and flags or bulbs are spaced out by length along them. The acorn is the common motif:
 * lanterns are acorns with a light painted inside the same nut outline.
 */
#include "rooms/moon/festoons.hpp"

#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

// Shared by drawAcorn() and drawLantern(), so that the light fills exactly the nut that was
// painted.
Shape acornNut() {
    return path("M -13 -6 C -15 10 -6 17 0 21 C 6 17 15 10 13 -6 Z");
}

}  // namespace

void drawBunting(Canvas& c, const Shape& string, double size) {
    constexpr Colour flags[] = {coral, cream, teal, gold, gum};
    c.stroke(string, sand, 1.5 * size, .9);
    Dice dice(2);
    // Rounded down, then spread evenly with half a gap at each end: a string of 500 at size 1 gets
    // 16 flags, 31.25 apart. One shorter than 31 gets none and is left bare.
    const int count = static_cast<int>(string.length() / (31 * size));
    for (int k = 0; k < count; ++k) {
        const double t = (k + .5) / count;
        const Shape flag = polygon({{-12, 0}, {12, 0}, {dice.spread(4), 30}});
        c.at(string.pointAt(t), string.angleAt(t), size, [&] {
            c.piece(flag, flags[k % std::size(flags)], {.strength = .45, .lift = 1.5});
            if (k % 2 == 0) c.flat(circle({0, 9}, 3), snow, .7);
        });
    }
}

void drawFairyLights(Canvas& c, const Shape& string, double size) {
    c.stroke(string, peat, 1.4 * size);
    for (const Point socket : string.points(27 * size)) {
        const Point bulb = socket + Point{0, 6 * size};
        c.glow(bulb, 22 * size, 22 * size, gold, .65);
        c.flat(oval(bulb, 3.6 * size, 4.8 * size).exact(), butter.lighter(.4));
        // Painted after the bulb, to cover its top.
        c.flat(box(Rect::around(socket, 3.5 * size, 4 * size)).exact(), peat);
    }
}

// `size` scales the acorn and its glow but not the string, so `drop` is always the true distance
// to the centre.
void drawLantern(Canvas& c, Point hook, double drop, double size) {
    const Point centre = hook + Point{0, drop};
    c.stroke(polyline({hook, centre}), biscuit, 1.2, .8);
    c.glow(centre, 92 * size, 92 * size, gold, .6);
    c.at(centre, 0, 1.45 * size, [&] {
        drawAcorn(c, gold, rust);
        c.within(acornNut(), [&] {
            c.glow({-1, 5}, 15, 15, snow, 1);
            c.bothSides(0, [&] { c.line("M 5 -1 Q 7 11 0 21", orange, .8, .6); });
        });
    });
}

void drawAcorn(Canvas& c, Colour nut, Colour cup) {
    c.piece(acornNut(), nut, {.strength = .4, .lift = 1});
    const Shape cap = path("M -16 -2 C -17 -19 17 -19 16 -2 Q 0 1 -16 -2 Z");
    c.line("M 0 -13 Q 0 -19 4 -21", cup, 3.4);
    // The cap goes over the nut's flat top and the foot of the stem.
    c.piece(cap, cup, {.lift = 1});
    plaid(c, cap, cup.darker(.4), {.pitch = 6, .turn = 45, .alpha = .5});
}

void drawDistantParty(Canvas& c) {
    c.glow({0, -70}, 210, 160, gold, .6);
    c.piece(path("M -30 4 Q -10 -10 -12 -50 L -40 -84 L 40 -84 L 12 -50 Q 10 -10 32 4 Z"), 0x5c3a52, {.lift = 0});
    for (const Point clump : {Point{0, -124}, {-50, -100}, {52, -102}, {-4, -92}})
        c.piece(scalloped(oval(clump, 44, 24), 5, 15), 0x55605c, {.shade = dusk, .lift = 1});
    drawFairyLights(c, sagging({-84, -100}, {86, -104}, 20), .4);
    drawFairyLights(c, sagging({-46, -128}, {50, -130}, 12), .4);
}

}  // namespace art
