/*
 * Builds a lunar landscape in layers from far to near: peaks, foothills, then a plain with
 * craters, ripples and pebbles. Nearer layers hide the lower edges of those behind, so the order
 * of calls matters. The landscape functions roll from a seed, while single peaks and rocks roll
 * from their own position, which lets one be added without reshaping the others. A Soil is handed
 * down, sometimes remixed, so that craters and stones match the ground they lie on.
 */
#include "rooms/moon/terrain.hpp"

#include "kit/paint/dice.hpp"

namespace art {

using namespace palette;

namespace {

// Turns a position into a seed: (10, 20) gives 1310 + 340 = 1650. The absolute value is needed
// because converting a negative double to an unsigned integer is undefined. The position is in the
// caller's current frame, so a rock drawn at the origin of two moved frames has the same shape in
// both.
Dice diceAt(Point place) {
    return Dice(static_cast<std::uint64_t>(std::abs(place.x * 131 + place.y * 17)));
}

void drawPeak(Canvas& c, Point foot, double width, double height, Colour rock, Colour mist) {
    Dice dice = diceAt(foot);
    const double lean = dice.spread(.22);
    // Maps across, in widths either side of the foot, and up, in heights, to a point. The lean
    // grows with the square of the height: a lean of .2 shifts the summit by .2 widths but the
    // middle by .05. Each call rolls fresh jitter, so a point needed twice must be stored, as the
    // summit is.
    const auto at = [&](double across, double up) {
        return foot + Point{(across + lean * up * up + dice.spread(.035)) * width, -up * height};
    };
    const Point summit = at(0, 1);
    // The right shoulder takes 1.02 minus this, so a high left one goes with a low right one: .6
    // against .42.
    const double shoulder = dice.between(.42, .68);
    const Shape peak =
        torn(rounded({at(-1, -.2), at(-.55, .28), at(-.36, shoulder), at(-.23, shoulder - .03), at(-.09, .93), summit,
                      at(.1, .9), at(.22, .56), at(.36, 1.02 - shoulder), at(.58, .2), at(1, -.2)},
                     7),
             2, 18);
    c.cut(peak, rock.lighter(.07), 1.5);
    c.within(peak, [&] {
        // The shaded face zigzags down from the summit and overshoots the outline on the right;
        // the clip trims it.
        c.flat(polygon({summit + Point{0, -9}, at(-.03, .74), at(.07, .6), at(-.05, .38), at(.1, .2), at(0, -.2),
                        at(1.2, -.2), at(1, 1)}),
               rock.darker(.26));
        c.flat(polygon({at(-.35, shoulder), at(-.4, .26), at(-.28, .02), at(-.24, .34)}), rock.darker(.14));
        for (int k = 0; k < 4; ++k) {
            const double up = dice.between(.15, .6);
            const Point pit = at(dice.between(-.3, -.08), up);
            c.flat(oval(pit, dice.between(3, 7), 2.5, .4), rock.darker(.2));
        }
    });
    c.spray(peak, mist, foot - Point{0, height * .7}, foot, .8);
}

void drawRipples(Canvas& c, Rect area, const Soil& soil, Dice& dice) {
    for (const Point place : dice.scatter(area, static_cast<int>(area.width * area.height / 5200))) {
        // Ripples grow with nearness, from half the rolled length at the top of the area to one
        // and a half times at the bottom.
        const double length = dice.between(14, 46) * (.5 + (place.y - area.y) / area.height);
        const Shape ripple = curve({place, place + Point{length, dice.spread(3)}, place + Point{2 * length, 1}});
        c.line(ripple, soil.dark, 1.8, .2);
        c.line(ripple.moved({-3, -2}), soil.light.lighter(.4), 1.5, .3);
    }
}

}  // namespace

void drawPeaks(Canvas& c, Rect area, Colour rock, Colour mist, int seed) {
    Dice dice(seed);
    // The smaller row is painted second, in front of the tall one, and darkened by .38 * .3, about
    // .11.
    for (const double size : {1., .62}) {
        for (double x = area.x + dice.between(0, 90); x < area.right(); x += area.height * dice.between(.8, 1.7)) {
            const double height = area.height * size * dice.between(.55, 1);
            drawPeak(c, {x, area.bottom()}, height * dice.between(.9, 1.4), height, rock.darker((1 - size) * .3), mist);
        }
    }
}

void drawFoothills(Canvas& c, Rect area, Colour rock, Colour mist, int seed) {
    // The hills' body is placed from the area's bottom down to 50 below it, where drawMoonscape's
    // plain covers it. Multiplying by 1. makes the seed a double, as braces reject narrowing from
    // int.
    const Shape hills = ridge({area.x, area.bottom(), area.width, 50}, {area.height, 150, 1. * seed});
    c.piece(hills, rock, {.shade = mist, .strength = .7, .from = area.at(0, .3), .to = area.at(0, 1.2)});
}

void drawPlain(Canvas& c, Rect area, const Soil& soil, int seed) {
    struct Bank {
        double top;  ///< As a fraction of the plain's depth.
        Colour colour;
    };
    const Bank banks[] = {{.02, mix(soil.middle, soil.dark, .55)},
                          {.17, mix(soil.middle, soil.dark, .25)},
                          {.38, soil.middle},
                          {.64, mix(soil.middle, soil.light, .6)}};
    Dice dice(seed);
    for (const auto& [top, colour] : banks) {
        // Each bank reaches from its own top to 10 past the plain's bottom, and the next is
        // painted over its lower part. On a plain 400 deep, the bank at .17 starts 78 down and is
        // 332 high.
        const Rect band{area.x, area.at(0, top).y + 10, area.width, area.height * (1 - top)};
        const Shape bank = ridge(band, {18 + 36 * top, 200 + 260 * top, dice.between(0, 99)});
        c.piece(bank, colour.lighter(.08),
                {.shade = mix(colour, soil.dark, .6),
                 .strength = .7,
                 .lift = 1.5,
                 .from = band.topLeft() - Point{0, 12},
                 .to = band.topLeft() + Point{0, 40 + 190 * top}});
        const Soil local{colour.lighter(.22), colour, soil.dark};
        // Only the farthest bank, at .02, passes the test on top and gets craters. The first roll
        // is still made for the other banks, so skipping it would shift the later ones.
        for (double x = area.x + dice.between(0, 200); x < area.right() && top < .1; x += dice.between(110, 300)) {
            const Point place{x, band.y + dice.between(2, 14)};
            drawCrater(c, place, dice.between(14, 30), local);
        }
    }
    drawRipples(c, {area.x, area.y + 20, area.width, area.height - 20}, soil, dice);
    // Pebbles start a Dice of their own from the seed, so changing the ripples' rolls leaves them
    // in place.
    drawPebbles(c, {area.x, area.y + 24, area.width, area.height - 24}, static_cast<int>(area.width / 17), soil, seed);
}

void drawMoonscape(Canvas& c, Rect area, int seed) {
    // The peaks end 10 above the plain's top, and the foothills start 62 above it, so the hills
    // overlap the peaks' feet.
    drawPeaks(c, {area.x, area.y - 190, area.width, 180}, 0x6a5690, 0xa8688a, seed);
    drawFoothills(c, {area.x, area.y - 62, area.width, 62}, 0x463c74, plum, seed);
    drawPlain(c, area, {}, seed);
}

void drawCrater(Canvas& c, Point centre, double radius, const Soil& soil) {
    const double depth = radius * .22;
    c.haze(oval(centre + Point{radius * .2, depth * .9}, radius * 1.4, depth * 1.3), soil.dark, depth * .6, .5);
    c.piece(oval(centre + Point{0, depth * .25}, radius * 1.28, depth * 1.55, .16), soil.light,
            {.shade = mix(soil.middle, soil.dark, .4), .lift = .8});
    const Shape mouth = oval(centre, radius, depth, .1);
    c.flat(mouth, soil.dark.darker(.3));
    c.within(mouth, [&] {
        // The paler floor is pushed right and down, which leaves the upper left of the mouth in
        // shadow.
        c.haze(oval(centre + Point{radius * .4, depth * .7}, radius * .85, depth), soil.middle, depth * .5, .75);
    });
}

void drawCraterCone(Canvas& c, Point foot, double radius, double height, const Soil& soil) {
    const Point mouth = foot - Point{0, height};
    // Drawn in units of radius across and height up, with the foot at 0 and the mouth at -1. A
    // radius of 40 makes the base run from -84 to 88.
    const Shape cone = path("M -2.1 0 Q -1.25 -.25 -1.1 -1 L 1.1 -1 Q 1.3 -.25 2.2 0 Q 0 .3 -2.1 0 Z")
                           .stretched(radius, height)
                           .moved(foot);
    c.shadow(foot + Point{radius * .5, height * .08}, radius * 2.3, height * .18, .35);
    c.piece(cone, mix(soil.middle, soil.light, .4),
            {.shade = soil.dark,
             .strength = .85,
             .lift = 1,
             .from = foot - Point{radius, 0},
             .to = foot + Point{radius * 1.6, 0}});
    for (const double across : {-.8, -.35, .15, .6, .9})
        c.line(curve({mouth + Point{across * radius, height * .3}, mouth + Point{across * radius * 1.2, height * .65},
                      foot + Point{across * radius * 1.6, -2}}),
               soil.dark, 2.4, .35);
    // Comes last so that the crater's lip, about 1.18 radii wide on each side, hides the cone's
    // flat top at 1.1.
    drawCrater(c, mouth, radius * .92, soil);
}

void drawRock(Canvas& c, Point foot, double width, double height, const Soil& soil) {
    Dice dice = diceAt(foot);
    // The vertical jitter multiplies the height, so points at 0 stay exactly on the ground. Rolls
    // depend on the foot alone, so a resized rock keeps its proportions.
    const auto at = [&](double across, double up) {
        return foot + Point{(across + dice.spread(.07)) * width, -up * (1 + dice.spread(.14)) * height};
    };
    // These three points are stored because the outline and both facets share them; new calls
    // would jitter them apart and open gaps.
    const Point crest = at(.14, 1);
    const Point brow = at(-.4, .62);
    const Point knuckle = at(.06, .55);
    const Shape rock =
        rounded({at(-.5, 0), brow, at(-.2, .95), crest, at(.42, .6), at(.5, 0), at(0, -.07)}, width * .09);
    c.shadow(foot + Point{width * .2, 1}, width * .72, 2 + width * .07, .45);
    c.cut(rock, soil.middle, 1);
    c.within(rock, [&] {
        c.flat(polygon({brow, knuckle, crest, at(0, 1.4), at(-.7, 1)}), soil.light, .85);
        c.flat(polygon({crest, knuckle, at(.16, -.2), at(.8, -.2), at(.7, 1.2)}), soil.dark, .6);
        // Larger rocks get more pits: none at a width of 22, one at 40, two at 66. They are rolled
        // last, so their number cannot alter the outline.
        for (int k = 0; k < width / 22 - 1; ++k) {
            const double across = dice.between(-.34, 0);
            const Point pit = at(across, dice.between(.12, .5));
            const double size = dice.between(2, 3 + width * .03);
            c.flat(oval(pit + Point{.6, 1}, size, size * .75), soil.light, .7);
            c.flat(oval(pit, size, size * .75), mix(soil.dark, soil.middle, .3));
        }
    });
    if (width > 60) c.rim(rock, soil.dark, width * .16, .5);
    c.spray(rock, soil.dark, foot - Point{width * .1, height * .6}, foot + Point{0, 4}, .55);
}

void drawRocks(Canvas& c, Point foot, double size, const Soil& soil) {
    drawRock(c, foot, size, size * .74, soil);
    drawRock(c, foot + Point{size * .52, size * .05}, size * .5, size * .33, soil);
    drawRock(c, foot + Point{-size * .48, size * .08}, size * .28, size * .2, soil);
}

void drawPebbles(Canvas& c, Rect area, int count, const Soil& soil, int seed) {
    Dice dice(seed + 40);
    for (int k = 0; k < count; ++k) {
        const Point place = dice.in(area);
        // Cubing favours small stones, and nearness scales them from .7 to 1.4. The range is 2.8
        // to 21, below the width at which drawRock adds pits.
        const double size = (4 + 11 * std::pow(dice.between(0, 1), 3)) * (.7 + .7 * (place.y - area.y) / area.height);
        drawRock(c, place, size, size * .6, soil);
    }
}

void drawPuff(Canvas& c, Point centre, double radius, Colour colour) {
    const Shape puff = scalloped(oval({}, radius, radius * .72), radius * .24, radius * .8);
    c.at({.at = centre}, [&] {
        c.cut(puff, colour, 1.2);
        c.rim(puff, colour.shaded(), radius * .55, .55);
    });
}

}  // namespace art
