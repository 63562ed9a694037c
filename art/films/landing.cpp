/*
 * Bakes a film of two shots in which a house is waved down out of the sky onto the spot where its
 * marshal stands. `bake` paints the valley and the airborne house once and lends both to the two
 * shots by reference, so they have to live until the film is saved. Each shot works out its poses,
 * placements and shadows from the time alone. `target` ties the shots together, as the painted
 * mark, the shadow and the dust all sit on it.
 */
#include "films/landing.hpp"

#include "cast/emotes.hpp"
#include "cast/squirrel.hpp"
#include "films/scores.hpp"
#include "films/stagecraft.hpp"
#include "rooms/moon/garden.hpp"

namespace art::films {

using namespace palette;
using namespace sfx::level;

namespace {

constexpr Point target{740, 690};

void drawTarget(Canvas& c) {
    // The stretch lays the mark flat on the ground: the ring with a radius of 170 is only 34 from
    // its centre to its near edge.
    c.at({.at = target, .stretch = {1, .2}}, [&] {
        c.dashes(circle({}, 170), snow, 14, 40, 34, .85);
        for (const double turn : {45, -45}) c.flat(box(-110, -16, 220, 32, 10).rotated(turn), red, .9);
    });
}

void drawBat(Canvas& c, Point hand, double turn) {
    c.at(hand, turn, 1, [&] {
        c.cut(box(-2, -20, 4, 24, 2), walnut, 1);
        c.piece(circle({0, -28}, 13), orange, {.lift = 1});
        c.flat(circle({0, -28}, 6), butter);
    });
}

void drawMarshal(Canvas& c, const SquirrelPose& pose) {
    drawSquirrelShadow(c, pose);
    drawSquirrel(c, pose, {.suit = teal}, [&] {
        // A bat is drawn upright, so 90 is added to make it point away from the chest. For a hand
        // right above {0, -30} the angle is -90, and the bat is not turned at all.
        for (const Point hand : {pose.nearHand, pose.farHand}) drawBat(c, hand, (hand - Point{0, -30}).angle() + 90);
    });
}

/// The ground crew waves the house down onto the very spot where he is standing.
Shot leftABit(const Valley& valley, const Canvas& aloft) {
    static constexpr double dawns = 1.3;
    const auto draw = [&](Canvas& c, double t) {
        SquirrelPose waving = wearing(squirrel::facingFront(), squirrel::serene);
        // The two angles mirror each other: at full swing the one hand is at -118 and the other at
        // -62, both 28 degrees from straight up.
        waving.nearHand = Point{-14, -54} + polar(30, -150 + 32 * swing(t * 2));
        waving.farHand = Point{14, -54} + polar(30, -30 - 32 * swing(t * 2));
        waving.hips.y += 2 * swing(t * 2);
        SquirrelPose looking = wearing(squirrel::facingFront(), {.lids = 0, .gaze = {0, -1}, .brows = 1, .smile = -.2});
        looking.nearHand = {-34, -46};
        looking.farHand = {34, -46};
        SquirrelPose appalled = squirrel::startled();
        appalled.face.gaze = {0, -1};
        appalled.shift.y = -22 * pulse(t, dawns, dawns + .5);

        const Camera camera(c, {{740, 600}, 1.75 + .06 * t}, Valley::home);
        valley.shoot(camera);
        camera.shoot([&] {
            drawTarget(c);
            // The shadow grows from 60 to 320 while the house sinks, and the next shot takes it up
            // at 290.
            c.shadow(target, 60 + 130 * t, 12 + 20 * t, .5);
            c.at({target}, [&] {
                // He looks up for .3 s before it dawns on him, and then the fright takes over in
                // .12 s, together with the leap, the jolt and the yelp.
                drawMarshal(c, keyed<SquirrelPose>(
                                   t, {{.85, waving}, {1, looking}, {dawns, looking}, {dawns + .12, appalled}}));
                if (t > dawns) drawJolt(c, {0, -100}, 66, -160, -20);
            });
            place(c, aloft, {{655, 85 + 85 * t}, 1.5 * swing(t * .5), .7});
        });
    };
    return {2,
            draw,
            {{0, faint, rotors(synth::plateau(1.5, 2.2, .4), 100)}, {dawns, clear, yelp("ai", .35, 700, 1250)}},
            .25};
}

/// The game goes indoors just before the bump, and supplies the noise of it.
Shot touchdown(const Valley& valley, const Canvas& aloft) {
    static constexpr double bump = 2.1, digsIn = .9;
    const auto draw = [&](Canvas& c, double t) {
        Placement house = Valley::house;
        // A steady fall of 250 units in 2.1 s, so that the house is at its final place exactly at
        // `bump`.
        house.at.y -= keyed(t, {{0, 250}, {bump, 0, ease::linear}});
        // The sway dies away from 1 s on and is 0 at the bump, so the house lands upright.
        house.turn = 3 * swing(t * .55) * (1 - progress(t, 1, bump));
        // Until the bump the wobble has not begun; after it the height springs by up to about 8%
        // for half a second.
        house.stretch.y = 1 - .08 * wobble(progress(t, bump, bump + .5), 1.5);
        // His run, hop and tumble share one clock: he leaves the ground at 1.25 s, when he yelps,
        // and has turned 70 degrees when he stops at 1.7.
        SquirrelPose fleeing = stepping(wearing(squirrel::springing(), squirrel::aghast), t * 4, 16);
        fleeing.shift.y = -26 * pulse(t, 1.25, 1.7);
        fleeing.spin = 70 * progress(t, 1.25, 1.7);

        // Wide enough for the tugs above the roof to be on a wide screen too, by the time the game cuts away, and no
        // wider than the valley.
        const View view = keyed<View>(t, {{0, {{750, 320}, .69}}, {bump, {{760, 352}, .73}}});
        const Camera camera(c, view.moved(tremor(t, bump, .5, 10)), Valley::home);
        valley.shoot(camera);
        camera.shoot([&] {
            drawTarget(c);
            c.shadow(target - Point{0, 10}, 290 + 40 * t, 34, .55);
            // The clip ends at the height of the target, so whatever part of the house is lower
            // than that disappears into the ground.
            c.within(box(0, -600, 1500, 600 + target.y), [&] { c.at(house, [&] { drawConvoy(c, aloft, t); }); });
            // The dust is drawn over the house and hides the line where it is cut off. The small
            // cloud starts at .4 s and the big one at 1.25, long before the bump.
            drawBillows(c, target, progress(t, digsIn - .5, 2.8), {{300, 30}, 44});
            drawBillows(c, target, progress(t, digsIn + .35, 3.6), {{560, 70}, 70, dust, 18});
            c.at({mix(770, 1230, progress(t, 0, 1.7)), 730}, 0, .75, [&] { drawMarshal(c, fleeing); });
        });
    };
    return {2.5,
            draw,
            {{0, soft,
              synth::rattle({synth::Material::Block, 620, .04}, {synth::plateau(.02, 1.1, .1), 16, .1}).panned(.3)},
             {digsIn, soft, sfx::rustle(synth::swell(.9, .6), 500)},
             {1.25, soft, yelp("io", .4, 1100, 600).panned(.6)}}};
}

void bake(Tray& tray) {
    const Valley valley;
    const Canvas aloft = painted(
        houseArea, [](Canvas& c) { house::drawWithGarden(c, house::Plot::Aloft); }, .9);
    const Film film{.wideTop = 96, .shots = {leftABit(valley, aloft), touchdown(valley, aloft)}, .framesPerSecond = 30};
    saveFilm(tray, film, {{"01.5_house_landing", film.soundtrack(landingMusic(), sfx::room::outdoors)}});
}

}  // namespace

void addLanding(Cookbook& cookbook) {
    cookbook.add("films/landing", bake, 20);
}

}  // namespace art::films
