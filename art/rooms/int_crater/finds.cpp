/*
 * Paints the things embedded in the rock. All but the cheese, which fills whatever shape it is
 * handed, are drawn about (0, 0), so the caller decides place, turn and scale. Overlap does the
 * modelling: a part painted later hides the roots of an earlier one, as the skull does with its
 * teeth and the saucer's hull with its dome.
 */
#include "rooms/int_crater/finds.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"

namespace art::finds {

using namespace palette;

namespace {

constexpr Colour oldBone = 0x9db4d4;

void drawSkull(Canvas& c) {
    c.piece(path("M -6 12 L 54 26 Q 56 34 46 34 L -2 26 Z"), oldBone);
    for (const double x : {26, 37, 48}) c.cut(polygon({{x, 6}, {x + 4, 17}, {x + 8, 6}}), oldBone, 1);
    c.piece(path("M -22 0 C -24 -34 18 -36 26 -14 L 62 -8 Q 72 0 62 9 L 10 12 C -4 22 -20 18 -22 0 Z"), oldBone);
    c.flat(oval({6, -10}, 8, 9, .2), abyss);
    c.flat(oval({60, -3}, 4, 3), abyss);
}

}  // namespace

void drawFossilDog(Canvas& c) {
    const Shape spine = path("M -200 -62 C -190 -10 -150 -14 -110 -16 C -40 -34 20 4 80 -12 Q 110 -20 124 -44");
    c.haze(strip(spine.moved({0, 16}), 70, 110), abyss, 18, .5);
    // The ribs hang straight down whatever the slope of the spine, since their turn is 0. They run
    // from .33 to about .80 of its length and grow from .75 to 1.08.
    for (int rib = 0; rib < 12; ++rib)
        c.at(spine.pointAt(.33 + rib * .043), 0, .75 + rib * .03,
             [&] { c.piece(strip(path("M 0 0 Q 12 20 -2 44"), 7, 3), oldBone, {.strength = .4}); });
    for (const auto& [joint, turn] :
         {std::pair{Point{-138, 6}, 120}, {{-166, 30}, 165}, {{100, 12}, 60}, {{128, 36}, 10}})
        c.at(joint, turn, 1, [&] { c.piece(motif::bone(42), oldBone); });
    // The spine runs from the tail, so the first bone is .45 of full size, and the eighth is the
    // first to reach 1. Dividing by 26. and not by a whole 26 keeps the fraction, which would
    // otherwise be 0 until the last joint.
    for (int joint = 0; joint < 27; ++joint)
        c.at(spine.pointAt(joint / 26.), spine.angleAt(joint / 26.), std::min(1., .45 + joint * .09), [&] {
            c.piece(rounded({{-6, 7}, {-6, -6}, {-2, -14}, {6, -6}, {6, 7}}, 3), oldBone);
        });
    c.at({138, -54}, -8, 1, [&] { drawSkull(c); });
    c.tinted(denim, .45, [&] { c.at({{244, -50}}, [&] { motif::drawBall(c, 15); }); });
}

void drawAmmonite(Canvas& c, double radius) {
    for (int chamber = 0; chamber < 34; ++chamber) {
        // The last chamber has the full size and the first about .15 of it, so each new one
        // overlaps a smaller neighbour. At 22 degrees a chamber the shell makes two turns, and it
        // reaches 1.02 times the radius.
        const double size = radius * std::pow(.945, 33 - chamber);
        c.at(polar(size * .66, chamber * 22), chamber * 22, 1,
             [&] { c.piece(oval({}, size * .36, size * .2), oldBone.darker(.15), {.lift = 1}); });
    }
}

void drawSaucer(Canvas& c) {
    c.haze(oval({0, 0}, 90, 44), abyss, 14, .6);
    c.piece(oval({0, -16}, 30, 28), azure.darker(.2));
    c.line(arc({0, -16}, 21, 200, 250), ice, 4, .8);
    for (const double x : {-7, 9}) {
        c.flat(oval({x, -21}, 6, 7), cream);
        c.flat(circle({x + 2, -20}, 2.6), ink);
    }
    metal(c, path("M -78 4 Q 0 -26 78 4 Q 0 40 -78 4 Z"), steel.darker(.15));
    for (const Point port : sagging({-50, 4}, {50, 4}, 5).points(25)) c.flat(circle(port, 4), mint, .8);
}

void drawCheese(Canvas& c, const Shape& seam) {
    constexpr Colour rind = 0xb89a4c;
    c.piece(seam, rind, {.shade = navy, .strength = .5});
    Dice dice(14);
    c.within(seam, [&] {
        const Rect bounds = seam.bounds();
        // One hole for every 700 square units of the bounding box: 150 by 90 gives 19. What falls
        // outside the seam itself is clipped away.
        for (const Point place : dice.scatter(bounds, static_cast<int>(bounds.width * bounds.height / 700))) {
            const double size = dice.between(3, 10);
            const Shape hole = oval(place, size * 1.2, size, .1);
            c.flat(hole, rind.darker(.3));
            c.rim(hole, navy, size, .7, {-.5, -.8});
        }
    });
}

void drawCrystals(Canvas& c, Colour colour, int seed) {
    Dice dice(seed);
    c.glow({0, -36}, 120, 110, colour, .45);
    for (const double lean : {-22, 20, -2, -50, 48}) {
        // The more a crystal leans, the shorter it is: the one at -2 comes to between 83 and 108,
        // the one at -50 to between 30 and 55.
        const double height = dice.between(85, 110) - std::abs(lean) * 1.1;
        const double half = dice.between(9, 13);
        c.at({lean * .3, 4}, lean + dice.spread(6), 1, [&] {
            const Shape prism =
                polygon({{-half * .7, 0}, {-half, 18 - height}, {0, -height}, {half, 16 - height}, {half * .7, 0}});
            c.cut(prism, colour);
            c.flat(polygon({{-half * .7, 0}, {-half, 18 - height}, {0, -height}, {0, 0}}), snow, .4);
            c.spray(prism, navy, {0, -height * .7}, {0, 6}, .8);
        });
    }
}

}  // namespace art::finds
