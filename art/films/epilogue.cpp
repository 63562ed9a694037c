/*
 * Builds the closing film from four shots: an acorn is kicked away, lands and sprouts, grows into
 * an oak that lifts the kicker, and drops on his head. Each shot function paints its still scenery
 * once and hands it to a drawing function that works out everything else from the time t, so
 * frames do not depend on one another. Named times within a shot tie movement and sound cues
 * together; change the constant and both follow, but times written out as plain numbers must be
 * moved by hand. Colour is drained from the whole picture at a chosen point in each of the first
 * three shots, so what is drawn afterwards keeps its own. bake puts the shots in order and adds
 * the music.
 */
#include "films/epilogue.hpp"

#include "cast/emotes.hpp"
#include "cast/squirrel.hpp"
#include "films/scores.hpp"
#include "films/stagecraft.hpp"
#include "rooms/int_1902_cavern/backdrop.hpp"
#include "rooms/int_1902_cavern/ledges.hpp"
#include "rooms/int_1902_cavern/stagecraft.hpp"
#include "rooms/int_1902_cavern/toadstools.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/oak.hpp"
#include "rooms/moon/sky.hpp"
#include "sounds/ambiences.hpp"

namespace art::films {

using namespace palette;
using namespace sfx::level;
using synth::glide;
using synth::swell;

namespace {

/// Vizeruvorid in what his tantrum left of his hat.
void drawLoser(Canvas& c, SquirrelPose pose) {
    // The pose is the function's own copy, so callers can go on using theirs.
    pose.hatCrush = .8;
    drawVizeruvorid(c, pose);
}

void drawTheAcorn(Canvas& c) {
    drawAcorn(c, sand, walnut);
}

void drawCavern(Canvas& c) {
    cavern::drawSkyCloth(c);
    // Painted at this canvas's own density, so the backdrop is as sharp as what surrounds it.
    c.stamp(painted(c.area(), cavern::drawBackdrop, c.density()));

    cavern::drawLedges(c);
    // Three beams from one opening, each narrower than the last. The white builds up from .16 at
    // the outer edge to about .41 where all three overlap.
    for (const double spread : {250, 210, 170})
        c.flat(polygon({{1060, 640}, {1150, 640}, {1170 + spread, 1150}, {1170 - spread, 1150}}), white, .16);
}

/// He has nobody left to take it out on but an acorn, which is harder than it looks.
Shot theKick() {
    static constexpr double stops = 1.8, kicks = 3;
    // The centre is 18 above the ledge, and the shadow is laid 18 below the centre to bring it
    // back onto the ledge.
    static constexpr Point acorn{1256, cavern::topLedgeY - 18};
    // The set is painted when the shot is made, not on each frame. Its density of 1.6 is just
    // above the camera's 1.55, so the enlargement does not blur it.
    const auto draw = [set = painted({780, 660, 800, 580}, drawCavern, 1.6)](Canvas& c, double t) {
        // Time is held at `stops`, so his feet rest once he arrives. By then the step count is 1.8
        // / .9 = 2, a whole number.
        const SquirrelPose trudging = stepping(squirrel::sulking(), std::min(t, stops) / .9, 14);
        SquirrelPose glaring = wearing(squirrel::sulking(), squirrel::furious);
        glaring.face.gaze = {.7, .9};
        glaring.bristle = .7;
        SquirrelPose woundUp = glaring;
        woundUp.lean = 18;
        woundUp.nearFoot = {{-42, -26}, 80};
        woundUp.nearHand = {36, -44};
        const SquirrelPose kicking{.hips = {2, -30},
                                   .lean = -24,
                                   .face = squirrel::furious,
                                   .nearHand = {-44, -60},
                                   .farHand = {10, -80},
                                   .nearFoot = {{40, -34}, -50}};
        SquirrelPose hopping = squirrel::startled();
        hopping.nearFoot = {{22, -30}, -40};
        hopping.nearHand = {24, -42};
        hopping.farHand = {34, -40};
        // The absolute value keeps the shift at or above the ground, since negative y is up; he
        // hops and never sinks into the ledge.
        hopping.shift.y = -14 * std::abs(swing(2 * (t - kicks)));
        // A pose listed twice in a row is a hold, as between 2 and 2.4. The kick lands exactly at
        // `kicks`, when the acorn leaves and the knock sounds.
        const SquirrelPose pose = keyed<SquirrelPose>(t, {{stops, trudging},
                                                          {2, glaring},
                                                          {2.4, glaring},
                                                          {2.85, woundUp},
                                                          {kicks, kicking, ease::in},
                                                          {3.2, kicking},
                                                          {3.3, hopping}});

        Camera(c, {{1170, 992}, 1.55}).shoot([&] {
            c.stamp(set);
            c.bothSides(1380, [&] { c.stroke(polyline({{1330, 660}, {1330, 880}}), grey(.85), 1.5); });
            cavern::drawTitleCard(c, {{1380, 892}, 2 * swing(t * .4), 1.2}, "STILL 1902");
            // He walks 84 a second, from 1192 - 151.2 = 1040.8 up to 1192, and stays there from
            // `stops` on.
            c.at({1192 - 84 * std::max(0., stops - t), cavern::topLedgeY}, 0, 1.35, [&] {
                drawSquirrelShadow(c, pose);
                drawLoser(c, pose);
                if (t > kicks) drawJolt(c, {40, -34}, 18 + 4 * swing(t * 4), -80, 60);
            });
            // Seconds since the kick, and 0 before it, so one expression serves for the acorn at
            // rest and in flight. Half a second after the kick it is 130 to the right and 320 up.
            // Its shadow goes out as soon as it leaves the ledge.
            const double flight = std::max(0., t - kicks);
            c.shadow(acorn + Point{4, 18}, 20, 4, flight > 0 ? 0 : .6);
            c.at(acorn + Point{260, -640} * flight, 70 + 900 * flight, 1.15, [&] { drawTheAcorn(c); });
        });
        drainColour(c, box(c.area().grown(8)));
        // Opens on him: he starts at x 1040.8, and with the camera centred on 1170 at 1.55 that is
        // about -200 in the frame. It comes after the camera has finished, so it works in frame
        // coordinates.
        iris(c, {-200, 90}, keyed(t, {{0, 0}, {.9, 940, ease::in}}));
    };
    return {4,
            draw,
            {{0, atmosphere, stretchOf(sfx::cavernAmbience(), 7.5)},
             {.5, faint, yelp("au", .7, 420, 280)},
             {2.05, soft, yelp("mm", .3, 300, 360)},
             {kicks, clear, sfx::knock(520)},
             {kicks + .02, soft, sfx::whistle(swell(.1, .7), glide(700, 2100, .8))},
             {3.25, clear, synth::fluttered(yelp("aou", .7, 1150, 800), 4, .9)}}};
}

void drawNightSky(Canvas& c) {
    drawSky(c, c.area(), {.horizon = 150, .afterglow = orange, .seed = 9});
    drawMilkyWay(c, path("M -560 -120 Q 0 -260 560 -470"), 150);
    drawEarth(c, {-410, -205}, 46);
}

// The acorn leaves and he climbs out here; the crater is painted at the same point, so all three
// move together.
constexpr Point manhole{-300, 176};
constexpr Point seedbed{110, 240};

void drawSurface(Canvas& c) {
    drawNightSky(c);
    drawMoonscape(c, {-540, 120, 1080, 190}, 4);
    drawRocks(c, {440, 280}, 80);
}

/// A stem from (0, 0) with leaves in pairs, the top pair being `unfurled`.
void drawSeedling(Canvas& c, double height, double unfurled) {
    // The stem thickens as it grows, from 10 at a height of 60 to 50 at 860.
    const double girth = 7 + height * .05;
    c.piece(strip(curve({{}, {-5, -height / 2}, {0, -height}}), girth, 6), mix(lime, clay, progress(height, 100, 700)));
    // Pairs are counted down from the tip, 96 apart, so they rise with it and new ones appear at
    // the foot. A height of 60 has one pair and 860 has nine; at 30 or less there are none.
    for (double y = height; y > 30; y -= 96)
        c.bothSides(0, [&] {
            // Lower pairs are older and so larger, by .002 for each unit below the tip. `unfurled`
            // swings the leaves from -70 to -26 degrees.
            c.at({0, -y}, -70 + 44 * unfurled, 1.5 * unfurled + (height - y) * .002,
                 [&] { oak_tree::drawLeaf(c, y < height ? grass : lime); });
        });
}

/// It comes down overhead, and comes up green. He makes the mistake of leaning over it.
Shot theSprout() {
    static constexpr double sown = 1.3, sprouts = 2, shoots = 2.95;
    const auto draw = [set = painted(
                           {-540, -500, 1080, 810},
                           [](Canvas& c) {
                               drawSurface(c);
                               cavern::drawToadstool(c, {{400, 220}, 230, 210, 24, cavern::Cap::Dome, .75});
                               cavern::drawToadstool(c, {{480, 250}, 130, 90, 14, cavern::Cap::Bell, .85});
                               cavern::drawToadstool(c, {{-460, 160}, 120, 110, -12, cavern::Cap::Funnel, .7});
                               c.glow({-20, 90}, 460, 300, white, .6);
                               drawCrater(c, manhole, 90);
                           },
                           1)](Canvas& c, double t) {
        // The height drives the stem, its shadow and his ride upwards. It creeps from 56 to 60
        // while he leans over, then shoots to 860 in little more than half a second.
        const double height =
            keyed(t, {{sprouts, 0}, {sprouts + .35, 56, ease::overshoot}, {shoots, 60}, {3.5, 860, ease::in}});
        SquirrelPose peering =
            wearing(squirrel::crouching(), {.lids = .4, .gaze = {.7, .9}, .brows = .6, .worry = -.7, .smile = -.6});
        peering.lean = 42;
        peering.nod = 0;
        peering.hips.y = -30;
        const SquirrelPose stalking = stepping(wearing(SquirrelPose{.lean = 18}, squirrel::furious), t * 3, 12);
        // Poses here and places in `climbing` are keyed separately and have to agree: both bring
        // him to peer over the seedbed at 2.6.
        SquirrelPose pose = keyed<SquirrelPose>(t, {{1.9, stalking},
                                                    {2.1, wearing(SquirrelPose{.lean = -10}, squirrel::aghast)},
                                                    {2.35, wearing(SquirrelPose{.lean = -10}, squirrel::aghast)},
                                                    {2.6, peering},
                                                    {shoots + .05, peering},
                                                    {shoots + .2, squirrel::startled()}});
        // He rises inside the hole, waits below the rim, hops out, drops to the ground at 1.45 and
        // stalks over, then steps back before leaning in.
        const Point climbing = keyed<Point>(t, {{.5, manhole + Point{0, 290}},
                                                {.8, manhole + Point{0, 110}, ease::out},
                                                {1.05, manhole + Point{0, 110}},
                                                {1.3, {-240, 140}, ease::out},
                                                {1.45, {-190, 236}, ease::in},
                                                {1.95, {-20, 240}, ease::linear},
                                                {2.35, {-30, 240}},
                                                {2.6, {10, 240}}});

        c.stamp(set);
        // Until 1.3 the clip ends at y 190, just below the hole's centre, so the part of him still
        // underground is hidden. From then on it reaches y 300, because he walks at about 240 and
        // would otherwise be cut off.
        c.within(box(-540, -500, 1080, 500 + (t < 1.3 ? manhole.y + 14 : 300)), [&] {
            // Once the stem is over 90 tall he goes up with it, unit for unit: at 860 he has risen
            // 770.
            c.at(climbing + Point{50 * progress(height, 60, 200), -std::max(0., height - 90)}, 0, 1.8,
                 [&] { drawLoser(c, pose); });
            // The x glides to the seedbed while the y makes three shrinking bounces of 330, 150
            // and 50. The first two end at .5 and 1, where the knocks are cued.
            const Point acorn{keyed(t, {{0, manhole.x}, {sown, seedbed.x, ease::out}}),
                              mix(manhole.y, seedbed.y - 20, progress(t, 0, .5)) - 330 * pulse(t, 0, .5) -
                                  150 * pulse(t, .5, 1) - 50 * pulse(t, 1, 1.25)};
            // Shrinks to nothing in .12 seconds after `sown`, just as the mound appears over it.
            c.at(acorn, 500 * t, 1.8 * (1 - progress(t, sown, sown + .12)), [&] { drawTheAcorn(c); });
        });
        if (t > sown) c.piece(path("M -38 6 Q -16 -16 0 -14 Q 20 -16 40 6 Z").moved(seedbed), lavender);
        drawBillows(c, seedbed, (t - sown) / .6, {{60, 30}, 16});
        if (t > sprouts) c.shadow(seedbed + Point{8, 4}, 26 + height * .05, 5, .5);
        drainColour(c, box(c.area().grown(8)));
        // Comes after the colour is drained, so the seedling is the one green thing in a grey
        // picture, and it also lies over him.
        if (t > sprouts)
            c.at({seedbed - Point{0, 10}},
                 [&] { drawSeedling(c, height, ease::overshoot(progress(t, sprouts + .2, sprouts + .5))); });
    };
    return {3.5,
            draw,
            {{0, soft, sfx::pop(380).panned(-.5)},
             {.5, faint, sfx::knock(700)},
             {1, faint, sfx::knock(760)},
             {sown, soft, sfx::thud(130)},
             {sprouts, soft, sfx::pop(900, .09)},
             {2.45, faint, yelp("mu", .3, 380, 560)},
             {shoots, clear, sfx::whistle(swell(.4, .2), glide(400, 1900, .6))},
             {shoots + .15, clear, yelp("aai", .8, 800, 1300)}}};
}

/// Draws in colour, with `drained` of it taken out again, as the set behind has been.
void drawDrained(Canvas& c, double drained, const Canvas::Steps& draw) {
    // `draw` runs twice, so it must make the same picture both times. At `drained` = 1 the grey
    // copy covers the coloured one; at 0 only the colour shows.
    draw();
    c.faded(drained, [&] { c.greyed(draw); });
}

/// A century in four spurts. The tree is green from the first, and each spurt gives a quarter of the colour back to
/// the Moon around it.
Shot theOak() {
    static constexpr Point foot{20, 262};
    static constexpr double spurt = .75, lightsOn = 3.1, fullSize = .385;
    // The tree is never shown much larger than `fullSize`, so a density of .42 is enough for it
    // and for its trimmings.
    const auto draw = [set = painted({-540, -500, 1080, 810}, drawSurface, 1),
                       tree = painted(oak_tree::bounds, oak_tree::draw, .42),
                       trimmings = painted(oak_tree::bounds, oak_tree::drawTrimmings, .42)](Canvas& c, double t) {
        double size = .06;
        double drained = 1;
        for (int k = 0; k < 4; ++k) {
            // Each spurt adds (.385 - .06) / 4, about .081, within its first .4 seconds, so the
            // tree rests at about .14, .22, .30 and .385.
            size += (fullSize - .06) / 4 * ease::overshoot(progress(t, k * spurt, k * spurt + .4));
            // Colour returns more slowly than the tree grows, from .1 into a spurt until its end,
            // leaving .75, .5, .25 and then 0 drained.
            drained -= .25 * ease::inOut(progress(t, k * spurt + .1, (k + 1) * spurt));
        }
        // The remainder restarts the wobble with every spurt. It would go on restarting for ever,
        // so the factor stops it after the fourth, at 3 seconds.
        const double sway = wobble(std::fmod(t, spurt) / spurt, 2) * (t < 4 * spurt ? 1 : 0);
        const Placement grown{foot, 0, size, false, {1 - .04 * sway, 1 + .05 * sway}};
        SquirrelPose passenger = squirrel::startled();
        passenger.shift.y = -50 * std::abs(sway);

        c.stamp(set);
        // The tree stands on its shadow like any other piece, and the shadow is as grey as the ground.
        c.shadow(foot + Point{60, 0} * size, 900 * size, 60 * size, .6);
        // Everything drawn so far goes grey by this much. The tree has to come later to stay
        // green.
        drainColour(c, box(c.area().grown(8)), drained);
        c.at(grown, [&] {
            c.stamp(tree);
            c.stamp(trimmings, progress(t, lightsOn, lightsOn + .15));
        });
        // `grown` turns a point on the tree into one on the canvas, so he rides his branch but
        // keeps his own scale of .6. At full size and without sway he is at about (-107, 70).
        c.at(grown({-330, -500}), 0, .6, [&] { drawDrained(c, drained, [&] { drawLoser(c, passenger); }); });
        c.at({385, 232}, -3, .62 * (1 - ease::anticipate(progress(t, 3.2, 3.6))),
             [&] { drawCounter(c, mix(pastYear, presentYear, ease::inOut(progress(t, 0, 3.4)))); });
    };
    std::vector<Cue> cues{{lightsOn, soft, sfx::sparkle(swell(.1, 1), 20)}};
    for (int k = 0; k < 4; ++k) {
        // Each creak comes from a deeper trunk: 300, 250, 200, then 150.
        const synth::Body trunk{synth::Material::Box, 300. - 50 * k, .12};
        cues.push_back({k * spurt, soft,
                        synth::layered({{0, 1, creak(trunk, swell(.1, .3), glide(40, 110, .4))},
                                        {.1, .5, sfx::crinkle(swell(.1, .4), 3000)}})});
    }
    return {4, draw, cues};
}

void drawBeard(Canvas& c, double sway) {
    // The upper two points are fixed and the tip moves twice as far as the point above it, so the
    // beard swings from the chin.
    const Shape line = curve({{0, -62}, {1, -30}, {-3 + sway, 10}, {4 + 2 * sway, 44}});
    c.piece(tufted(strip(line, 30, 3, 12), 2.5, 9), snow, {.shade = lavender});
    for (const double x : {-7, 0, 7}) c.line(line.part(.1, .7).moved({x, 0}), lavender, 1.2, .8);
}

void drawEndSign(Canvas& c) {
    // The cords are drawn first, so the board hides their lower ends.
    c.bothSides(0, [&] { c.stroke(polyline({{110, -360}, {110, -30}}), sand, 3); });
    wood(c, box(-150, -46, 300, 92, 16), oak, {.lift = 5});
    c.piece(box(-140, -37, 280, 74, 10), parchment, {.strength = .3, .lift = 0});
    c.cut(lettering("The End", {}, {.size = 56, .face = Face::Black, .fit = 256, .jitter = .5}), velvet, 1);
}

/// Up a tree again, and this time he has only himself to thank.
Shot theEnd() {
    static constexpr Point seat{-330, -490};
    static constexpr double bonk = 1, signDrops = 1.45;
    const auto paint = [](Canvas& c) {
        drawSky(c, c.area(), {.horizon = -200, .afterglow = orange});
        oak_tree::draw(c);
        oak_tree::drawTrimmings(c);
    };
    // The density equals the camera's 1.85, so the painted piece of tree is shown at its own
    // resolution.
    const auto draw = [set = painted({-520, -840, 580, 440}, paint, 1.85)](Canvas& c, double t) {
        SquirrelPose pose = wearing(squirrel::facingFront(), {.lids = .55, .gaze = {}, .worry = -.6, .smile = -.8});
        pose.ears = 30;
        pose.nearHand = {-26, -30};
        pose.farHand = {26, -30 - 4 * std::abs(swing(t * 3))};
        const double wince = pulse(t, bonk, bonk + .4);
        // Added to the .55 already there, so a full wince shuts his eyes.
        pose.face.lids += .45 * wince;
        pose.crane.y = 7 * wince;
        // He glances aside as the sign falls, holds until 2.3, and then looks out at the viewer
        // again.
        pose.face.gaze = keyed<Point>(t, {{signDrops, {}}, {signDrops + .1, {1, 0}}, {2.3, {1, 0}}, {2.4, {}}});

        Camera(c, {{-232, -572}, 1.85}).shoot([&] {
            c.stamp(set);
            c.at(seat, 0, 1.1, [&] {
                drawLoser(c, pose);
                // The beard is placed at the head's offset, so it ducks with him when the acorn
                // hits.
                c.at({pose.crane}, [&] { drawBeard(c, 3 * swing(t * .6)); });
                // The two throws meet at (0, -140): a fall from -340 under 1600 for half a second
                // covers 1600 * .25 / 2 = 200. Until .5 the acorn waits above the top of the
                // painted set, and after `bonk` it bounces off to the left.
                const Point acorn = t < bonk ? thrown({0, -340}, {}, 1600, std::max(0., t - bonk + .5))
                                             : thrown({0, -140}, {-110, -190}, 1100, t - bonk);
                c.at(acorn, 400 * t, .7, [&] { drawTheAcorn(c); });
                if (wince > 0) drawJolt(c, {0, -120}, 26, -160, -20);
            });
            const double hang = keyed(t, {{signDrops - .3, -900}, {signDrops + .1, -575, ease::overshoot}});
            c.at({-146, hang}, 4 * wobble((t - signDrops) / 2, 3) - 2, .78, [&] { drawEndSign(c); });
        });
        // Closes to a ring round him, lingers there, and is shut at 3.45, just before the shot
        // ends at 3.5.
        iris(c, {30, 0}, keyed(t, {{2.4, 780}, {2.9, 390, ease::out}, {3.15, 380}, {3.45, 0, ease::in}}));
    };
    return {3.5, draw, {{bonk, clear, sfx::knock(430)}, {signDrops, soft, sfx::boing(140, .5)}}, .25};
}

void bake(Tray& tray) {
    // The order matters to the story: each shot takes up where the acorn was left by the one
    // before.
    const Film film{.wideTop = 192, .shots = {theKick(), theSprout(), theOak(), theEnd()}, .framesPerSecond = 30};
    saveFilm(tray, film, {{"05_epilogue", film.soundtrack(epilogueMusic(), sfx::room::outdoors)}});
}

}  // namespace

void addEpilogue(Cookbook& cookbook) {
    cookbook.add("films/epilogue", bake, 30);
}

}  // namespace art::films
