#include "sounds/house.hpp"

#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

constexpr Body floorboards{Material::Box, 118, 0.09};
constexpr Body globe{Material::Box, 360, 0.1};
constexpr Body crockery{Material::China, 1900, 0.16};

/// A drawer pulled out: its catch lets go with a tick, then it runs out on its runners, rising in pitch and hollowing
/// as it goes, and what is inside slides to the front. It ends open, with no knock.
Clip drawerOut(double hollowHertz, const Clip& contents) {
    const Layers layers = {
        {0, 0.7, click(hollowHertz * 7)},
        {0.03, 0.6, scrape({Material::Box, hollowHertz * 1.3, 0.04}, {{0, 0.3}, {0.12, 1}, {0.16, 0}})},
        {0.03, 0.5,
         creak({Material::Box, hollowHertz * 1.6, 0.03}, {{0, 0.2}, {0.12, 1}, {0.16, 0}},
               glide(hollowHertz * 0.3, hollowHertz * 1.5, 0.16))},
        {0.15, 0.45, contents},
    };
    return record(layers, {.level = level::clear - 2, .room = room::parlour});
}

/// A drawer pushed home: a low slide that slows and darkens, and then it knocks against its stop.
Clip drawerIn(double hollowHertz, double stopHertz, const Clip& contents) {
    const Layers layers = {
        {0, 0.2, scrape({Material::Box, hollowHertz * 0.7, 0.04}, {{0, 1}, {0.1, 0.5}, {0.13, 0}})},
        {0, 0.2,
         creak({Material::Box, hollowHertz, 0.03}, {{0, 1}, {0.13, 0}},
               glide(hollowHertz * 0.5, hollowHertz * 0.15, 0.13))},
        {0.13, 1, knock(stopHertz, 0.12)},
        {0.13, 0.8, thud(stopHertz * 0.5, 0.1)},
        {0.14, 0.15, contents},
    };
    return record(layers, {.level = level::clear - 2, .room = room::parlour});
}

/// The dresser crosses the floor in just under two seconds, driven by clockwork, loudest where `travel` is.
Clip dresserSlide(const Curve& travel, const Curve& groan, double tickHertz, const Clip& start, const Clip& arrival) {
    const Layers layers = {
        {0, 0.7, start},
        {0.02, 0.25, scrape(floorboards, travel)},
        {0.02, 0.5, creak(floorboards.pitched(1.7), travel, groan)},
        {0.05, 0.25, ratchet(travel, 13, tickHertz)},
        {0.2, 0.13, rattle(crockery, {plateau(0.2, 1.1, 0.3), tickHertz / 100, 0.9}, 0.25)},
        {1.76, 1.3, arrival},
    };
    return record(layers, {.room = room::parlour, .seconds = 1.99});
}

/// The bead chain runs through its eyelet for an eighth of a second, and the switch goes over.
Clip pullChain(double switchHertz, const Clip& bulb) {
    const Layers layers = {
        {0, 0.3, rattle({Material::China, switchHertz * 2.4, 0.03}, {plateau(0, 0.1, 0.02), 75, 0.25}, 0.1)},
        {0.125, 1, click(switchHertz)},
        {0.125, 0.5, knock(switchHertz / 3, 0.06)},
        {0.135, 0.25, bulb},
        {0.2, 0.45, click(switchHertz * 1.3)},
    };
    return record(layers, {.level = level::soft + 1, .room = room::parlour});
}

/// The globe rumbles on its axle.
Clip globeBearing(const Curve& level, const Curve& turnsPerSecond) {
    return fluttered(scrape({Material::Box, 300, 0.07}, level), turnsPerSecond, 0.65);
}

}  // namespace

Clip drawerOut1() {
    return drawerOut(330, rustle(swell(0.01, 0.08)));
}

Clip drawerOut2() {
    return drawerOut(285, rattle({Material::Block, 1250, 0.04}, {swell(0, 0.2), 40, 0.6}, 0.2));
}

Clip drawerOut3() {
    return drawerOut(240, rattle({Material::Bar, 2100, 0.22}, {swell(0, 0.22), 30, 0.7}, 0.2));
}

Clip drawerIn1() {
    return drawerIn(255, 236, bounce({Material::China, 2500, 0.04}, 0.075));
}

Clip drawerIn2() {
    return drawerIn(300, 205, crinkle(swell(0.02, 0.16), 2200));
}

Clip drawerIn3() {
    return drawerIn(350, 158, bounce({Material::Tin, 1150, 0.1}, 0.06, 0.5));
}

/// The dresser slides aside: a bright catch lets go, the clockwork winds up and the groan of its feet climbs as it
/// gathers speed, and it draws up gently, with a breath of air from the passage behind.
Clip dresserOpen() {
    const Curve gathering{{0, 0.05}, {0.6, 0.3}, {1.4, 1}, {1.75, 1}, {1.8, 0}};
    const Clip catchLetsGo = layered({{0, 1, click(2300)}, {0.01, 0.6, knock(420, 0.05)}, {0.06, 0.7, click(1700)}});
    return dresserSlide(gathering, {{0, 30}, {0.8, 60}, {1.8, 120}}, 1500, catchLetsGo,
                        air(swell(0.1, 0.2), glide(500, 1400, 0.3), 3));
}

/// The dresser slides back in: it sets off heavily and slows, its groan sinking, until it knocks home against the wall.
Clip dresserClose() {
    const Curve slowing{{0, 0.3}, {0.1, 1}, {0.6, 0.7}, {1.3, 0.3}, {1.7, 0.1}, {1.78, 0}};
    return dresserSlide(slowing, {{0, 70}, {1, 40}, {1.8, 16}}, 620, thud(70, 0.1),
                        layered({{0, 1, knock(150, 0.25)}, {0, 1, thud(82, 0.2)}, {0.05, 0.3, click(900)}}));
}

