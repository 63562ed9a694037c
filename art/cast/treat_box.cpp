/*
 * Draws a carton of dog treats whose front has a flap that swings open. Carton and brand come
 * first, then the inside, then the flap over it. The flap is drawn about its hinge on the lower
 * edge of `hatch`, and shows its printed face or its plain back according to the angle.
 */
#include "cast/treat_box.hpp"

#include "cast/dog_motifs.hpp"
#include "cast/pindrel_head.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

// The flap's outline is 428 by 176 as well, so when shut it covers the hatch exactly. Change the
// two together.
constexpr Rect hatch{278, 318, 428, 176};

// Serves as both the painted panel and the clip for what is printed or cast on it.
Shape front() {
    return rounded({{236, 70}, {746, 74}, {742, 730}, {242, 728}}, 7);
}

void drawCarton(Canvas& c) {
    const Shape side = polygon({{740, 74}, {790, 40}, {786, 690}, {738, 730}});
    c.piece(side, velvet, {.lift = 3});
    c.at({766, 370}, 90, 1, [&] {
        c.flat(lettering("SERVES ONE. BRIEFLY.", {}, {.size = 24, .face = Face::Black, .tracking = 3}), rose);
    });
    c.piece(polygon({{237, 72}, {292, 37}, {790, 40}, {745, 76}}), coral, {.strength = .3, .lift = 0});
    c.line("M 270 55 L 764 57", velvet, 2.5);
    c.piece(front(), red, {.strength = .5, .lift = 1});
    c.within(front(), [&] {
        // Sixteen wedges, 22.5 degrees apart and about 10.6 wide, make a sunburst from behind the
        // badge.
        for (int k = 0; k < 16; ++k)
            c.flat(polygon({{}, {800, -74}, {800, 74}}).rotated(k * 22.5).moved({350, 200}), coral, .5);
        c.piece(scalloped(box(180, 640, 640, 160), 14, 48), teal);
    });
    c.rim(front(), wine, 14, .4, {0, 0});
    c.flat(lettering("NOW WITH REAL POSTMAN FLAVOUR", {492, 686}, {.size = 26, .face = Face::Black, .fit = 440}),
           cream);
    double x = 310;
    for (const Colour flavour : {biscuit, ginger, sand, ginger}) {
        // The sine gives uneven tilts of up to 22 degrees that are the same on every drawing.
        c.at({x, 566}, 22 * std::sin(x), 1, [&] { drawTreat(c, 104, flavour); });
        x += 121;
    }
}

void drawBrand(Canvas& c) {
    const Shape badge = circle({356, 194}, 92);
    c.cut(scalloped(badge.scaled(1.06, {356, 194}), 7, 28), cream, 1);
    c.piece(badge, teal, {.lift = 0});
    PindrelPose bliss;
    bliss.face = {.lids = 1, .joy = 1, .brows = 1, .smile = 1, .mouth = .5, .tongue = 1};
    // The chest and collar are cut to the badge. The head is drawn after the clip ends, so it may
    // overlap the edge.
    c.within(badge, [&] {
        c.piece(oval({326, 280}, 40, 60), cream);
        c.cut(strip(sagging({292, 252}, {358, 258}, 6), 13, 13), red);
    });
    c.at({334, 238}, -8, 1.32, [&] { pindrel::drawHead(c, bliss); });
    c.at({598, 146}, -5, 1, [&] {
        const Shape name =
            lettering("BONE\nBONS", {}, {.size = 92, .face = Face::Black, .fit = 250, .leading = .95, .jitter = .8});
        c.flat(name.moved({5, 6}), wine);
        c.piece(name, butter, {.shade = amber, .lift = 0});
    });
    c.flat(lettering("Sit. Stay. Crunch.", {600, 286}, {.size = 23, .face = Face::MediumItalic}), cream);
}

void drawInside(Canvas& c) {
    const Shape opening = box(hatch, 14);
    c.flat(opening, peat);
    c.within(opening, [&] {
        Dice dice(14);
        // Works from the back to the front: the first treats are mixed .6 of the way to the dark
        // ground and the last not at all. The darker layers start 8 and 29 below the hatch's top;
        // the last is a small heap of 9.
        for (const double shade : {.6, .3, 0.}) {
            const Rect layer = shade > .1 ? hatch.moved({0, 50 - 70 * shade}) : Rect{470, 400, 230, 100};
            for (const Point at : dice.scatter(layer, shade > .1 ? 22 : 9)) {
                const Colour colour = mix(dice.pick({biscuit, ginger, oak, sand}), peat, shade);
                c.at(at, dice.spread(60), 1, [&] { drawTreat(c, 92, colour); });
            }
        }
        c.at({330, 478}, 8, 1, [&] { drawTreat(c, 96, ginger); });
        c.at({424, 480}, -12, 1, [&] { drawTreat(c, 96, biscuit); });
    });
    // The dark rim follows the treats, so it shades them as well as the opening.
    c.rim(opening, ink, 22, .8, {-.4, -.9});
    c.stroke(opening, biscuit, 4);
}

