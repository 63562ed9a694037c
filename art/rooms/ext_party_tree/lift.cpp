/*
 * Paints a lift set in a tree, with the parts that change kept apart from those that stay. The
 * entrance is painted once, with the car open to view, and doors, open panel and gift are separate
 * drawings that are laid over it. They all use the coordinates of the room, so each falls into
 * place without being moved. Doorway, frame and doors are measured from the same `opening` and
 * `middle`, and must be changed together.
 */
#include "rooms/ext_party_tree/lift.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/moon/festoons.hpp"

namespace art::lift {

using namespace palette;

namespace {

constexpr double middle = 1790.5;
constexpr double sill = 732;
// Spans x 1726 to 1855, whose centre is `middle`, so the halves that are mirrored about it meet
// the edges evenly.
constexpr Rect opening{1726, 538, 129, sill - 538};

constexpr Colour wrapping = 0xa860d0;
constexpr Colour ribbon = gold;

void drawCar(Canvas& c) {
    const Shape car = box(opening.grown(6));
    c.flat(car, teal);
    stripes(c, car, jade, {.pitch = 16, .turn = 90, .alpha = .6});
    c.piece(box(1720, 650, 142, 54), pine, {.lift = 1});
    const Shape floor = polygon({{1738, 700}, {1843, 700}, {1866, 738}, {1715, 738}});
    c.bothSides(middle, [&] { c.flat(polygon({{1718, 530}, {1740, 552}, {1740, 700}, {1718, 736}}), spruce, .7); });
    c.flat(floor, cream);
    checks(c, floor, rose, {.pitch = 22, .turn = 45});
    c.cut(strip(polyline({{1722, 656}, {1740, 648}, {1841, 648}, {1859, 656}}), 4, 4), gold, 2);
    c.glow({middle, 566}, 90, 130, butter, .9);
    c.cut(oval({middle, 544}, 20, 13), snow, 0);
    c.rim(box(opening), ink, 10, .45, {-.6, -1});
}

void drawDial(Canvas& c) {
    c.at({middle, 514}, 0, 1, [&] {
        // Eleven rays from -170 to -10 degrees, where -90 is straight up. The sixth lands on -90
        // and is 84 long where the others are 70.
        for (double angle = -170; angle < 0; angle += 16)
            c.piece(strip(polyline({{}, polar(std::abs(angle + 90) < 1 ? 84 : 70, angle)}), 16, 5), brass,
                    {.lift = 1.5});
        c.piece(polygon(arc({}, 50, 180, 360).contours[0]), gold, {.shade = bronze});
        c.piece(polygon(arc({0, -4}, 39, 180, 360).contours[0]), cream, {.strength = .3, .lift = 0});
        for (double angle = -160; angle < -10; angle += 28) c.flat(circle(Point{0, -4} + polar(31, angle), 2.6), cocoa);
        // Shares its angle, -132, with the second of the six dots, so it points at that one.
        c.cut(strip(polyline({{0, -6}, Point{0, -6} + polar(28, -132)}), 6, 1.5), red, 1);
        rivet(c, {0, -6}, 5, brass);
    });
}

void drawFrame(Canvas& c) {
    // The posts reach x 1727 and the lintel y 539, each a pixel into the opening. The clip trims
    // them, so that the edge of the doorway stays exact.
    c.outside(doorway(), [&] {
        c.bothSides(middle, [&] {
            metal(c, box(1709, 528, 18, 206), brass, {.turn = 90, .lift = 3});
            c.line("M 1715 546 L 1715 712 M 1721 546 L 1721 712", bronze, 1.6);
            c.piece(box(1706, 716, 22, 19, 2), gold);
        });
        metal(c, box(1702, 512, 177, 27, 4), gold, {.lift = 3});
        c.flat(lettering("SQUIRRELS ONLY", {middle, 525.5}, {.size = 14, .face = Face::Black, .tracking = 1.5}), cocoa);
        metal(c, box(1704, sill, 173, 8, 2), brass);
    });
}

void drawPanelPlate(Canvas& c) {
    c.piece(box(1676, 616, 28, 52, 4), gold, {.shade = bronze, .lift = 0});
}

void drawCallButton(Canvas& c) {
    c.cut(circle({1690, 630}, 9), cream, .8);
    c.piece(circle({1690, 630}, 6.5), red, {.lift = 1});
    c.flat(circle({1688, 628}, 1.8), blush);
}

void drawPanel(Canvas& c) {
    c.glow({1690, 642}, 62, 72, butter, .7);
    c.piece(box(1670, 609, 40, 66, 7), velvet, {.lift = 3});
    drawPanelPlate(c);
    drawCallButton(c);
    c.piece(box(1679, 643, 22, 22, 2), silver, {.lift = 1});
    for (const double x : {1684, 1696}) c.line(polyline({{x - 3, 654}, {x + 3, 654}}), iron, 2);
}

void drawGiftBox(Canvas& c) {
    c.shadow({1790, 720}, 32, 3);
    const Shape body = box(1761, 692, 56, 30, 2);
    c.piece(body, wrapping, {.lift = 1});
    polkaDots(c, body, cream, {.pitch = 11, .alpha = .8});
    c.cut(box(1784, 692, 10, 30), ribbon, .8);
}

/// With the middle of its lower edge on (0, 0).
void drawGiftLid(Canvas& c) {
    c.bothSides(0, [&] { c.stroke(path("M 0 -11 C 8 -28 26 -20 0 -11"), ribbon, 4); });
    c.piece(box(-31, -11, 62, 11, 2), wrapping.lighter(.12), {.lift = 1.2});
    c.cut(box(-5, -12, 10, 12), ribbon, .8);
}

}  // namespace

Shape doorway() {
    return box(opening).exact();
}

void drawEntrance(Canvas& c) {
    c.glow({middle, 600}, 260, 240, gold, .5);
    // The car is painted 6 larger than the opening on each side, and this clip trims it. The frame
    // has to follow the dial, since its lintel covers the dial's flat base.
    c.within(doorway(), [&] { drawCar(c); });
    drawDial(c);
    drawFrame(c);
    drawPanel(c);
}

void drawDoors(Canvas& c, double open) {
    // They overlap the frame a little, which is drawn again in front of them.
    c.within(box(1723, 535, 135, 198).exact(), [&] {
        c.bothSides(middle, [&] {
            // The leaf's closing edge is at x 0 of its own space and slides 64 outwards at most.
            // At .52 each leaf has moved 33.28, which leaves a gap of 66.56; at 1 half a pixel
            // still stands in the opening.
            c.at({.at = {middle - 64 * open, 0}}, [&] {
                const Shape leaf = box(-72, 530, 72, 210).exact();
                metal(c, leaf, amber, {.turn = 90});
                c.within(leaf, [&] {
                    // Left half of the rays only, from 100 to 260 degrees. The mirrored leaf
                    // supplies the right half.
                    for (double angle = 100; angle < 270; angle += 16)
                        c.line(polyline({Point{0, 620} + polar(40, angle), Point{0, 620} + polar(76, angle)}), bronze,
                               2.2, .7);
                    // Disc, ring and acorn are centred on the closing edge and cut off there by
                    // the clip, so the two leaves make one whole medallion when they are shut.
                    c.cut(circle({0, 620}, 36), velvet, 1);
                    c.stroke(circle({0, 620}, 32), butter, 1.4);
                    c.at({0, 620}, 0, 1.2, [&] { drawAcorn(c, gold, oak); });
                    c.piece(box(-72, 702, 72, 34), brass, {.lift = 1});
                    rivets(c, polyline({{-56, 710}, {-8, 710}}), 16, 2, gold);
                });
                c.stroke(polyline({{-.4, 530}, {-.4, 736}}).exact(), cocoa, 1.4);
            });
        });
    });
}

// Laid over the closed panel, so it repeats the plate and the button from the same methods. The
// dark hole is a pixel taller at top and bottom than the cover it replaces.
void drawOpenPanel(Canvas& c) {
    drawPanelPlate(c);
    drawCallButton(c);
    c.flat(box(1679, 642, 22, 24, 2), peat);
    // The first pair gives the list its type, so its radius is written as `7.`; a plain 7 would
    // make it a pair with an int, which does not suit 4.6.
    for (const auto& [centre, radius] : {std::pair{Point{1687, 657}, 7.}, {{1696, 648}, 4.6}}) {
        c.flat(star(centre, radius, radius * .68, 9).exact(), gold);
        c.flat(circle(centre, 1.5), peat);
    }
}

void drawGift(Canvas& c) {
    drawGiftBox(c);
    c.at({1789, 696}, 0, 1, [&] { drawGiftLid(c); });
}

void drawOpenGift(Canvas& c) {
    // Inside and lining come before the box, whose upper edge at y 692 then hides their lower
    // part.
    c.flat(polygon({{1765, 686}, {1813, 686}, {1817, 693}, {1761, 693}}), ink);
    c.piece(oval({1789, 689}, 13, 9), red, {.lift = 1});
    drawGiftBox(c);
    c.at({1820, 700}, 68, .76, [&] { drawGiftLid(c); });
}

}  // namespace art::lift
