/*
 * Bakes a film of four shots: a spark leaves a gift under a tree, runs over the hills and into a
 * house, and the house blows up. `addExplosion` hands `bake` to the cookbook; `bake` builds a
 * `Doorstep`, collects the four shots and saves the film with its music. Each shot carries its
 * length, a draw function of the seconds since the shot began, and its timed sounds. The two shots
 * at the tree borrow one `Doorstep` by reference, so it has to outlive the film. Frames keep no
 * state: the dice are seeded from constants or from the time.
 */
#include "films/explosion.hpp"

#include "cast/capsule.hpp"
#include "cast/crat.hpp"
#include "cast/emotes.hpp"
#include "cast/moon_boot.hpp"
#include "cast/pindrel.hpp"
#include "cast/pindrel_actions.hpp"
#include "films/scores.hpp"
#include "films/stagecraft.hpp"
#include "rooms/ext_party_tree/clearing.hpp"
#include "rooms/ext_party_tree/lift.hpp"
#include "rooms/moon/festoons.hpp"
#include "rooms/moon/garden.hpp"
#include "rooms/moon/house.hpp"
#include "rooms/moon/oak.hpp"
#include "rooms/moon/sky.hpp"

namespace art::films {

using namespace palette;
using namespace sfx::level;
using synth::glide;
using synth::swell;

namespace {

/// The foot of the party tree, in the coordinates of its room.
struct Doorstep {
    // Both shots at the tree give this point to their camera as its home, so the sky sits against
    // the ground in the same way before and after the hills and the house.
    static constexpr Point home{1580, 590};
    static constexpr Point hero{1640, 745};

