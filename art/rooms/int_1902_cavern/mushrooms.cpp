/*
 * Paints the step mushroom, the umbrella mushroom and the spore cloud about their own origins,
 * with heights negative because y runs downward. Both mushrooms are laid from back to front,
 * gills, stalk, then cap, and share one way of painting a spotted cap. The umbrella's outline is
 * worked out afresh from its numbers, so a blend of two umbrellas draws as a stage of opening.
 */
#include "rooms/int_1902_cavern/mushrooms.hpp"

#include "kit/paint/outline.hpp"
#include "kit/paint/paint.hpp"
#include "kit/sheets/puppetry.hpp"
#include "rooms/int_1902_cavern/toadstools.hpp"

namespace art::cavern {

using palette::black;
using palette::white;

namespace {

// The second rim comes after the spots, so that its shade falls on them too and they seem to lie
// on the curve of the cap.
void drawSpottedCap(Canvas& c, const Shape& cap, const Canvas::Steps& spots) {
    c.cut(strip(cap, 7, 7), white, 3);
    c.flat(cap, grey(.1));
    c.rim(cap, grey(.5), 24, .75, {-.6, -.8});
    c.within(cap, spots);
    c.rim(cap, black, 26, .6, {.9, .4});
}

}  // namespace

void drawStepMushroom(Canvas& c) {
    c.shadow({6, -1}, 70, 6, .8);
    drawGills(c, {0, -58}, 98, 17, .95);
    const Shape stalk = path("M -24 -60 C -22 -36 -44 -16 -36 -3 Q 0 6 38 -3 C 44 -18 24 -36 26 -60 Z");
    c.piece(stalk, grey(.94), {.shade = grey(.35), .strength = .8});
    for (const double x : {-18, -4, 12}) c.line(curve({{x * .6, -44}, {x, -22}, {x * 1.2, -4}}), grey(.5), 1.6, .7);
    const Shape cap = path(
        "M -106 -68 C -112 -104 -70 -119 0 -118 C 70 -119 112 -102 106 -66 Q 90 -56 0 -60 "
        "Q -90 -56 -106 -68 Z");
    drawSpottedCap(c, cap, [&] {
        constexpr Rect spots[] = {{-102, -90, 26, 19}, {-58, -82, 34, 18}, {-4, -88, 26, 15}, {38, -80, 36, 17},
                                  {80, -96, 22, 17},   {-70, -109, 22, 8}, {44, -111, 22, 7}};
        for (const Rect spot : spots) c.cut(oval(spot.centre(), spot.width / 2, spot.height / 2, .2), white, 1);
    });
}

Umbrella mix(const Umbrella& from, const Umbrella& to, double amount) {
    using U = Umbrella;
    // These five are the whole of Umbrella, so a member added there must join the list to take
    // part in the blend.
    return mixMembers(from, to, amount, &U::reach, &U::drop, &U::tip, &U::belly, &U::sway);
}

void drawBigMushroom(Canvas& c, const Umbrella& u) {
    // A place on the cap: `across` runs from -1 to 1, and `down` from the tip at 0 to the hem at 1.
    const auto onCap = [&](double across, double down) {
        // Both curves run from 0 at the tip to 1 at the hem, so the belly changes the bulge
        // between them and never the reach. The prefix is needed because this namespace's own mix
        // hides the one for numbers.
        const double girth = art::mix(std::pow(down, .8), std::pow(1 - std::pow(1 - down, 2.4), .42), u.belly);
        return Point{across * girth * u.reach + u.sway * down,
                     u.tip + down * u.drop - (1 - across * across) * down * (u.reach - 100) * .14};
    };
    const Point hem{u.sway, u.tip + u.drop};
    c.shadow({8, 0}, 80, 6, .8);
    drawGills(c, hem + Point{0, 2}, u.reach - 3, u.reach * .17, .95);
    drawStalk(c, curve({{0, -2}, {-7, -110}, {3, hem.y * .8}, hem + Point{0, 10}}), 50, .92);

    std::vector<Point> outline;
    // The squared step gathers points near the tip, where the outline turns fastest: left hem,
    // tip, right hem.
    for (int step = -24; step <= 24; ++step) outline.push_back(onCap(step < 0 ? -1 : 1, std::pow(step / 24., 2)));
    // Back along the hem from right to left, without the two corners that are already in. Eight
    // steps make one scallop, hanging up to 7 lower.
    for (int step = 35; step > -36; --step)
        outline.push_back(onCap(step / 36., 1) + Point{0, 7 * std::abs(std::sin(radians(step * 22.5)))});
    drawSpottedCap(c, polygon(outline), [&] {
        for (const double rib : {-.66, -.22, .22, .66})
            c.line(curve({onCap(rib, .02), onCap(rib, .15), onCap(rib, .5), onCap(rib, 1)}), grey(.42), 2.4);
        constexpr Point spots[] = {{-.5, .12},  {.42, .16}, {-.86, .36}, {.8, .42},  {-.5, .52}, {.52, .64},
                                   {-.84, .72}, {.9, .84},  {-.48, .88}, {.36, .92}, {0, .07}};
        for (const Point spot : spots) {
            // Spots grow toward the hem and narrow toward the sides. The two roots let them
            // stretch with the cap: at a reach of 178 they are about 1.4 times as wide as at 90.
            const double size = 8 + 8 * spot.y;
            const double facing = 1.15 - .5 * spot.x * spot.x;
            c.cut(oval(onCap(spot.x, spot.y), size * facing * std::sqrt(u.reach / 90), size * std::sqrt(u.drop / 260)),
                  white, 1);
        }
        // While it is shut, one of its spots shows which way it goes.
        const double shut = progress(u.drop, 150, 230);
        c.at(onCap(0, .72), -90, u.drop / 290, [&] { c.flat(arrow(130, 15, 42), white, shut); });
    });
}

void drawSpores(Canvas& c, int seed) {
    Dice dice(seed);
    c.glow({}, 186, 38, white, .5);
    for (const Point place : dice.scatter({-176, -30, 352, 60}, 90)) {
        // Squeezes the scattered box into an oval. Since x stays within 176 of the middle, the
        // root is of a positive number.
        const Point spore{place.x, place.y * std::sqrt(1 - std::pow(place.x / 190, 2))};
        c.cut(dice.chance(.2) ? star(spore, 8, 2.4, 4) : circle(spore, dice.between(1.2, 3.4)), white, 1);
    }
}

}  // namespace art::cavern
