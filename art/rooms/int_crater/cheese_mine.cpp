/*
 * Paints a boarded-up mine entrance with its rails, a pick, a loaded cart and a stray wedge of
 * cheese. The helpers draw about their own (0, 0), and draw places, turns and scales the loose
 * pieces. The order of its calls is the depth: the adit is at the back, the rails come over its
 * foot, and the cart comes over the rails.
 */
#include "rooms/int_crater/cheese_mine.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/underground/plumbing.hpp"

namespace art::cheese_mine {

using namespace palette;

namespace {

void drawAdit(Canvas& c) {
    const Shape opening = polygon({{-62, 0}, {-52, -140}, {54, -136}, {64, 0}});
    c.flat(opening, abyss);
    c.within(opening, [&] {
        c.glow({6, -20}, 70, 100, amber, .8);
        // The second frame is smaller and its stroke thinner, about 5 against 8, so the two read
        // as props further and further in.
        for (const double size : {.72, .46}) c.stroke(opening.scaled(size, {8, 6}), peat, 11 * size);
    });
    wood(c, strip(polyline({{-68, 2}, {-56, -146}}), 19, 16), walnut, {.turn = 90, .lift = 4});
    wood(c, strip(polyline({{70, 2}, {58, -142}}), 19, 16), walnut, {.turn = 90, .lift = 4});
    wood(c, box(-84, -160, 170, 22, 3).rotated(2), clay, {.lift = 4});
    for (const auto& [y, tilt] : {std::pair{-96., -13.}, {-50., 9.}})
        c.at({0, y}, tilt, 1, [&] { wood(c, box(-76, -7, 152, 14), oak, {.lift = 3}); });
    c.flat(lettering("CHEESE MINE", {0, -149}, {.size = 16, .face = Face::Black, .fit = 140}).rotated(2), parchment);
    plumbing::drawNotice(c, {{2, -78}, 6, .56}, "GONE TO\nTHE PARTY", parchment, cocoa);
}

void drawWedge(Canvas& c) {
    c.piece(polygon({{-26, 0}, {-26, -22}, {26, -30}, {26, 0}}), mustard, {.shade = bronze});
    c.cut(polygon({{-26, -22}, {8, -40}, {26, -30}}), butter, 0);
    for (const Point hole : {Point{-13, -9}, {3, -18}, {15, -8}}) c.flat(circle(hole, 4), bronze);
}

void drawCart(Canvas& c) {
    // The wedges go in before the iron body, which then hides their bases: the lower two stand at
    // about y -57, and its top edge is at -62.
    for (const Placement& wedge : {Placement{{-20, -58}, -16}, {{24, -56}, 14}, {{0, -80}, 4, .8}})
        c.at(wedge, [&] { drawWedge(c); });
    metal(c, polygon({{-54, -62}, {54, -62}, {42, -14}, {-42, -14}}), iron);
    c.piece(box(-58, -67, 116, 9, 3), steel);
    rivets(c, path("M -40 -50 H 44"), 16, 2, steel);
    for (const double x : {-26, 26}) plumbing::drawHandWheel(c, {x, -13}, 12, steel);
}

void drawPick(Canvas& c) {
    wood(c, box(-3, -74, 6, 74), oak, {.turn = 90});
    metal(c, path("M -32 -60 Q 0 -92 32 -60 Q 0 -76 -32 -60 Z"), silver);
}

void drawRails(Canvas& c) {
    // The seventeenth and last sleeper starts at x 402 and reaches 415, just short of the rails'
    // end at 420.
    for (double x = -30; x < 420; x += 27) c.piece(polygon({{x, 0}, {x + 13, 0}, {x + 9, 14}, {x - 6, 14}}), cocoa);
    for (const double y : {2, 9}) c.stroke(polyline({{-40, y}, {420, y + 1}}), steel, 2.6);
}

}  // namespace

void draw(Canvas& c) {
    drawAdit(c);
    drawRails(c);
    c.at({-104, 4}, 16, 1, [&] { drawPick(c); });
    c.at({140, 6}, 0, .92, [&] { drawCart(c); });
    c.at({-62, 24}, -4, .7, [&] { drawWedge(c); });
}

}  // namespace art::cheese_mine
