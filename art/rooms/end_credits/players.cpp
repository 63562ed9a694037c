/*
 * Draws the slides on which the characters appear, each a small scene with a title and a billing.
 * The hero, villain, crat and squirrel slides begin with a sunburst and the bare island; the
 * farewell has a moon and a lawn instead. The origin is the middle of the island's top, so whoever
 * stands on the ground has a y close to 0, and a larger y brings him nearer. Painting runs from
 * back to front, with the lettering last.
 */
#include "rooms/end_credits/players.hpp"

#include "cast/capsule.hpp"
#include "cast/crat.hpp"
#include "cast/dog_motifs.hpp"
#include "cast/emotes.hpp"
#include "cast/moon_boot.hpp"
#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/vedazozero.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/end_credits/staging.hpp"
#include "rooms/int_house/street.hpp"
#include "rooms/moon/garden.hpp"
#include "rooms/moon/house.hpp"

namespace art::credits {

using namespace palette;

namespace {

// The bloom is at the origin and the stem runs 62 to its right, so `place` is where the flower
// lies and `turn` swings the stem about it.
void drawThrownRose(Canvas& c, Point place, double turn) {
    c.at(place, turn, 1, [&] {
        c.stroke(path("M 0 0 Q 30 6 62 0"), pine, 4);
        c.piece(strip(path("M 28 3 Q 36 -10 50 -14"), 1, 1, 11), grass, {.lift = 1});
        c.piece(scalloped(circle({}, 12), 3, 11), red);
        c.line("M -6 3 C -9 -8 7 -9 6 1 C 5 7 -3 5 0 -1", wine, 2);
    });
}

}  // namespace

void drawHeroSlide(Canvas& c) {
    drawSunburst(c, teal);
    drawIsland(c);
    c.at({-268, -8}, -4, 1.1, [&] {
        c.shadow({4, 0}, 50, 8);
        drawMoonBoot(c);
    });
    PindrelPose proud = pindrel::sitting();
    // This replaces the whole face of the preset pose: whatever is not listed here goes back to
    // its default.
    proud.face = {.joy = .4, .gaze = {.1, .1}, .brows = .7, .smile = 1, .mouth = .35, .tongue = .7};
    proud.nod = -6;
    drawHero(c, {{-10, 12}, 0, 1.85}, proud);
    c.at({286, -2}, 0, 1.3, [&] { house::drawGnome(c, true); });
    drawThrownRose(c, {-176, 24}, -10);
    c.at({168, 18}, 12, 1, [&] { c.piece(motif::bone(84), cream); });
    drawTitle(c, "Pindrel");
    drawBilling(c, "as himself. He was not invited.");
}

void drawVillainSlide(Canvas& c) {
    drawSunburst(c, velvet);
    drawIsland(c);
    c.at({222, -4}, 0, .7, [&] {
        c.shadow({70, 0}, 190, 14);
        // Raised by the radius of a wheel inside the scaled block, so the lift shrinks too: on the
        // slide it is .7 of that radius.
        c.at({.at = {0, -vedazozero::wheelRadius}}, [&] { vedazozero::drawWhole(c); });
    });
    c.at({-24, 14}, 0, 2.3, [&] {
        drawSquirrelShadow(c);
        drawVizeruvorid(c, squirrel::presenting());
    });
    // The hands are 6 apart across and 4 in height, as good as touching. The jolt below is placed
    // beside them in the squirrel's own coordinates, so it has to move when they do.
    const SquirrelPose clapping{.face = squirrel::glum, .nearHand = {30, -56}, .farHand = {36, -60}};
    c.at({-292, 0}, 0, 1, [&] {
        drawSquirrelShadow(c);
        drawSquirrel(c, clapping, {.helmet = false});
        drawJolt(c, {38, -58}, 14, -60, 60);
    });
    drawTitle(c, "Vizeruvorid");
    drawBilling(c, "as the Chief. Regrets that he is detained in 1902.");
}

void drawCratSlide(Canvas& c) {
    drawSunburst(c, rose);
    drawIsland(c);
    c.at({70, 8}, 0, .86, [&] { drawCrat(c, {.brow = .8, .smile = .2}); });
    PindrelPose stranger = pindrel::lookingUp();
    // The billing plays on this disguise, so the two belong together.
    stranger.mustache = stranger.bowTie = true;
    drawHero(c, {{-250, 12}, 0, 1.05}, stranger);
    drawTitle(c, "The Crat");
    drawBilling(c, "Half cat, half rat. Has never seen this gentleman before.");
}

void drawSquirrelsSlide(Canvas& c) {
    drawSunburst(c, cobalt);
    drawIsland(c);
    c.at({0, -10}, 0, 1.04, [&] { drawCapsule(c, {.parachute = 1, .crewed = true}); });
    c.at({.at = {-310, -226}, .turn = -10, .scale = .46}, [&] { drawCapsule(c, {.legs = 0, .parachute = 1}); });
    c.at({.at = {316, -246}, .turn = 12, .scale = .38}, [&] { drawCapsule(c, {.legs = 0, .parachute = 1}); });
    struct Extra {
        Placement place;
        SquirrelPose pose;
        SquirrelLook look;
    };
    // Painted in this order. On either side the squirrel lowest in the picture comes last, at y =
    // 28 and y = 30, and so stands in front of his neighbours.
    const Extra chorus[] = {
        {{{-306, 4}, 0, 1.05}, squirrel::presenting(), {.fur = rust, .suit = azure, .helmet = false}},
        {{{-214, -50}, -6, 1.05}, squirrel::soaring(), {}},
        {{{-110, 28}, 0, 1.15}, squirrel::crouching(), {.fur = ginger, .suit = gum, .helmet = false}},
        {{{320, 4}, 0, 1.05, true}, squirrel::startled(), {}},
        {{{214, 14}, 0, 1.1, true}, squirrel::presenting(), {.fur = biscuit, .suit = coral, .helmet = false}},
        {{{108, 30}, 0, 1.15, true}, squirrel::pompous(), {}}};
    for (const Extra& extra : chorus) {
        // The shadow stays on the ground when the squirrel is above it: the one at y = -50 casts
        // his at 0, while the one at y = 28 has it at his feet.
        c.shadow({extra.place.at.x, std::max(extra.place.at.y, 0.)}, 50, 7);
        c.at(extra.place, [&] { drawSquirrel(c, extra.pose, extra.look); });
    }
    drawTitle(c, "The Squirrels");
    drawBilling(c, "as the guests, the pilots and the removal firm.");
}

void drawFarewellSlide(Canvas& c) {
    constexpr Point moon{-20, -190};
    // Its own halo would be cut off by the edge of the slide.
    c.glow(moon, 300, 290, butter, .5);
    // The circle cuts away what drawFullMoon paints outside the disc, which leaves the glow above
    // as the only halo.
    c.within(circle(moon, 191), [&] { street::drawFullMoon(c, moon, 190); });
    drawIsland(c, Ground::Lawn);
    c.at({140, -14}, 0, .4, [&] { house::drawBuilding(c); });
    c.at({-330, 0}, 0, 1, [&] { house::drawGnome(c, false); });
    c.piece(oval({-130, 6}, 176, 30), velvet);
    c.dashes(oval({-130, 4}, 162, 23), gold, 3, 8, 8);
    drawHero(c, {{-130, 8}, 0, 1.5}, pindrel::asleep(.5));
    // Only the first entry spells out its types; the others take theirs from it. The letters grow
    // from 34 to 60 as they rise.
    for (const auto& [place, size] : {std::pair{Point{-70, -178}, 34.}, {{-98, -232}, 46.}, {{-66, -298}, 60.}})
        c.cut(lettering("z", place, {.size = size, .face = Face::Black, .jitter = 1}), dusk, 1);
    drawTitle(c, "Thank you for playing");
    drawBilling(c, "Good dog.");
}

}  // namespace art::credits