    // Both canvases are painted once, when a `Doorstep` is made, and then shot again for each
    // frame.
    Canvas sky = painted(
        {1000, 200, 1100, 760}, [](Canvas& c) { drawSky(c, c.area(), {.afterglow = orange, .seed = 9}); }, 1.3);
    Canvas ground = painted(
        {1100, 340, 940, 640},
        [](Canvas& c) {
            drawClearing(c);
            drawApron(c, 1100, 940);
            c.at({{1790, 738}}, [&] {
                oak_tree::draw(c);
                oak_tree::drawTrimmings(c);
            });
            // The cloth widens from 133 units at the tree (1724 to 1857) to 200 at its near edge
            // (1690 to 1890), which makes it lie flat on the ground. It has to follow the tree and
            // precede the entrance, since later drawing covers earlier.
            cloth(c, polygon({{1724, 738}, {1857, 738}, {1890, 776}, {1690, 776}}), velvet);
            lift::drawEntrance(c);
            lift::drawOpenPanel(c);
            drawLitter(c);
            lift::drawOpenGift(c);
        },
        1.7);
};

/// The first share of it, `burnt`, is ash, and a spark is eating the rest.
void drawFuse(Canvas& c, const Shape& line, double burnt, double time) {
    // `burnt` counts from the first point of the line, so a caller has to list its points in the
    // direction the spark runs. At 0 there is no ash yet; from 1 on there is nothing but ash, and
    // the spark and its smoke are gone.
    if (burnt > 0) c.dashes(line.part(0, burnt), soot, 3, 5, 9, .6);
    if (burnt >= 1) return;
    c.stroke(line.part(burnt, 1), wine, 7);
    c.stroke(line.part(burnt, 1), coral, 3.5);
    for (int k = 1; k < 7; ++k) {
        const double behind = burnt - 34. * k / line.length();
        if (behind > 0) drawPuff(c, line.pointAt(behind) - Point{0, 8. * k}, 7 + 15 * pulse(k, 0, 7.5), lilac);
    }
    c.at({line.pointAt(burnt)}, [&] {
        c.glow({}, 110, 110, orange, .9);
        c.flat(star({}, 38 + 7 * swing(time * 7), 13, 9).rotated(time * 700), gold);
        c.flat(star({}, 22, 9, 7).rotated(-time * 900), snow);
        // The seed steps thirty times a second, which is the film's frame rate, so the sparks jump
        // about from frame to frame and yet come out the same whenever the same time is drawn.
        Dice dice(static_cast<int>(time * 30));
        for (const Point spark : dice.scatter({-40, -66, 120, 80}, 7)) c.flat(star(spark, 6, 2, 4).exact(), butter);
    });
}

/// Something gets out of the gift, and goes between his legs.
Shot theButton(const Doorstep& set) {
    const auto draw = [&set](Canvas& c, double t) {
        PindrelPose pleased =
            wearing(pindrel::reachingDown(8), {.joy = .5, .gaze = {.8, .6}, .smile = 1, .tongue = .6});
        pleased.tail = 20 * swing(t * 5);
        PindrelPose jumping = wearing(
            pindrel::landing(), {.lids = 0, .alarm = 1, .gaze = {-.6, .9}, .brows = 1.3, .smile = -.6, .mouth = .4});
        jumping.ear = 150;
        PindrelPose dog = keyed<PindrelPose>(t, {{.25, pleased}, {.4, jumping}});
        // The leap is added after the poses are blended, so it lifts him whichever of the two
        // poses he is in.
        dog.shift.y -= 62 * pulse(t, .3, .95);

        const Camera camera(c, keyed<View>(t, {{.3, {{1690, 630}, 1.75}}, {1, {{1620, 620}, 1.7}, ease::in}}),
                            Doorstep::home);
        camera.shoot(set.sky, .6);
        camera.shoot(set.ground);
        camera.shoot([&] {
            c.at({Doorstep::hero}, [&] {
                drawPindrelShadow(c, dog);
                drawPindrel(c, dog);
            });
            // Drawn after the dog, so that the spark passes in front of him. The burning runs from
            // .1 to .95 s but the shot ends at .9, so the spark is still on its way when the
            // picture cuts to the hills.
            if (t > .15)
                drawFuse(c, path("M 1775 712 C 1760 770 1660 745 1560 754 S 1380 730 1250 748"),
                         ease::in(progress(t, .1, .95)), t);
        });
    };
    // The fizz lasts .05 + 2.7 + .05 = 2.8 s, far longer than this shot, and the next two shots
    // have no fizz of their own. Started at .17 it ends at 2.97 s; with the shots end to end, the
    // spark goes indoors at .9 + 1.5 + .55 = 2.95 s. A change to any of these lengths has to be
    // matched here.
    const Clip fizz = synth::layered({{0, 1, sfx::crinkle(synth::plateau(.05, 2.7, .05), 5200, 500)},
                                      {0, .5, synth::air(synth::plateau(.05, 2.7, .05), 6000, 1)}});
    const Clip yip = cry({.smallness = 1.25, .growl = .2}, "ai", swell(.03, .18), glide(480, 820, .2));
    return {.9, draw, {{.15, soft, sfx::pop(520)}, {.17, soft, fizz}, {.33, clear, yip}}};
}

void drawHillSky(Canvas& c) {
    drawSky(c, c.area(), {.horizon = 110, .seed = 5});
    drawMilkyWay(c, path("M -800 -120 Q 0 -200 800 -330"), 130);
    drawEarth(c, {-260, -170}, 54);
}

void drawFarHills(Canvas& c) {
    drawMoonscape(c, {-1100, 90, 2200, 420}, 6);
    // The party stands on the right and the house on the left, so the pan from x 600 to -560 leads
    // from the one to the other.
    c.at({640, 112}, 0, 1.2, [&] { drawDistantParty(c); });
    c.at({-690, 130}, 0, .17, [&] { house::drawWithGarden(c, house::Plot::Landed); });
}

// The top edge of the near hills and also the path of the spark, which therefore stays on the
// ground if the hills are reshaped. The points run from right to left because that is the way the
// fuse has to burn.
Shape crest() {
    return curve(
        {{1400, 150}, {1000, 215}, {640, 120}, {300, 225}, {-60, 205}, {-380, 110}, {-720, 220}, {-1400, 170}});
}

void drawNearHills(Canvas& c) {
    Shape::Contour outline = crest().points(12);
    // The crest ends at the left, so the bottom left corner has to come before the bottom right
    // one; the other way round the outline would cross itself.
    outline.insert(outline.end(), {{-1400, 520}, {1400, 520}});
    c.piece(polygon(outline), dust, {.shade = slate, .strength = .9, .from = Point{0, 160}, .to = Point{0, 520}});
    drawPebbles(c, {-1300, 245, 2600, 230}, 110);
    for (const Point centre : {Point{650, 215}, {-390, 205}, {130, 340}, {-850, 350}, {900, 400}})
        drawCrater(c, centre, 70);
    for (const Point foot : {Point{420, 300}, {-140, 290}, {-560, 440}, {560, 470}, {-980, 280}})
        drawRocks(c, foot, 70);
}

/// Back the way he came. The crat has no orders about sparks.
Shot overTheHills() {
    static constexpr double seconds = 1.5;
    // The three layers are painted once, while the shot is being made, and the draw function owns
    // them, since nothing else would keep them after this function returns.
    const auto draw = [sky = painted({-800, -300, 1600, 790}, drawHillSky, 1),
                       far = painted({-1100, -130, 2200, 620}, drawFarHills, 1),
                       near = painted({-1300, 80, 2600, 410}, drawNearHills, 1)](Canvas& c, double t) {
        // The spark outruns the camera. It goes from about x 1000 to -1000 while the camera goes
        // from 600 to -560, so it comes in on the right, is level with the middle at half time and
        // leaves on the left. It never reaches either end of the line.
        const double burnt = mix(.14, .86, t / seconds);
        // 1 is towards the right and -1 towards the left. The turn is centred on .7 s, just before
        // the spark passes him at about half time.
        const double follows = keyed(t, {{.45, 1}, {.95, -1}});
        const CratPose crat{.tilt = 8 * follows,
                            .look = .3 * follows - .2,
                            .lids = .35,
                            .gaze = {follows, .7},
                            .brow = progress(t, .6, .9)};
        const Camera camera(c, {{mix(600, -560, t / seconds), 0}});
        camera.shoot(sky, .2);
        camera.shoot(far, .55);
        // Shot before the near hills, whose crest then hides his feet.
        camera.shoot([&] { c.at({40, 232}, 0, .82, [&] { drawCrat(c, crat); }); }, .9);
        camera.shoot(near);
        camera.shoot([&] { drawFuse(c, crest().moved({0, 8}), burnt, t); });
    };
    return {seconds, draw, {{.4, soft, sfx::swish(.6, 3000, 900)}}};
}

// `age` is the time in seconds since the bang and must not be negative, because its square root is
// taken below.
void drawFireball(Canvas& c, double age) {
    // The power makes it burst out and then slow down: at .1 s it already has .45 of its full
    // size, at .5 s .78.
    const double size = std::pow(progress(age, 0, 1), .35);

    // The root hurries the flash along too: it is over when the root reaches .8, which is at .64
    // s.
    c.at({0, -170}, 20 * age, 1.5 * pulse(std::sqrt(age), 0, .8), [&] {
        c.cut(torn(star({}, 460, 230, 13), 14, 40), red, 0);
        c.cut(star({}, 370, 190, 11).rotated(12), gold, 3);
    });
    struct Tongue {
        double spread;
        Colour hot, cold;
    };
    // The widest ring comes first, so that the hotter, narrower ones lie on top of it.
    for (const auto& [spread, hot, cold] : {Tongue{1, red, violet}, {.68, orange, plum}, {.36, butter, coral}}) {
        // Each ring has its own seed, taken from its hot colour, and rolls the same numbers in
        // every frame; otherwise the puffs would jitter instead of growing.
        Dice dice(hot.rgb);
        // The shot ends at an age of 1, so the rings get about 85% of the way to their cold
        // colours.
        const Colour colour = mix(hot, cold, progress(age, .45, 1.1));
        // A narrower ring takes wider steps, which keeps the puffs equally far apart along it: 12
        // puffs at 30 degrees for a spread of 1, 9 at about 44 for .68, and 5 at about 83 for .36.
        for (double angle = 0; angle < 360; angle += 30 / spread) {
            const Point way = polar(spread * size * dice.between(.8, 1), angle);
            c.at({way.x * 250, way.y * 170 - 130 - 110 * age}, 0, size * dice.between(.85, 1.2),
                 [&] { drawPuff(c, {}, 104, colour); });
        }
    }
}

/// What the house was made of, in its own coordinates.
void drawFlyingPieces(Canvas& c, const Canvas& whole, double age) {
    // `velocity` is how far a piece has flown after one second. The power of .7 makes it start
    // fast and then drag, with 62% of that way done after half a second. `age` must not be
    // negative.
    const auto fling = [&](Point from, Point velocity, double spin, const Canvas::Steps& draw) {
        c.at(from + velocity * std::pow(age, .7), spin * age, 1 + .5 * age, draw);
    };
    // The offset of 500 cancels the starting point, so at age 0 this torn strip of the painting
    // lies exactly where it was in the whole house, and it spins about a point of its own. The
    // door below does the same with 200.
    fling({0, -500}, {-160, -620}, -50, [&] {
        c.at({{0, 500}}, [&] { c.within(torn(box(-420, -780, 840, 400), 12, 30), [&] { c.stamp(whole); }); });
    });
    // The fixed seed gives each piece the same course in every frame. An extra roll inside the
    // loop would change the course of the pieces after it.
    Dice dice(9);
    for (int k = 0; k < 26; ++k) {
        // With y growing downwards, -90 is straight up: the pieces fan out over the top half and
        // up to 10 degrees below level on either side.
        const Point way = polar(1, dice.between(-190, 10));
        const double speed = dice.between(600, 1400);
        fling(Point{60, -220} + way * 150, way * speed, dice.spread(600),
              [&] { k % 2 == 0 ? house::drawPlank(c, 130) : house::drawRoofTile(c, red); });
    }

    fling({-204, -215}, {-760, -260}, -260, [&] { house::drawWindow(c, 1); });
    fling({206, -211}, {900, -120}, 300, [&] { house::drawWindow(c, 1); });
    fling({0, -200}, {-720, 90}, -130, [&] { c.at({{0, 200}}, [&] { house::drawDoor(c); }); });
    fling({290, 72}, {560, -150}, 400, [&] { c.at({}, 0, 1.6, [&] { house::drawGnome(c, true); }); });
}

/// The spark lets itself in by the dog flap. For a moment it seems that nothing will happen.
Shot theHouseGoesUp() {
    // The spark is gone at `indoors`, and the .55 s from there to `bang` are the pause.
    static constexpr double indoors = .55, bang = 1.1;
    const auto draw = [valley = Valley(),
                       whole = painted(
                           houseArea, [](Canvas& c) { house::drawWithGarden(c, house::Plot::Landed); }, .8),
                       lawn = painted(
                           houseArea,
                           [](Canvas& c) {
                               house::drawLawn(c, house::Plot::Landed);
                               house::drawSteps(c);
                           },
                           .6)](Canvas& c, double t) {
        const double age = t - bang;
        Placement house = Valley::house;
        // The house draws in by 5% and then swells to 1.2 of its width and 1.1 of its height at
        // the bang. It starts after the spark has gone in, so the end of the fuse, which is fixed
        // to the house, holds still while the spark runs.
        const double swelling = keyed(t, {{.75, 0}, {.9, -.05}, {bang, .2, ease::in}});
        if (age < 0) house.stretch = {1 + swelling, 1 + swelling / 2};
        const View view = keyed<View>(
            t, {{0, {{800, 470}, .98}}, {bang, {{740, 455}, 1.04}}, {bang + .25, {{740, 400}, .78}, ease::out}});
        const Camera camera(c, view.moved(tremor(t, bang, 1.3, 22)), Valley::home);
        valley.shoot(camera);
        camera.shoot([&] {
            c.shadow(house({130, 165}), 340, 26, .6);
            // From the bang on only the lawn and the steps are left standing, and the rest is up
            // to the flying pieces.
            place(c, age < 0 ? whole : lawn, house);
            for (const double x : {500, 880, 980})
                c.piece(path("M -110 24 Q -50 -22 0 -16 Q 60 -26 120 24 Q 0 34 -110 24 Z").moved({x, 672}), dust,
                        {.shade = lavender, .lift = 0});
            drawFuse(c, curve({{1340, 700}, {1100, 722}, {860, 728}, {716, 706}, {690, 640}, house({0, -40})}),
                     progress(t, 0, indoors), t);
            // This leaves just the drawing step, so the flash at the end of the frame still gets
            // its turn.
            if (age < 0) return;
            c.glow(house({80, -200}), 900, 700, orange, 1 - .5 * age);
            // The clip ends at y = 660, which keeps the fireball from spilling over the ground in
            // front.
            c.within(box(0, -300, 1500, 960), [&] { c.at({house({80, 0})}, [&] { drawFireball(c, age); }); });
            drawBillows(c, house({100, 170}), age / 2, {{700, 40}, 70, peach, 18});
            c.at(house, [&] { drawFlyingPieces(c, whole, age); });
        });
        // Filled outside the camera, so the flash covers the whole picture however the view
        // shakes. It fades out within .16 s.
        if (age >= 0) c.fill(butter, .85 * (1 - progress(age, 0, .16)));
    };
    const Clip boom =
        synth::layered({{0, 1, sfx::thud(48, 1.4)},
                        {0, .9, synth::air(swell(.01, 1.7), glide(900, 90, 1.2), .6)},
                        {.05, .4, synth::rattle({synth::Material::Box, 240, .1}, {swell(.05, 1.1), 26, .9}, .5)},
                        {.15, .25, synth::rattle({synth::Material::China, 1900, .2}, {swell(.05, 1), 18, .9}, .4)}});
    // The rubber sound starts at .85 and rises for .25 s, so it breaks off exactly at the bang. It
    // has to move along if `bang` does.
    return {2.1,
            draw,
            {{indoors, soft, synth::bounce({synth::Material::Box, 420, .06}, .1)},
             {.85, soft, sfx::rubber(swell(.22, .03), glide(50, 200, .25), glide(300, 700, .25))},
             {bang, dramatic + 3, boom}}};
}

/// A mushroom of smoke on (0, 0), which cools as `heat` falls to 0.
void drawFarSmoke(Canvas& c, double heat) {
    c.glow({0, -50}, 260, 170, gold, .5 + .4 * heat);
    const Colour colour = mix(rose, orange, heat);
    for (const double y : {-8, -28, -48, -68}) drawPuff(c, {0, y}, 18, colour);
    // The square bends the cap into a dome: the middle puff is at -104, those at 30 are about 5
    // lower and those at 56 about 18. The middle one comes last and covers its neighbours.
    for (const double x : {-56, 56, -30, 30, 0}) drawPuff(c, {x, -104 + x * x / 170}, 32, colour.lighter(.15));
}

/// The wind of it reaches the party, with the guests' capsules and a boot that he knows.
Shot whatBlewPast(const Doorstep& set) {
    static constexpr double bootPasses = 1.05;
    const auto draw = [&set](Canvas& c, double t) {
        PindrelPose blown =
            wearing(PindrelPose{},
                    {.lids = 0, .alarm = 1, .gaze = {.8, 0}, .brows = 1.3, .worry = .8, .smile = -1, .mouth = .55});
        blown.chest.x -= 8;
        blown.neck = -6;
        blown.ear = 100 + 14 * swing(t * 6);
        blown.earCurl = 34 * swing(t * 6 - .25);
        blown.perk = -40;
        blown.tail = -30 + 8 * swing(t * 7);
        PindrelPose ducking =
            wearing(pindrel::crouching(), {.lids = 0, .alarm = 1, .gaze = {0, -1}, .worry = 1, .smile = -1});
        ducking.ear = 120;
        const PindrelPose bereft =
            wearing(PindrelPose{}, {.lids = .15, .gaze = {.8, -.1}, .brows = .7, .worry = 1.2, .smile = -1});
        // He is flat on the ground from .95 to 1.25 s, the time in which the boot passes over him
        // at 1.05.
        const PindrelPose dog = keyed<PindrelPose>(
            t, {{bootPasses - .25, blown}, {bootPasses - .1, ducking}, {bootPasses + .2, ducking}, {1.6, bereft}});
        const double gale = 1 - progress(t, 1, 1.6);

        const View view = keyed<View>(t, {{0, {{1530, 600}, 1.42}}, {2, {{1590, 612}, 1.56}}});
        const Camera camera(c, view.moved(tremor(t, 0, 1.2, 6)), Doorstep::home);
        // The thing crosses x = 1600 at `when`, at 900 units a second and at the top of a shallow
        // arc. It is drawn for .9 s on either side of that, from x 790 to 2410, which is wider
        // than the painted ground.
        const auto flyBy = [&](double when, double y, double scale, const Canvas::Steps& thing) {
            const double since = t - when;
            if (std::abs(since) < .9)
                c.at({1600 + 900 * since, y + 130 * since * since}, 380 * since, scale, [&] {
                    c.at({{0, 80}}, thing);
                });
        };
        camera.shoot(set.sky, .6);
        camera.shoot(set.ground);
        camera.shoot([&] { c.at({1375, 566}, 0, .56 + .05 * t, [&] { drawFarSmoke(c, gale); }); });
        camera.shoot([&] {
            flyBy(.3, 480, .62, [&] { drawCapsule(c, {.crewed = true}); });
            flyBy(.75, 455, .45, [&] { drawCapsule(c, {.lid = 50}); });
            c.at({.at = Doorstep::hero, .mirror = true}, [&] {
                drawPindrelShadow(c, dog);
                drawPindrel(c, dog);
            });
            // The capsules pass behind him, but the boot is drawn after him and passes in front.
            flyBy(bootPasses, 505, .9, [&] { drawMoonBoot(c); });
            Dice dice(4);
            // The fixed seed lets each leaf keep its place, speed and colour from frame to frame.
            // A leaf rolled at x = -300 with a speed of 1100 starts at 0 and is at 2200 when the
            // shot ends.
            for (const Point leaf : dice.scatter({-300, 420, 1700, 440}, 44)) {
                const Point at = leaf + Point{dice.between(1100, 1500) * t + 300, 16 * swing(t * 2 + leaf.x)};
                c.at(at, 700 * t + leaf.x, .6, [&] { oak_tree::drawLeaf(c, dice.pick({grass, mustard, orange})); });
            }
        });
    };
    return {2,
            draw,
            {{0, soft, synth::air(swell(.15, 1.5), glide(700, 300, 1.6), 2)},
             {.05, soft, yelp("iiu", .55, 1200, 700)},
             {.55, soft, sfx::swish(.4, 1600, 500).panned(.3)},
             {bootPasses - .25, clear, synth::fluttered(sfx::swish(.6, 1300, 400), 9, .8)},
             {1.55, soft, sfx::clank(240, .4).panned(.8)}}};
}

void bake(Tray& tray) {
    const Doorstep doorstep;
    // The order of the shots carries the story, and the fizz that starts in the first is timed to
    // run on into the third.
    const Film film{.wideTop = 0,
                    .shots = {theButton(doorstep), overTheHills(), theHouseGoesUp(), whatBlewPast(doorstep)},
                    .framesPerSecond = 30};
    saveFilm(tray, film, {{"02_midpoint_explosion", film.soundtrack(explosionMusic(), sfx::room::outdoors)}});
}

}  // namespace

void addExplosion(Cookbook& cookbook) {
    cookbook.add("films/explosion", bake, 25);
}

}  // namespace art::films