Clip globeStart() {
    const Layers layers = {
        {0, 0.8, strike(globe, 0.4)},
        {0, 0.4, swish(0.22, 600, 1700)},
        {0.03, 0.5, globeBearing(plateau(0.12, 0.2, 0.02), glide(4, 8, 0.3))},
        {0.1, 0.14, squeak(swell(0.06, 0.1), glide(1050, 1500, 0.15))},
    };
    return record(layers, {.level = level::soft + 1, .seconds = 0.325});
}

Clip globeSpin() {
    constexpr double turn = 0.3;
    constexpr double seconds = 4 * turn;
    const Rhythm turns{plateau(0, seconds - turn / 2, 0), 1 / turn, 0};
    const Curve overlapping{
        {0, 0}, {0.08, 0.7}, {turn, 1}, {seconds, 1}, {seconds + turn - 0.08, 0.7}, {seconds + turn, 0}};
    const auto chirp = [](double, Dice& dice) {
        return squeak(swell(0.04, 0.07), glide(dice.around(1300, 0.04), 1560, 0.1)).mix(click(820), 0.13, 1.2);
    };
    const Layers layers = {
        {0, 0.7, globeBearing(overlapping, 2 / turn)},
        {0.05, 0.35, series(turns, chirp)},
    };
    return recordLoop(layers, {.level = level::soft - 1, .seconds = seconds});
}

Clip globeStop() {
    const Layers layers = {
        {0, 0.7, strike(globe.pitched(0.92), 0.55)},
        {0, 0.45, globeBearing(swell(0.005, 0.42), glide(8, 3, 0.4))},
        {0.05, 0.16, squeak(swell(0.04, 0.14), glide(1450, 1000, 0.18))},
        {0.26, 0.1, squeak(swell(0.03, 0.09), glide(900, 1080, 0.12))},
        {0.35, 0.3, click(760)},
    };
    return record(layers, {.level = level::soft + 1, .seconds = 0.49});
}

/// A disc lifted off the spindle, turned over and set down: the centre hole scrapes up the spindle with a tick, the
/// disc swishes over in the air, and lands flat on the felt with a soft pat and a last tick as it drops home.
Clip recordFlip() {
    const Body shellac{Material::China, 1250, 0.03};
    const Layers layers = {
        {0, 0.6, click(2600)},
        {0, 0.45, scrape({Material::Tin, 1900, 0.02}, swell(0.01, 0.07))},
        {0.12, 0.7, swish(0.28, 700, 1900)},
        {0.5, 1, strike({Material::Skin, 210, 0.04}, 0.25)},
        {0.5, 0.35, strike(shellac, 0.5)},
        {0.56, 0.5, click(1900)},
    };
    return record(layers, {.level = level::clear - 2, .seconds = 0.64});
}

Clip recordSpin() {
    const Curve groove = plateau(0.02, 0.5, 0.6);
    const Layers layers = {
        {0, 0.7, click(880)},
        {0.02, 0.12, motor(plateau(0.2, 0.15, 0.6), {{0, 35}, {0.3, 88}, {0.9, 100}})},
        {0.3, 0.7, thud(140, 0.1)},
        {0.3, 0.4, crinkle(groove, 2900, 38)},
        {0.3, 0.05, fluttered(air(groove, 1500, 0.8), 2.6, 0.7)},
    };
    return record(layers, {.level = level::soft, .room = room::parlour});
}

Clip lightOn() {
    return pullChain(1250, layered({{0, 0.8, tine(2640, 0.6)}, {0, 0.6, motor(swell(0.08, 0.5), 100)}}));
}

Clip lightOff() {
    return pullChain(
        930, layered({{0, 0.9, motor(swell(0.004, 0.25), glide(100, 52, 0.25))}, {0.32, 0.3, tine(3500, 0.1)}}));
}

Clip houseLanding() {
    constexpr double bump = 4;
    const Curve descent{{0, 0.25}, {1.5, 0.5}, {bump - 0.1, 1}, {bump + 0.1, 0}};
    const Body beams{Material::Box, 170, 0.1};
    const Layers layers = {
        {0, 0.2, air(descent, glide(620, 190, bump), 2.5)},
        {0, 0.15, fluttered(air(descent, 95, 1.5), 11, 0.5)},
        {0.6, 0.05, whistle(plateau(1, 2.2, 0.2), glide(1250, 420, 3.4))},
        {0.3, 0.18, creak(beams, swell(0.4, 0.5), glide(22, 60, 0.8))},
        {1.6, 0.22, creak(beams.pitched(1.3), swell(0.3, 0.6), glide(70, 30, 0.9))},
        {2.8, 0.25, creak(beams.pitched(0.85), swell(0.6, 0.4), glide(28, 85, 1))},
        {bump, 1.2, thud(58, 0.7)},
        {bump, 0.7, bounce({Material::Box, 135, 0.25}, 0.16, 0.6)},
        {bump, 0.3, air(swell(0.04, 1.1), glide(900, 300, 1), 0.8)},
        {bump + 0.03, 0.45, rattle(crockery, {swell(0, 0.8), 34, 0.8}, 0.35)},
        {bump + 0.1, 0.12, chime(311, 1.6)},
        {bump + 0.55, 0.22, bounce(crockery.pitched(0.7), 0.13, 0.86)},
    };
    return record(layers, {.level = level::dramatic, .room = room::parlour});
}

}  // namespace art::sfx
