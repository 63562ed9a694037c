/*
 * Paints the forest's plants, mostly from a foot point, a height and a few colours. A tree rolls
 * its quirks from its foot, lays a stem curve, has drawLimb turn that into a tapered trunk, and
 * hangs umbrellas or bubbles at fractions along it. What is painted later covers what came
 * earlier, so the order of calls decides which joints are hidden.
 */
#include "rooms/ext_forest/trees.hpp"

#include "kit/paint/paint.hpp"

namespace art::forest {

using namespace palette;

namespace {

// The seed is a whole number taken from the foot, so {100, 650} gives 1350, and {101, 643} gives
// 1350 too and shares its quirks. abs comes before the cast because converting a negative double
// to an unsigned type is undefined.
Dice quirksAt(Point foot) {
    return Dice(static_cast<std::uint64_t>(std::abs(foot.x * 7 + foot.y)));
}

// y grows downwards, so height is subtracted. The stem bows against its lean, then swings over:
// height 200 and lean 40 put the points at (-10, -70), (28, -144) and (40, -200) from the foot.
Shape stemOf(Point foot, double height, double lean) {
    return curve({foot, foot + Point{-lean * .25, -height * .35}, foot + Point{lean * .7, -height * .72},
                  foot + Point{lean, -height}});
}

void drawBubble(Canvas& c, Point centre, double radius, Colour leaf, Dice& dice) {
    const Shape bubble = oval(centre, radius, radius * 1.06, .1);
    c.cut(bubble, leaf, 2);
    c.within(bubble, [&] {
        for (const Point spot : dice.scatter(bubble.bounds(), 11))
            c.flat(circle(spot, radius * dice.between(.06, .17)), leaf.lighter(.4), .6);
    });
    c.rim(bubble, leaf.shaded().darker(.2), radius * .7, .8);
}

}  // namespace

void drawParasolTree(Canvas& c, Point foot, double height, double lean, const Foliage& foliage) {
    Dice dice = quirksAt(foot);
    const Shape stem = stemOf(foot, height, lean);
    drawLimb(c, stem, height * .085, height * .025, foliage.bark);
    // Lowest and widest first, so a higher tier is laid over the one below. At height 200 the
    // radii are 60, 44 and 26, and the leaf lightens by 0, .068 and .124.
    for (const auto& [along, size] : {std::pair{.68, .3}, {.85, .22}, {.99, .13}})
        drawParasol(c, stem.pointAt(along), height * size, lean * .08 + dice.spread(7),
                    foliage.leaf.lighter((along - .68) * .4));
}

void drawBubbleTree(Canvas& c, Point foot, double height, double lean, const Foliage& foliage) {
    Dice dice = quirksAt(foot);
    // Short of the full height, because the crown is centred on the stem's end: .86 + .135 * 1.06
    // comes to about 1.
    const Shape stem = stemOf(foot, height * .86, lean);
    double side = lean > 0 ? -1 : 1;
    for (const double along : {.36, .48, .62}) {
        const Point fork = stem.pointAt(along);
        const Point tip = fork + Point{side * dice.between(.17, .25), -dice.between(.17, .24)} * height;
        drawLimb(c, curve({fork, {mix(fork.x, tip.x, .75), mix(fork.y, tip.y, .35)}, tip}), height * .028,
                 height * .012, foliage.bark);
        drawBubble(c, tip, height * dice.between(.06, .095), foliage.leaf, dice);
        side = -side;
    }
    // The stem comes after the boughs to cover their roots.
    drawLimb(c, stem, height * .07, height * .02, foliage.bark);
    drawBubble(c, stem.pointAt(1), height * .135, foliage.leaf.lighter(.08), dice);
}

void drawFiddlehead(Canvas& c, Point foot, double height, double lean, const Foliage& foliage) {
    const Shape shoot =
        path("M 0 0 C -10 -30 -14 -56 -8 -80 C -2 -106 30 -104 30 -82 C 30 -64 6 -64 6 -79 C 6 -88 19 -88 18 -80");
    c.at({.at = foot, .turn = lean * .1, .mirror = lean < 0}, [&] {
        // The path crests near y -99, so a hundredth of the height as scale makes the shoot about
        // as tall as asked.
        const Shape spine = shoot.scaled(height / 100);
        for (double t = .16; t < .66; t += .035) {
            const Point root = spine.pointAt(t);
            const Point tip = root + polar(height * .15 * (1.1 - t), spine.angleAt(t) - 62);
            c.cut(strip(polyline({root, tip}), 2, 1, height * .025), foliage.leaf, 1);
        }
        c.piece(strip(spine, height * .055, height * .028), mix(foliage.leaf, foliage.bark, .3));
    });
}

void drawLimb(Canvas& c, const Shape& spine, double from, double to, Colour bark) {
    // The ninth power flares only the foot. With from 20 and to 6 the width is 24 at t 0, about 11
    // at t .5 and 6 at t 1.
    const auto widthAt = [=](double t) { return mix(from * .8, to, t) + from * .4 * std::pow(1 - t, 9); };
    const Shape limb = strip(spine, widthAt);
    c.cut(limb, bark, 2);
    c.within(limb, [&] {
        Dice dice(static_cast<int>(from));
        // t is a fraction of the spine, so a step in drawing units is divided by its length. Width
        // 16 gives 11.12 times .6 to 1.5, about 7 to 17 units.
        for (double t = 0; t < 1; t += (6 + widthAt(t) * .32) * dice.between(.6, 1.5) / spine.length()) {
            const double half = widthAt(t) * .6;
            const Shape band = sagging({-half, 0}, {half * dice.between(-.1, 1), 0}, half * .16);
            c.at(spine.pointAt(t), spine.angleAt(t) + 90, 1,
                 [&] { c.line(band, mix(bark, mint, .45), 1.5 + half * .1, .6); });
        }
    });
    c.rim(limb, bark.darker(.6), from * .42, .8, {1, .5});
    c.rim(limb, jade, 2 + from * .05, .5, {-1, -.8});
}

void drawParasol(Canvas& c, Point centre, double radius, double tilt, Colour leaf) {
    c.at(centre, tilt, 1, [&] {
        const Shape gills = oval({0, 0}, radius * .96, radius * .15);
        c.flat(gills, leaf.darker(.5));
        for (double x = -.9; x < 1; x += .15)
            c.line(polyline({{0, -radius * .05}, Point{x, .14 * std::sqrt(1 - x * x)} * radius}), leaf, 1.4, .5);
        Shape::Contour outline =
            path("M -1 .04 C -.8 -.36 -.3 -.5 0 -.52 C .3 -.5 .8 -.36 1 .04").scaled(radius).contours[0];
        constexpr int lobes = 7;
        // Runs from right to left, because the dome's path ends at x 1 and the lobes carry on the
        // same contour. k is a double, so the division keeps its fraction: k 3 gives x .143 and y
        // -.087, in radii.
        const auto hem = [&](double k) {
            const double x = 1 - 2 * k / lobes;
            return Point{x, .04 - .13 * (1 - x * x)} * radius;
        };
        for (int k = 0; k < lobes; ++k) {
            const Shape lobe = sagging(hem(k), hem(k + 1), radius * .065);
            outline.insert(outline.end(), lobe.contours[0].begin(), lobe.contours[0].end());
        }
        const Shape cap = polygon(outline);
        c.piece(cap, leaf,
                {.strength = .8, .lift = 2.5, .from = Point{-.4, -.5} * radius, .to = Point{.7, .25} * radius});
        c.within(cap, [&] {
            for (int k = 1; k < lobes; ++k) {
                const Point end = hem(k);
                c.line(curve({{0, -radius * .54}, {end.x * .66, -radius * .34}, end}), leaf.lighter(.4),
                       1 + radius * .012, .5);
            }
        });
    });
}

void drawBeads(Canvas& c, Point hook, double length) {
    const Shape thread = curve({hook, hook + Point{3, length / 2}, hook + Point{-1, length}});
    c.stroke(thread, jade, 1.2, .7);
    for (const auto& [along, size] : {std::pair{.45, 2.4}, {.72, 3.4}, {1., 5.5}}) {
        c.glow(thread.pointAt(along), size * 6, size * 6, mint, .55);
        c.flat(oval(thread.pointAt(along), size, size * 1.25), mint.lighter(.5));
    }
}

void drawFronds(Canvas& c, Point foot, double height, Colour leaf) {
    Dice dice = quirksAt(foot);
    // Outer fronds go first, so the upright one ends in front. -90 points straight up, and the
    // tips open wider than the middles: splay 1 goes from -48 to -22.
    for (const double splay : {-1., 1., -.62, .66, -.28, .3, 0.}) {
        const double length = height * dice.between(.8, 1.1) * (1 - .3 * std::abs(splay));
        const Shape rib =
            curve({foot, foot + polar(length * .55, splay * 42 - 90), foot + polar(length, splay * 66 - 88)});
        c.piece(strip(rib, 3, 1, height * .17), leaf.lighter(dice.between(0, .1)), {.lift = 1.5});
        c.line(rib.part(.1, .9), mix(leaf, mint, .4), 1.3, .6);
    }
}

void drawGlowCaps(Canvas& c, Point foot, double size) {
    c.glow(foot - Point{0, size * .6}, size * 2.4, size * 1.8, mint, .4);
    // turn also sets the offset: at size 60 the caps stand at x 2.4, -18 and 22.8. The art is
    // drawn for size 30, where the largest has scale 1.
    for (const auto& [turn, scale] : {std::pair{4., 1.}, {-30., .7}, {38., .55}}) {
        c.at(foot + Point{turn * size * .01, 0}, turn, scale * size / 30, [&] {
            c.cut(strip(path("M 0 0 Q 3 -14 0 -28"), 4, 2.5), jade, .6);
            c.piece(path("M -11 -25 C -10 -44 10 -44 11 -25 Q 0 -22 -11 -25 Z"), mint.lighter(.3),
                    {.shade = teal, .lift = 1});
        });
    }
}

}  // namespace art::forest
