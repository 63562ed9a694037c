/*
 * Draws what the credit slides have in common: the ground, the sunburst, the hero with his shadow,
 * and the lettering. All of it is placed about the middle of the island's top, with the title
 * above at y = -452 and the billing below at y = 122. Nothing is kept between calls, so the order
 * in which a slide makes them decides only what covers what.
 */
#include "rooms/end_credits/staging.hpp"

#include "cast/pindrel.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/terrain.hpp"

namespace art::credits {

using namespace palette;

void drawIsland(Canvas& c, Ground ground) {
    const bool isLawn = ground == Ground::Lawn;
    const Shape underside =
        torn(path("M -404 0 C -380 60 -300 72 -220 94 Q 0 122 230 92 C 310 70 384 56 404 0 Z"), 6, 26);
    const std::vector<Colour> rock{slate, lavender, mauve};
    const std::vector<Colour> soil{walnut, clay, oak};
    strata(c, underside, isLawn ? soil : rock, {.pitch = 20, .lift = 5});
    c.rim(underside, isLawn ? peat : dusk, 26, .6);
    // Slightly wider than the underside, 408 against 404 to either side, so that the top covers
    // the seam.
    const Shape top = oval({}, 408, 44, .06);
    if (isLawn) {
        c.piece(tufted(top, 8, 13), grass, {.shade = pine, .lift = 3});
        for (const Point daisy : Dice(3).scatter({-300, -10, 620, 44}, 14)) {
            c.flat(star(daisy, 6, 3, 7), snow);
            c.flat(circle(daisy, 2), gold);
        }
        return;
    }
    c.piece(top, dust, {.shade = slate, .lift = 3});
    c.within(top, [&] { drawPebbles(c, {-380, -26, 760, 64}, 16); });
    drawCrater(c, {-318, 10}, 30);
    drawCrater(c, {250, 22}, 20);
}

void drawSunburst(Canvas& c, Colour colour) {
    constexpr Point centre{0, -168};
    // The disc is 8 smaller in radius than the gold behind it, which is left showing as a rim.
    const Shape disc = circle(centre, 222);
    c.piece(scalloped(circle(centre, 230), 9, 36), gold, {.shade = rust, .lift = 5});
    c.within(disc, [&] {
        c.fill(colour);
        // Eighteen rays, 20 degrees apart. They run out to 240, past the disc's 222, and the
        // clipping trims them to a clean edge.
        for (int ray = 0; ray < 360; ray += 20)
            c.flat(strip(polyline({centre + polar(50, ray), centre + polar(240, ray)}), 6, 42), colour.lighter(.2));
        c.rim(disc, colour.shaded(), 40, .7, {});
    });
}

void drawHero(Canvas& c, const Placement& place, const PindrelPose& pose) {
    c.at(place, [&] {
        drawPindrelShadow(c, pose);
        drawPindrel(c, pose);
    });
}

void drawTitle(Canvas& c, const std::string& words) {
    const Shape letters = lettering(words, {0, -452}, {.size = 68, .face = Face::Black, .fit = 690, .jitter = .6});
    c.cut(letters.moved({3, 4}), velvet, 2);
    c.piece(letters, butter, {.shade = amber, .lift = 0});
}

void drawBilling(Canvas& c, const std::string& words) {
    const Shape letters = lettering(words, {}, {.size = 29, .face = Face::MediumItalic, .fit = 720}).exact();
    // The words are laid out at the origin first and then shifted by their measured centre, so a
    // billing of any length is centred on {0, 122}.
    c.at(Point{0, 122} - letters.bounds().centre(), 0, 1, [&] {
        const Rect band = letters.bounds().grown(17);
        c.bothSides(band.centre().x, [&] {
            const Point end = band.at(1, .5) + Point{0, 10};
            // The ribbon's tail begins 20 inside the end of the band, and the band is painted over
            // it afterwards to hide the join.
            c.piece(polygon({{-20, -24}, {52, -26}, {34, 0}, {50, 28}, {-20, 26}}).moved(end), biscuit);
        });
        c.piece(box(band, 4), cream, {.strength = .3, .lift = 3});
        c.flat(letters, ink);
        c.stroke(letters, ink, .5);
    });
}

}  // namespace art::credits
