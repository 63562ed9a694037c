/*
 * Paints a night backdrop back to front, so a later call covers an earlier one. drawSky lays
 * gradients and wisps, then passes its seed to drawStars; the larger stars there, the
 * constellation's corners and the comet's head all go through drawTwinkle. Dice rolls are taken in
 * sequence, so adding or moving one changes those after it. Both planets are drawn at a fixed
 * radius inside a scaled frame.
 */
#include "rooms/moon/sky.hpp"

#include "kit/paint/dice.hpp"

namespace art {

using namespace palette;

namespace {

/// The globe's parts are drawn at this radius.
constexpr double globeRadius = 100;

// Some outlines start outside the globe, such as (-96, -52), about 109 from its centre, so the
// caller must clip to the globe.
void drawContinents(Canvas& c) {
    for (const char* land : {
             "M -96 -52 C -70 -86 -34 -88 -14 -72 C -4 -60 -26 -58 -20 -46 C -8 -44 -14 -30 -30 -22 C -40 -16 -34 -6 "
             "-44 -10 C -56 -12 -48 2 -34 8 L -40 14 C -62 6 -70 -16 -80 -26 Z",
             "M -36 10 C -20 -2 -2 12 12 22 C 20 34 2 46 -4 58 C -12 68 -14 80 -22 88 C -32 74 -24 54 -34 42 C -44 30 "
             "-44 20 -36 10 Z",
             "M 44 -22 C 62 -34 86 -24 104 -16 L 100 30 C 88 44 80 62 68 60 C 58 46 66 28 56 16 C 34 16 30 -8 44 -22 Z",
             "M 40 -44 C 44 -56 52 -54 50 -68 C 66 -82 90 -66 98 -34 C 80 -42 66 -34 58 -42 C 52 -34 42 -34 40 -44 Z",
         })
        c.piece(torn(path(land), 2.5, 9), 0x8fcf86, {.shade = grass, .lift = 1.5});
    c.cut(torn(oval({2, -98}, 46, 17), 4), snow, 1);
}

void drawClouds(Canvas& c) {
    for (const char* cloud : {"M -4 -44 Q 22 -58 48 -52", "M -92 14 Q -72 30 -46 28", "M 14 50 Q 38 58 62 44",
                              "M -12 -8 Q 8 -16 26 -6", "M -66 58 Q -52 68 -36 66"})
        c.cut(strip(path(cloud), 2, 2, 7), snow, 1.2);
}

}  // namespace

void drawSky(Canvas& c, Rect area, const Sky& sky) {
    const Shape all = box(area.grown(8));
    // Converts a height over the horizon to a y that grows downwards: with the horizon at 520, 260
    // gives 260 and 820 gives -300.
    const auto above = [&](double height) { return Point{0, sky.horizon - height}; };
    c.flat(all, night);
    c.spray(all, dusk, above(820), above(260), 1);
    c.spray(all, sky.low, above(400), above(50), 1);
    c.spray(all, sky.afterglow, above(210), above(-50), .6);

    Dice dice(sky.seed);
    for (double x = area.x; x < area.right(); x += dice.between(120, 260)) {
        const Point wisp{x, sky.horizon - dice.between(90, 250)};
        c.haze(oval(wisp, dice.between(110, 220), 7, .6), mix(sky.low, sky.afterglow, .6), 9, .3);
    }
    // Stars stop 70 above the horizon, or at the area's bottom if that is higher.
    drawStars(c, {area.x, area.y, area.width, std::min(area.bottom(), sky.horizon - 70) - area.y}, sky.seed);
}

void drawStars(Canvas& c, Rect area, int seed) {
    Dice dice(seed);
    const int count = static_cast<int>(area.width * area.height / 2100);
    for (int k = 0; k < count; ++k) {
        const Point place = dice.in(area);
        // The fourth power favours tiny stars: a roll of .5 gives about .59, a roll of 1 the full
        // 1.9.
        const double size = .5 + 1.4 * std::pow(dice.between(0, 1), 4);
        const Colour colour = dice.pick({cream, cream, ice, blush});
        c.flat(circle(place, size).exact(), colour, dice.between(.35, 1));
    }
    for (const Point place : dice.scatter(area, count / 30)) {
        // Rolled in a statement of its own, because C++ leaves the order of evaluating function
        // arguments open.
        const double radius = dice.between(3.5, 8);
        drawTwinkle(c, place, radius, dice.pick({gold, butter, ice}));
    }
}

void drawTwinkle(Canvas& c, Point centre, double radius, Colour colour) {
    c.glow(centre, radius * 2.6, radius * 2.6, colour, .4);
    c.flat(star(centre, radius, radius * .28, 4).exact(), colour);
    c.flat(circle(centre, radius * .17).exact(), snow);
}

void drawMilkyWay(Canvas& c, const Shape& along, double width) {
    c.haze(strip(along, width * .5, width * .5, width * .5), periwinkle, width * .45, .26);
    c.haze(torn(strip(along, 4, 4, width * .3), width * .16, 70), 0xc9a0d8, width * .14, .2);
    Dice dice(5);
    for (const Point place : along.points(2.2)) {
        // Multiplying two rolls crowds the specks towards the line. The offset is vertical
        // whatever the line's direction.
        const double stray = dice.spread(width * .7);
        const Point speck = place + Point{dice.spread(20), stray * dice.between(0, 1)};
        c.flat(circle(speck, dice.between(.35, 1)).exact(), lilac, .75);
    }
}

void drawConstellation(Canvas& c, const Shape& figure) {
    c.haze(figure, periwinkle, 7, .3);
    c.dashes(figure.exact(), ice, 1.6, 2, 5, .75);
    Dice dice(3);
    for (const Shape::Contour& contour : figure.contours)
        for (const Point corner : contour) drawTwinkle(c, corner, dice.between(4, 8), butter);
}

void drawEarth(Canvas& c, Point centre, double radius) {
    // A radius of 50 halves everything inside, so the glow of 230 reaches 115.
    c.at(centre, 12, radius / globeRadius, [&] {
        const Shape globe = circle({}, globeRadius);
        c.glow({}, 230, 230, azure, .5);
        c.flat(circle({}, globeRadius + 7), ice, .16);
        c.cut(globe, azure, 0);
        c.within(globe, [&] {
            drawContinents(c);
            drawClouds(c);
        });
        c.rim(globe, navy, 52, .85, {.9, .7});
        c.rim(globe, ice, 9, .6, {-.8, -.6});
    });
}

void drawRingedPlanet(Canvas& c, Point centre, double radius) {
    c.at(centre, -18, radius / globeRadius, [&] {
        const Shape globe = circle({}, globeRadius);
        // The hole sits 4 higher than the outer edge, which leaves the band 19 deep at the back
        // and 27 at the front.
        const Shape rings = oval({}, 205, 52).without(oval({0, -4}, 138, 29));
        const auto drawRings = [&] {
            c.piece(rings, sand, {.shade = mauve});
            c.stroke(oval({0, -2}, 174, 41), mauve, 4, .6);
        };
        c.glow({}, 260, 220, mauve, .4);
        drawRings();
        c.cut(globe, peach);
        c.within(globe, [&] {
            for (const double y : {-74, -40, 44}) c.flat(strip(sagging({-110, y}, {110, y}, 18), 16, 20), coral, .7);
        });
        c.rim(globe, plum, 55, .9);
        // The globe has just covered the whole ring, so its lower half is drawn again to pass in
        // front. The box must enclose that half, which reaches 205 sideways and 52 down.
        c.within(box(-220, 0, 440, 80), drawRings);
    });
}

void drawComet(Canvas& c, const Shape& trail) {
    c.haze(strip(trail, 44, 10), periwinkle, 12, .35);
    // The streaks turn by -3.6, 0 and 3.2 about the comet's head, so they meet there. The outer
    // two start .3 and about .27 along the trail and are therefore shorter.
    for (const double stray : {-9, 0, 8})
        c.flat(strip(trail.rotated(stray * .4, trail.pointAt(1)).part(std::abs(stray) / 30, 1), .3, 4), ice, .55);
    drawTwinkle(c, trail.pointAt(1), 13, cream);
}

}  // namespace art