Shape flapOutline() {
    return path("M -214 0 V -160 Q -214 -176 -198 -176 H 198 Q 214 -176 214 -160 V 0 Z");
}

void drawFlapFace(Canvas& c, const Shape& flap) {
    c.piece(flap, gold, {.shade = orange, .strength = .4, .lift = 3});
    // Shrinking about the flap's middle leaves an even margin, about 9.6 at the sides and 8.8
    // above and below.
    c.dashes(flap.stretched(.955, .9, {0, -88}), rust, 2.5, 9, 8);
    c.at({-100, -88}, -7, 1, [&] {
        c.piece(star({}, 88, 72, 16).stretched(1.16, .88), snow, {.strength = .2});
        c.flat(lettering("Prize\ninside!", {0, -22},
                         {.size = 43, .face = Face::Black, .fit = 142, .leading = 1, .jitter = .5}),
               red);
    });
    c.piece(rounded({{68, -156}, {140, -156}, {140, -92}, {180, -92}, {104, -16}, {28, -92}, {68, -92}}, 6), teal,
            {.lift = 2});
    c.flat(lettering("PULL", {104, -76}, {.size = 26, .face = Face::Black}), snow);
}

// The lettering is turned upside down here, because `drawFlap` shows this side with a negative
// stretch that turns it upright again.
void drawFlapBack(Canvas& c, const Shape& flap) {
    paper(c, flap, biscuit, {.lift = 4});
    stripes(c, flap, oak, {.pitch = 11, .turn = 90, .alpha = .14});
    c.flat(lettering("Who's a good dog?", {0, 46}, {.size = 30, .face = Face::Black}).stretched(1, -1), clay);
    c.flat(lettering("(It is you.)", {0, 110}, {.size = 20}).stretched(1, -1), clay);
}

/// It swings towards us on its lower edge, and is seen a little from above.
void drawFlap(Canvas& c, double degrees) {
    // How much of the flap's height we see: 1 when shut and -.2 at 90 degrees. The view from above
    // makes it change sign early, at about 78.7 degrees, which is when the back appears.
    const double upright = std::cos(radians(degrees)) - .2 * std::sin(radians(degrees));
    const double towardsUs = std::sin(radians(degrees));
    const Point hinge = hatch.at(.5, 1);
    c.within(front(), [&] {
        // The shadow below the hinge lengthens from 10 to 140 and is at full strength from 30
        // degrees. Shut, it has no strength at all.
        c.haze(box(hatch.x + 8, hinge.y, hatch.width, 10 + 130 * towardsUs), wine, 12,
               .7 * std::min(1., towardsUs * 2));
    });
    c.at({.at = hinge, .stretch = {1, upright}}, [&] {
        // Widens the free edge as it nears us. There y is -176, so at 90 degrees it grows by about
        // 13.5 per cent, while the hinge at y 0 keeps its width.
        const Shape nearer = flapOutline().mapped([&](Point p) {
            return Point{p.x * (1 - p.y * towardsUs / 1300), p.y};
        });
        if (upright > 0)
            drawFlapFace(c, nearer);
        else
            drawFlapBack(c, nearer);
        c.spray(nearer, cocoa, {0, -220}, {0, 0}, .5 * towardsUs);
    });
}

}  // namespace

// Rim and holes are sized from `length`, so treats of different sizes match. At 104 the outer
// holes are 16.6 from the middle.
void drawTreat(Canvas& c, double length, Colour colour) {
    const Shape treat = motif::bone(length).stretched(1, 1.3);
    c.cut(treat, colour, 3);
    c.rim(treat, colour.shaded(), length * .08, .65);
    for (const double along : {-.16, 0., .16})
        c.flat(circle({length * along, -1}, length * .02).exact(), colour.shaded());
}

void drawTreatBox(Canvas& c, double flap) {
    drawCarton(c);
    drawBrand(c);
    // At 0 the flap hides the hatch, so the treats needn't be drawn.
    if (flap > 0) drawInside(c);
    drawFlap(c, flap);
}

}  // namespace art
