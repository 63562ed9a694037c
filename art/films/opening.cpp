/*
 * Builds the six shots of a short film in playing order and saves them with their soundtrack as
 * one movie. Each shot function returns a length in seconds, a draw function and a list of sounds
 * with their starting times. The draw functions work out a whole picture from the time `t` alone
 * and carry nothing over from one frame to the next. Moments on which picture and sound must agree
 * are mostly named constants at the top of a shot. Four shots borrow the one `Street` that `bake`
 * owns; scenery for a single shot lives inside its draw function.
 */
#include "films/opening.hpp"

#include "cast/dog_motifs.hpp"
#include "cast/emotes.hpp"
#include "cast/pindrel.hpp"
#include "cast/pindrel_bedtime.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_head.hpp"
#include "cast/squirrel_props.hpp"
#include "films/opening_sets.hpp"
#include "films/scores.hpp"
#include "films/stagecraft.hpp"
#include "rooms/int_house/street.hpp"
#include "rooms/moon/house.hpp"
#include "rooms/moon/sky.hpp"
#include "sounds/ambiences.hpp"
#include "sounds/party_tree.hpp"

namespace art::films {

using namespace palette;
using namespace sfx::level;
using synth::glide;
using synth::plateau;
using synth::swell;

namespace {

/// A trail of snores from the bedroom window, in the house's coordinates.
void drawSnores(Canvas& c, double time) {
    // Four letters run through the same cycle a quarter apart, and each takes 2.5 seconds (1 / .4)
    // to drift up and away before it starts again at the window. At time 0 their ages are already
    // 0, .25, .5 and .75, so a shot opens with the trail in full flow.
    for (int k = 0; k < 4; ++k) {
        const double age = std::fmod(time * .4 + k * .25, 1);
        c.at(Point{230, -230} + Point{300 * age + 24 * swing(age * 1.5), -400 * age}, 14 * swing(age + k * .3),
             std::sqrt(pulse(age, 0, 1)) * (.5 + age),
             [&] { c.cut(lettering("Z", {}, {.size = 84, .face = Face::Black}), snow, 3); });
    }
}

/// Down from the Moon to a house in which somebody is fast asleep.
Shot sleepingStreet(const Street& set) {
    // The set is captured by reference, so the `Street` has to outlive the shot that is returned
    // here.
    const auto draw = [&set](Canvas& c, double t) {
        // The last key lies at 4.3, past the shot's 4 seconds, so the camera is still closing in
        // when they are up.
        const Camera camera(
            c, keyed<View>(t, {{0, {{290, 150}, 1.5}}, {2.9, {{520, 470}, 1.06}}, {4.3, {{640, 455}, 1.2}, ease::in}}),
            Street::home);
        set.shoot(camera, [&] {
            c.at(street::plot, [&] {
                c.stamp(set.rooted);
                drawSnores(c, t);
            });
        });
    };
    return {4,
            draw,
            {{0, atmosphere, stretchOf(sfx::streetAmbience(), 13)}, {1, faint, snore()}, {2.6, faint, snore()}},
            .6};
}

// The origin is the narrow end, and the tubes widen away from it: 7, 10.2 and 13.4 high, centred
// on the axis. Each is 18 long but starts 15 after the one before, which leaves an overlap of 3.
// The last ends at 48, where the glass sits.
void drawSpyglass(Canvas& c) {
    for (int tube = 0; tube < 3; ++tube)
        metal(c, box(15 * tube, -3.5 - 1.6 * tube, 18, 7 + 3.2 * tube, 1.5), tube == 1 ? velvet : brass, {.lift = 1});
    c.cut(oval({48, 0}, 2.4, 7), ice, .5);
}

/// He has seen all that he needs to, lets us in on it, and sends for the removers.
Shot theWatcher() {
    // Being static, these can be used in the draw function without a capture, and the sounds below
    // start from the same values.
    static constexpr double lowers = 1.2, presses = 2.6, flyPast = 3.5;
    // The lookout is painted once, when the shot is built, and then kept in the draw function;
    // painting it inside the body would repeat that work for every frame.
    const auto draw = [set = Lookout()](Canvas& c, double t) {
        SquirrelPose spying{
            .lean = 14, .nod = 2, .face = squirrel::furious, .nearHand = {-10, -34}, .farHand = {56, -78}};
        spying.tail = 6 * swing(t * 1.5);
        SquirrelPose plotting = wearing(squirrel::facingFront(), squirrel::gleeful);
        plotting.side = .3;
        plotting.face.gaze = {};
        plotting.face.brows = .5 + .9 * swing(t * 3);
        plotting.nearHand = {-1 + 4 * swing(t * 5), -44};
        plotting.farHand = {9 - 4 * swing(t * 5), -46};
        plotting.hips.y += 1.2 * swing(t * 7);
        SquirrelPose signalling = squirrel::presenting();
        signalling.farHand = {46, -74 + 7 * pulse(t, presses - .1, presses + .15)};
        // He spies until 1.2, plots from 1.45 to 2.2 and has the signalling pose by 2.45, a little
        // before the press at 2.6. All three poses are worked out in each frame, so their own
        // small movements go on during the blends.
        SquirrelPose pose = keyed<SquirrelPose>(
            t, {{lowers, spying}, {1.45, plotting}, {2.2, plotting}, {2.45, signalling, ease::overshoot}});
        // The gust is added after the keyed pose, so it ruffles whichever pose he is in. It would
        // end at 4.1, after the shot does.
        const double gust = pulse(t, flyPast, flyPast + .6);
        pose.hatLift += 24 * gust;
        pose.hatTilt += 40 * gust;
        pose.tail += 22 * gust;
        pose.bristle = gust;

        const Camera camera(c, keyed<View>(t, {{0, {{-50, 10}, 1}}, {2.2, {{50, -10}, 1.16}}, {4, {{0, -20}, 1.04}}}));
        camera.shoot(set.sky, .3);
        // The tugs move at the sky's rate of .3 because they set out from the moon painted on it;
        // at another rate they would slide off it as the camera travels. Drawing them before the
        // roofs keeps them behind the skyline.
        camera.shoot([&] { set.drawFleet(c, progress(t, presses + .1, 4.1), t); }, .3);
        camera.shoot(set.roofs, .6);
        camera.shoot(set.bough);
        camera.shoot([&] {
            c.at({.at = Lookout::perch, .scale = 2.3, .mirror = true}, [&] {
                drawVizeruvorid(c, pose, [&] {
                    if (t > 2.25) c.at(pose.farHand - Point{-2, 12}, 10, .7, [&] { drawRemote(c, t > presses); });
                });
                // The spyglass folds away in .15 seconds: it sinks by 36 while its width goes to
                // 0, so it needs no further test to vanish.
                const double shut = progress(t, lowers, lowers + .15);
                c.at({.at = {29, -91 + 36 * shut}, .turn = 14, .stretch = {1 - shut, 1}}, [&] { drawSpyglass(c); });
                if (t > presses && t < presses + .5)
                    drawJolt(c, pose.farHand - Point{-6, 32}, 8 + 20 * (t - presses), -160, 10);
            });
        });
    };
    return {4,
            draw,
            {{lowers, faint, sfx::ratchet(swell(.02, .14), 26, 1700)},
             {1.55, soft, snigger()},
             {presses, soft, sfx::remoteBeep().slice(0, .6).fadeOut(.1)},
             {2.8, clear, rotors(swell(.9, .5), glide(150, 90, 1.4))}}};
}

/// The tugs fish for the house, one of them badly; heave, heave again, and pull it like a tooth.
Shot theHeist(const Street& set) {
    // The third tug gets its hold at 2.5, half a second after its first try at `missed`. Keep
    // `missed` before `hooked[2]`, since the stray swing of the hook is timed between them.
    static constexpr double hooked[] = {1, 1.5, 2.5};
    static constexpr double missed = 2, uprooted = 4;
    const auto draw = [&set](Canvas& c, double t) {
        // Two heaves: a half-hearted one around 3, then a full one that builds from 3.35 to 1 at
        // `uprooted`. There the strain drops to 0 at once and `flight`, which was 0 until then,
        // takes over the movement.
        const double strain = .5 * pulse(t, 2.8, 3.3) + (t < uprooted ? ease::out(progress(t, 3.35, uprooted)) : 0);
        const double flight = std::max(0., t - uprooted);
        const double rise = keyed(flight, {{0, 0}, {.3, 130, ease::out}, {.6, 135}, {2.1, 640, ease::in}});
        // At full strain the house is pulled about a tenth taller, and half as much narrower, so
        // that it seems to keep its bulk.
        const double spring = .1 * strain - .09 * wobble(flight / .8, 2);
        const Placement house{street::plot.at + Point{1.5 * strain * swing(t * 7), -rise},
                              4 * wobble(flight / 3, 2),
                              street::plot.scale,
                              false,
                              {1 - spring / 2, 1 + spring}};
        // Wide enough to keep the tugs in the rows that a wide screen shows, and it looks up after them as they
        // lift, until they have left it.
        const View view = keyed<View>(t, {{0, {{440, 250}, 1.3}},
                                          {2.5, {{470, 262}, 1.36}},
                                          {3.3, {{490, 330}, .8}},
                                          {uprooted, {{490, 330}, .8}},
                                          {uprooted + .6, {{490, 236}, .75}, ease::out},
                                          {5.6, {{490, 150}, .7}},
                                          {6, {{490, 120}, .7}}});

        // The tremor goes into the view and not into the house, so backdrop and kerbside shake
        // along with it.
        set.shoot(Camera(c, view.moved(tremor(t, uprooted, .7, 12)), Street::home), [&] {
            if (flight > 0) Street::drawHole(c, flight);
            // The box ends at y 648, so nothing of the house shows below that line while it comes
            // out of the ground. The picture changes to `aloft` at the first moment of flight,
            // after the hole has been drawn beneath it.
            c.within(box(-400, -900, 1900, 900 + 648), [&] { place(c, flight > 0 ? set.aloft : set.rooted, house); });
            // Tugs, hooks and snores are drawn in the house's coordinates, so they follow it when
            // it trembles, stretches and rises, and the hooks stay on their eyes.
            c.at(house, [&] {
                drawSnores(c, t);
                for (int which = 0; which < 3; ++which) {
                    const Point eye = house::towEyes[which];
                    const double arrived = ease::overshoot(progress(t, .12 * which - .1, .12 * which + .6));
                    const Point at = tugStation(which, t) + Point{0, -700 * (1 - arrived) - 40 * strain};
                    // The hook drops from 50 below its tug to the eye in the .35 seconds before it
                    // catches. For the third tug the smaller time is 2 and not 2.5, so it comes
                    // down from 1.65 to 2, and the offsets below carry it astray until 2.5.
                    Point hook = mix(
                        at + Point{0, 50}, eye,
                        ease::in(progress(t, std::min(hooked[which], missed) - .35, std::min(hooked[which], missed))));
                    // The last one catches the chimney a crack on its way.
                    if (which == 2)
                        hook += Point{-130, -190} * pulse(t, missed - .3, hooked[2]) +
                                Point{70, 0} * wobble(progress(t, missed, hooked[2]), 1);
                    // The sway fades out between 2.6 and 2.9, as the first heave takes up the
                    // slack.
                    drawTug(c, at, hook, t, 26 * (1 - progress(t, 2.6, 2.9)) * swing(t + which * .3));
                    if (t >= hooked[which] && t < hooked[which] + .25)
                        c.at(eye, 0, 2.6, [&] { drawJolt(c, {}, 12, 20, 160); });
                }
                // The loose tile flies for 1.2 seconds from the miss, so it is gone at 3.2, well
                // before the house moves off.
                const double fall = t - missed;
                if (fall > 0 && fall < 1.2)
                    c.at(thrown({250, -640}, {330, -330}, 1500, fall), 500 * fall, 1,
                         [&] { house::drawRoofTile(c, ginger); });
            });
            // The dust is placed in the street and not in the house, so it stays behind on the
            // ground. It comes after the house and so lies in front of it.
            drawBillows(c, {490, 640}, flight / 1.3, {{400, 50}, 46, slate});
        });
    };
    const synth::Body timbers{synth::Material::Box, 150, .1};
    // The rotors labour with the strain: they swell to .9 at 3, fall back to .5 at 3.3 and reach 1
    // at 4. The rubber starts at 3.35 and glides for .65 seconds, so it ends exactly on the pop at
    // `uprooted`.
    return {6,
            draw,
            {{0, faint,
              rotors({{0, .5}, {2.7, .4}, {3, .9}, {3.3, .5}, {4, 1}, {6.2, 0}},
                     {{2.7, 90}, {3, 130}, {3.3, 95}, {4, 170}, {4.4, 110}})},
             {hooked[0], soft, sfx::clank(880).panned(-.5)},
             {hooked[1], soft, sfx::clank(1050)},
             {missed, soft, synth::bounce({synth::Material::China, 700, .15}, .12).panned(.4)},
             {missed + .1, faint, yelp("uo", .25, 700, 480).panned(.5)},
             {hooked[2], soft, sfx::clank(1320).panned(.5)},
             {2.8, soft, creak(timbers, swell(.25, .25), glide(25, 60, .5))},
             {3.35, clear, sfx::rubber(swell(.6, .05), glide(30, 150, .65), glide(200, 520, .65))},
             {uprooted, dramatic, synth::layered({{0, 1, sfx::pop(170, .14)}, {0, .8, sfx::thud(60, .5)}})},
             {uprooted + .15, soft, synth::rattle({synth::Material::Skin, 190, .08}, {swell(.1, 1.1), 22, .9}, .4)}}};
}

/// Indoors, somebody is pulling faces at the window. Pindrel very nearly notices.
Shot sleepingThrough() {
    static constexpr double bumped = 1.8, ducks = 2, nodsOff = 3.1;
    const auto draw = [set = Bedroom()](Canvas& c, double t) {
        SquirrelPose jeering = wearing(squirrel::facingFront(), squirrel::gleeful);
        jeering.face.gaze = {0, .9};
        jeering.face.mouth = .6 + .3 * swing(t * 4);
        jeering.nearHand = {-36, -88 + 9 * swing(t * 4)};
        jeering.farHand = {36, -88 - 9 * swing(t * 4)};
        jeering.spin = 7 * swing(t * 2);
        if (t > bumped) jeering = wearing(jeering, squirrel::aghast);
        // This is how far he is below the window's edge: 170 hides him, 0 shows him fully and 50
        // lets him peep. The hat's lift equals `sunk` at first, which cancels his drop and leaves
        // the hat hanging; between 2.65 and 2.9 the 170 is taken away again and it falls after
        // him.
        const double sunk = keyed(
            t, {{.1, 170}, {.5, 0, ease::overshoot}, {ducks, 0}, {ducks + .15, 170, ease::in}, {3.4, 170}, {3.8, 50}});
        // His hat is slower on the uptake.
        if (t > ducks && t < 3.4) jeering.hatLift = sunk - 170 * ease::in(progress(t, 2.65, 2.9)) + 2 * swing(t * 3);
        // A fresh pose replaces the old one entirely, which also clears the raised hands and the
        // lift of the hat. It therefore has to come after the lines above.
        if (t > 3.4) jeering = wearing(squirrel::facingFront(), {.lids = .45, .gaze = {0, 1}, .brows = 1, .smile = 1});

        PindrelPose bleary =
            wearing(pindrel::lying(), {.lids = .6, .gaze = {.8, .2}, .brows = .8, .worry = .6, .smile = -.1});
        // The place in bed is taken from the sleeping pose, so that he wakes where he lies.
        bleary.shift = pindrel::inBed(0).shift;
        bleary.perk = -22;
        const PindrelPose asleep = pindrel::inBed(.5 + .5 * swing(t * .6));
        // He is fully awake from 2.05 to 2.9, just after the squirrel starts to duck at 2, so what
        // he can still see is mainly the hat.
        const PindrelPose dog = keyed<PindrelPose>(t, {{bumped, asleep},
                                                       {bumped + .25, bleary, ease::overshoot},
                                                       {nodsOff - .2, bleary},
                                                       {nodsOff + .2, asleep, ease::in}});
        const double ballX = keyed(t, {{.3, 3290}, {bumped, 2985, ease::in}, {4.2, 3230, ease::out}});

        const Camera camera(c, {{2836, 550}, 1.48, -3 * swing(t / 4.4)});
        camera.shoot([&] {
            // Sky and squirrel come before the room, whose picture then covers what lies outside
            // the window opening. Pindrel and the ball are indoors and come after it.
            set.drawPassingSky(c, t);
            c.at({2825, 572}, 0, 1.35, [&] { c.at({{0, sunk}}, [&] { drawVizeruvorid(c, jeering); }); });
            c.stamp(set.room);
            drawPindrel(c, dog);
            // He snores only while the sleeping pose is complete. The second snore counts from
            // 3.3, so it starts afresh, together with its sound.
            if (t < bumped || t > nodsOff + .2) pindrel::drawSnore(c, dog, t < bumped ? t / 1.6 : t - nodsOff - .2);
            c.shadow({ballX + 3, 724}, 20, 4);
            // The ball has a radius of 20, so a full turn takes about 126 units of floor, or some
            // 2.9 degrees for each unit. Change the two together, or it will skid.
            c.at({ballX, 704}, ballX * 2.9, 1, [&] { motif::drawBall(c, 20); });
        });
    };
    return {4,
            draw,
            {{0, backdrop, rotors(plateau(.1, 3.6, .3), 80)},
             {.1, faint, snore()},
             {.7, soft, synth::fluttered(yelp("eaea", .8, 620, 520), 8, .8)},
             {bumped, soft, sfx::knock(260).panned(.3)},
             {ducks, soft, sfx::swish(.16, 2400, 700)},
             {2.68, faint, sfx::whistle(swell(.03, .2), glide(1500, 600, .23))},
             {3.3, faint, snore()}}};
}

/// Up through the cloud tops, past a goose.
Shot throughTheClouds(const Street& street) {
    static constexpr double honks = 1.1;
    const auto draw = [&street, set = CloudTops()](Canvas& c, double t) {
        const Camera camera(c, keyed<View>(t, {{0, {{0, 20}, 1.04}}, {3.3, {{0, -70}, .96}}}));
        // Smaller is higher here: the convoy bursts up from 760 to 300, slows among the clouds and
        // then speeds away to -300.
        const double height = keyed(t, {{0, 760}, {1.2, 300, ease::out}, {3.2, -300, ease::in}});
        SquirrelPose captain = squirrel::presenting();
        captain.farHand = {40, -92};
        captain.tail = -12 + 7 * swing(t * 3);
        camera.shoot(set.sky, .2);
        camera.shoot(set.far, .55);
        camera.shoot([&] {
            c.at({-130 + 20 * t, height}, 2.5 * swing(t * .4), .56, [&] {
                drawConvoy(c, street.aloft, t);
                c.at({205, -684}, 4, 1.45, [&] { drawVizeruvorid(c, captain); });
                drawSnores(c, t);
            });
            // The disturbed cloud stays where the convoy broke through, so it is drawn outside the
            // convoy's own coordinates.
            drawBillows(c, {-70, 235}, t / 2.8, {{430, 70}, 72, periwinkle.lighter(.25)});
        });
        camera.shoot(set.near, 1.1);
        camera.shoot(
            [&] {
                // The goose shares the rate of 1.1 with the near clouds, so she stays on hers as
                // the camera moves. Her neck starts up .15 seconds before the honk, and from 1.5
                // on she looks up after the house.
                c.at({.at = {400, 150 - 26 * pulse(t, honks, honks + .3)}, .scale = 1.15, .mirror = true}, [&] {
                    drawGoose(c, ease::overshoot(progress(t, honks - .15, honks + .1)), 40 * progress(t, 1.5, 3));
                });
            },
            1.1);
    };
    const synth::Throat goose{.smallness = 1.3, .growl = .6, .growlRate = 70};
    return {3,
            draw,
            {{0, faint, rotors(swell(1, 2.2), 110)},
             {0, soft, sfx::swish(1.4, 300, 1200)},
             {honks, clear, cry(goose, "ao", plateau(.02, .18, .1), {{0, 300}, {.06, 430}, {.3, 390}}).panned(.6)}}};
}

/// The whole way, in one look.
Shot toTheMoon(const Street& street) {
    static constexpr double arrives = 3;
    const auto draw = [&street, set = Space()](Canvas& c, double t) {
        const Shape course = path("M -300 130 C -130 170 90 120 215 -30");
        // Half steady and half eased, so the convoy is already moving when the shot opens and does
        // not crawl at either end.
        const double way = mix(progress(t, 0, arrives), ease::inOut(progress(t, 0, arrives)), .5);
        const Camera camera(c, keyed<View>(t, {{0, {{-30, 10}, 1}}, {4, {{150, -40}, 1.4}}}));
        camera.shoot(set.stars, .2);
        camera.shoot(set.earth, 1.3);
        // Moon and course share one camera pass, which keeps the end of the course on the moon in
        // any view.
        camera.shoot([&] {
            c.stamp(set.moon);
            // The least length of .01 keeps the trail from being an empty path at time 0.
            c.dashes(course.part(0, std::max(way, .01)).exact(), ice, 3, 1, 12, .7);
            // The square root makes the convoy shrink early: a quarter of the way along it is
            // halfway from .32 to .025, at about .17.
            c.at(course.pointAt(way), 9 + 4 * swing(t * .6), mix(.32, .025, std::sqrt(way)), [&] {
                drawConvoy(c, street.aloft, t);
                drawSnores(c, t);
            });
            c.at(course.pointAt(1), 90 * t, pulse(t, arrives, arrives + .6), [&] { drawTwinkle(c, {}, 34, snow); });
        });
        // The iris is drawn outside the camera. In the last view the landing place (215, -30) lies
        // at (65 * 1.4, 10 * 1.4), or (91, 14), close to the centre given here. It is shut at
        // 3.85, before the shot ends.
        iris(c, {90, 10}, keyed(t, {{2.7, 800}, {3.2, 130, ease::out}, {3.55, 130}, {3.85, 0, ease::in}}));
    };
    return {4, draw, {{0, atmosphere, rotors(swell(.1, 2.6), 120)}, {arrives, faint, sfx::chime(sfx::note::c7)}}, .4};
}

void bake(Tray& tray) {
    // Painted once and shared, and declared before the film because its shots hold references to
    // it.
    const Street street;
    const Film film{.wideTop = 192,
                    .shots = {sleepingStreet(street), theWatcher(), theHeist(street), sleepingThrough(),
                              throughTheClouds(street), toTheMoon(street)},
                    .framesPerSecond = 30};
    saveFilm(tray, film, {{"01_opening_movie", film.soundtrack(openingMusic(), sfx::room::outdoors)}});
}

}  // namespace

void addOpening(Cookbook& cookbook) {
    cookbook.add("films/opening", bake, 60);
}

}  // namespace art::films
