/*
 * Bakes the homestead with a smoking crater in its midst, wreckage around it and the front steps
 * still standing. drawGround begins with the ordinary valley and works forward: scorched earth,
 * far wreckage, rim, hole, smoke and embers, then the steps, rocks and near wreckage. The rim must
 * precede the hole, which is cut into it, and the smoke must follow the hole it rises from. Only
 * the ground is saved for this room; the sky is the homestead's and appears here just in the
 * proof.
 */
#include "rooms/ext_crater/ext_crater.hpp"

#include "cast/moon_boot.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/ext_crater/wreckage.hpp"
#include "rooms/moon/garden.hpp"
#include "rooms/moon/homestead.hpp"
#include "rooms/moon/proof.hpp"
#include "rooms/moon/terrain.hpp"

namespace art {

using namespace palette;

namespace {

const std::string folder = "images/rooms/ext_crater/";

// The middle of the mouth. The scorch, the gullies and the hole are measured from it, but the
// outline of the rim, the paths of the smoke and the embers have coordinates of their own and must
// be moved by hand.
constexpr Point hole{487, 516};
constexpr Soil burnt{0x9d8aa4, 0x64546f, 0x2c2238};

void drawScorch(Canvas& c) {
    // Keeps the soot on the ground, below y = 522.
    c.within(box(-10, 522, 1520, 260), [&] {
        c.glow(hole + Point{60, 70}, 900, 190, burnt.dark, .8);
        Dice dice(7);
        for (double angle = -14; angle < 200; angle += dice.between(4, 10)) {
            const Point reach = polar(dice.between(560, 860), angle);
            // The fan of rays is squashed to a quarter of its height, to lie flat on the ground: a
            // reach of 800 goes 800 sideways but only 200 towards the viewer.
            const Shape ray = polyline({hole + Point{0, 50}, hole + Point{reach.x, 50 + reach.y * .25}});
            c.haze(strip(ray, 70, 1), burnt.dark, 5, .34);
        }
    });
}

/// Billows that swell and thin as they climb along `drift`.
void drawSmoke(Canvas& c, const Shape& drift, double size) {
    Dice dice(static_cast<int>(size));
    // Runs from the far end of the path back to its start, so that the small dense billows near
    // the hole are painted over the large faint ones.
    for (double t = 1; t > 0;) {
        const double radius = size * (.2 + t) * dice.between(.8, 1.15);
        const Point centre = drift.pointAt(t) + Point{dice.spread(radius * .45), 0};
        // The square root makes the smoke lose its warmth early: a quarter of the way up, the
        // colours are already mixed half and half.
        const Colour lit = mix(Colour{0xe0a49c}, Colour{0x5c5080}, std::sqrt(t));
        c.faded(.92 - .3 * t, [&] { drawPuff(c, centre, radius, lit); });
        // The step is .8 of a radius, as a fraction of the path, so billows overlap and crowd
        // together as they shrink. The radius never falls to nothing, even at t = 0, so the loop
        // ends.
        t -= radius * .8 / drift.length();
    }
}

void drawEmbers(Canvas& c) {
    Dice dice(3);
    for (const Point spark : dice.scatter({310, 300, 360, 230}, 20)) {
        c.glow(spark, 11, 11, orange, .6);
        c.flat(circle(spark, dice.between(.9, 2.2)).exact(), butter);
    }
}

void drawRim(Canvas& c) {
    const Shape rim =
        torn(path("M 40 626 Q 170 580 214 486 L 250 468 L 268 436 L 310 448 L 352 420 L 410 434 L 470 414 "
                  "L 530 430 L 596 412 L 640 440 L 700 432 L 722 466 L 764 484 Q 810 580 960 628 "
                  "Q 760 684 490 680 Q 220 680 40 626 Z"),
             4, 22);
    c.shadow({560, 650}, 480, 40, .5);
    c.piece(rim, burnt.light, {.shade = burnt.dark, .strength = .8, .from = Point{260, 480}, .to = Point{900, 700}});
    c.within(rim, [&] {
        // These are the peaks of the outline above, repeated. If the path changes, they have to
        // change with it, or the shadows will slip off their crags.
        for (const Point crag : {Point{268, 436}, {352, 420}, {470, 414}, {596, 412}, {700, 432}})
            c.flat(polygon({crag + Point{0, -8}, crag + Point{60, 10}, crag + Point{50, 60}, crag + Point{-8, 50},
                            crag + Point{6, 20}}),
                   burnt.dark, .45);
        Dice dice(2);
        for (double angle = -6; angle < 190; angle += dice.between(7, 14)) {
            const Point spoke = polar(1, angle);
            const auto out = [&](double far) {
                // `far` is 0 at the lip and 1 near the foot of the slope. A gully spreads from 250
                // to 440 across and drops by 112, so even those at the sides run downhill.
                return hole + Point{spoke.x * (250 + 190 * far), spoke.y * 66 + 112 * far};
            };
            const Shape gully =
                strip(curve({out(0), out(.4) + Point{-spoke.x * 34, 6}, out(dice.between(.7, 1.1))}), 16, 1);
            c.flat(gully.moved({-5, -1}), dust, .22);
            c.flat(gully, burnt.dark, .42);
        }
    });
}

/// The warmest and the deepest thing in the picture, since it is the way on.
void drawHole(Canvas& c) {
    const Shape mouth = torn(oval(hole - Point{0, 6}, 238, 62), 5, 24);
    c.cut(torn(oval(hole - Point{0, 3}, 258, 74), 6, 30), peach.darker(.12), 2);
    c.rim(oval(hole - Point{0, 3}, 260, 76), mauve, 16, .6, {1, .3});
    c.flat(mouth, abyss);
    c.within(mouth, [&] {
        constexpr Colour beds[] = {coral, brick, 0x6e3358, cobalt, navy, abyss};
        double drop = 0;
        // Each bed is narrower and 13 lower than the one before and is painted over it, so that
        // only a band of each remains along the back wall. The last, at a drop of 65, is the dark
        // at the bottom.
        for (const Colour bed : beds) {
            const Shape level = torn(oval(hole + Point{0, drop - 6}, 244 - drop * .9, 66), 4, 28);
            c.flat(level, bed);
            c.rim(level, bed.darker(.5), 9, .5, {-.6, -1});
            drop += 13;
        }
        c.glow(hole + Point{0, 58}, 170, 42, azure, .8);
        c.rim(mouth, abyss, 34, .7, {-1, 0});
    });
    // Outside the clipping, so that the light spills over the lip.
    c.glow(hole - Point{0, 30}, 330, 150, orange, .3);
}

/// The front steps have survived, and now lead up to the hole.
void drawSteps(Canvas& c) {
    c.at({.at = homestead::sill}, [&] {
        c.tinted(burnt.dark, .16, [&] {
            c.at({0, 20}, -2, .9, [&] { house::drawSteps(c, 2, 5); });
            c.glow({0, 84}, 130, 26, soot, .5);
        });
    });
}

void drawGround(Canvas& c) {
    homestead::drawValley(c);
    drawScorch(c);
    drawFarWreckage(c);
    drawRim(c);
    drawHole(c);
    drawSmoke(c, path("M 440 545 C 370 400 470 340 450 250 C 430 150 560 90 700 10"), 66);
    drawSmoke(c, path("M 570 535 C 620 440 580 400 650 330"), 26);
    drawEmbers(c);
    drawSteps(c);
    // The size comes from x, for variety without dice: 226 gives 30 + 19 = 49, and 738 gives 32.
    for (const Point foot : {Point{226, 560}, {738, 566}, {330, 668}, {790, 664}, {90, 640}})
        drawRocks(c, foot, 30 + std::fmod(foot.x, 23), burnt);
    c.at({1428, 620}, 11, .9, [&] { c.tinted(soot, .2, [&] { homestead::drawSignpost(c); }); });
    drawCrater(c, {250, 738}, 56);
    drawNearWreckage(c);
    homestead::drawNearRocks(c);
}

void bakeRoom(Tray& tray) {
    const Canvas ground = painted(homestead::view, drawGround);
    saveLayeredColumns(tray, folder + "ExtCrater_Mask#.png", folder + "ExtCrater_Foreground#.jpg", ground);
    saveProof(tray, "ext_crater.png", homestead::view, [&](Canvas& c) {
        homestead::drawSky(c);
        c.stamp(ground);
        // The boot is drawn in the proof alone and is not part of the saved ground.
        c.at({.at = {1383, 726}}, [&] { drawMoonBoot(c); });
        drawHeroForScale(c, 690);
    });
}

}  // namespace

void addExtCrater(Cookbook& cookbook) {
    cookbook.add("rooms/ext_crater", bakeRoom, 3);
}

}  // namespace art
