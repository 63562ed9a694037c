/*
 * Paints the paper, the title ribbon and the turned corner on a canvas that the caller supplies,
 * and keeps nothing between calls. drawStock covers the whole card, so it has to come first; the
 * other two go on top of what is there.
 */
#include "ui/card_stock.hpp"

#include "kit/paint/paint.hpp"

namespace art::card {

using namespace palette;

void drawStock(Canvas& c, Colour mount) {
    // The cloth runs 8 past the card on each side, so its own edge never shows.
    cloth(c, box(area.grown(8)), mount);
    c.dashes(box(area.grown(-9), 10), mount.lighter(.6), 1.6, 7, 6);
    const Shape sheet = scalloped(box(area.grown(-22), 14), 3, 18);
    c.cut(sheet, cream, 2.5);
    c.rim(sheet, sand, 30, .35, {});
}

void drawRibbon(Canvas& c, const std::string& words, Point centre, double width, Colour colour) {
    const double half = width / 2;
    c.at({.at = centre}, [&] {
        c.bothSides(0, [&] {
            c.piece(polygon({{half - 30, -12}, {half + 44, -8}, {half + 26, 14}, {half + 40, 40}, {half - 30, 36}}),
                    colour.darker(.25));
        });
        // The line under the letters rises by 8 in the middle, as the band does below. Change both
        // together or the title leaves its ribbon.
        const Shape middle = sagging({-half, 4}, {half, 4}, -8);
        const Shape band = box(-half, -23, width, 54, 3);
        std::vector<Point> edge;
        // Bends the straight band into a parabola: lifted by 8 at x = 0, by 6 halfway out and by 0
        // at the ends, where it meets the tails.
        for (const Point p : band.points(8)) edge.push_back(p - Point{0, 8 * (1 - p.x * p.x / (half * half))});
        c.piece(polygon(edge), colour, {.strength = .4, .lift = 3});
        c.cut(letteringAlong(words, middle, {.size = 34, .face = Face::Black, .tracking = 1}).exact(), cream, 1);
    });
}

void drawTurnedCorner(Canvas& c, Colour otherSide) {
    // The origin is the card's lower right corner, so negative coordinates lie on the card.
    c.at({.at = area.at(1, 1)}, [&] {
        // The picture cannot be transparent here, so the corner uncovers a backing card.
        const Shape backing = polygon({{4, -80}, {4, 4}, {-80, 4}});
        c.flat(backing, gold);
        stripes(c, backing, orange, {.pitch = 12, .turn = 45, .alpha = .35});
        c.spray(backing, rust, {-20, -20}, {-40, -40}, .8);
        c.piece(path("M 0 -76 Q -40 -66 -72 -72 Q -66 -40 -76 0 Z"), otherSide, {.strength = .4, .lift = 4});
        c.stroke(path("M -58 -36 Q -56 -56 -38 -56 M -44 -62 L -37 -56 L -44 -50").exact(), ink, 2.6, .8);
    });
}

}  // namespace art::card
