/*
 * Paints the valley's scenery straight onto the canvas, each piece covering what is already there.
 * The sky therefore has to go on before the valley, and the valley before the signpost and the
 * near rocks. `drawSky` is `drawHeavens` with the Earth added, so a scene can have the stars
 * without it. All but the signpost sits at fixed places in the view; the signpost is built round
 * its own foot and is put in place by the caller.
 */
#include "rooms/moon/homestead.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/sky.hpp"
#include "rooms/moon/terrain.hpp"

namespace art::homestead {

using namespace palette;

namespace {

// The plain begins and the forest stands on this line; the sky's glow has its own, at 450.
constexpr double horizon = 520;

void drawConstellations(Canvas& c) {
    const Shape dog = polygon({{-150, -70},
                               {-104, -18},
                               {10, -24},
                               {28, -86},
                               {66, -96},
                               {134, -62},
                               {72, -40},
                               {60, 16},
                               {112, 64},
                               {30, 38},
                               {-70, 36},
                               {-140, 78},
                               {-112, 10}});
    const Shape bone = polygon(
        {{-34, -8}, {34, -8}, {52, -26}, {66, 0}, {52, 26}, {34, 8}, {-34, 8}, {-52, 26}, {-66, 0}, {-52, -26}});
    c.at({300, -470}, -10, 1, [&] { drawConstellation(c, dog); });
    c.at({560, -580}, -28, .85, [&] { drawConstellation(c, bone); });
}

/// The forest begins at the left edge of the valley.
void drawDistantForest(Canvas& c) {
    Dice dice(4);
    for (double x = -10; x < 190; x += dice.between(20, 34)) {
        // The tops sink by a quarter of x as the forest runs right: 50 to 130 above the horizon at
        // x 0, but only 5 to 85 at x 180.
        const Point top{x + dice.spread(10), horizon - dice.between(50, 130) + x * .25};
        const Colour leaf = mix(dice.pick({teal, pine}), dusk, .42);
        c.cut(strip(curve({{x, horizon + 10}, {x - 4, horizon - 30}, top}), 7, 3), leaf.darker(.3), 0);
        c.piece(path("M -26 4 C -24 -24 24 -24 26 4 Q 0 10 -26 4 Z").moved(top), leaf, {.lift = 1});
    }
}

// `direction` is 1 or -1 and flips only the board, whose point is at 60. The words stay readable
// and just shift 3 towards the point.
void drawFingerBoard(Canvas& c, const std::string& words, double direction) {
    wood(c, polygon({{-48, -13}, {44, -14}, {60, 0}, {44, 14}, {-48, 13}, {-42, 0}}).stretched(direction, 1), 0xa8889a);
    c.flat(lettering(words, {3 * direction, 0}, {.size = 17, .face = Face::Black, .fit = 78, .jitter = .6}), dusk);
}

}  // namespace

void drawHeavens(Canvas& c) {
    // After the first pan down, the sky stands some 200 lower behind the same hills; so its glow begins high.
    art::drawSky(c, skyArea, {.horizon = 450});
    drawMilkyWay(c, curve({{-60, -60}, {420, -250}, {900, -470}, {1540, -760}}), 200);
    drawMilkyWay(c, curve({{-80, 290}, {800, 130}, {1560, -60}}), 130);
    drawConstellations(c);
    drawRingedPlanet(c, {930, -190}, 28);
    drawComet(c, path("M 380 -250 Q 240 -240 110 -160"));
}

void drawSky(Canvas& c) {
    drawHeavens(c);
    drawEarth(c, {1226, 268}, 68);
}

void drawValley(Canvas& c) {
    // Runs 20 past the view on either side and down to y 790, below its bottom at 768, so that no
    // edge of the ground shows.
    drawMoonscape(c, {-20, horizon, 1540, 270}, 3);
    drawDistantForest(c);
    c.at({1410, 462}, 0, .55, [&] { drawDistantParty(c); });
    const Shape mesa =
        torn(path("M 1290 530 Q 1330 510 1338 470 L 1380 456 L 1470 460 L 1476 420 L 1520 412 L 1520 536 Z"), 3);
    strata(c, mesa, {0xa8688a, mauve, 0xb87890}, {.pitch = 15});
    c.spray(mesa, violet, {0, 450}, {0, 536}, .85);
    drawCraterCone(c, {1316, 556}, 32, 36, {lavender, slate, dusk});

    drawRocks(c, {34, 640}, 70);
}

void drawNearRocks(Canvas& c) {
    constexpr Soil inShade{slate, violet, night};
    // The rocks are set at y 778 to 790, under the bottom of the view, so only what rises above
    // 768 is seen.
    drawRocks(c, {60, 790}, 120, inShade);
    drawRock(c, {1010, 782}, 90, 34, inShade);
    drawRock(c, {1076, 778}, 44, 20, inShade);
    drawRocks(c, {1490, 790}, 96, inShade);
}

void drawSignpost(Canvas& c) {
    c.shadow({12, 0}, 34, 6);
    wood(c, strip(path("M 0 0 Q -4 -70 2 -140"), 11, 9), 0x7c5a70, {.turn = 90});
    c.at({12, -118}, -5, 1, [&] { drawFingerBoard(c, "PARTY", 1); });
    c.at({-12, -84}, -3, 1, [&] { drawFingerBoard(c, "WOODS", -1); });
    c.at({2, -150}, 8, .6, [&] { drawAcorn(c, biscuit, walnut); });
    // Comes last, to cover the foot of the post.
    drawRock(c, {-8, 4}, 26, 14);
}

}  // namespace art::homestead
