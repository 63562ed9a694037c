/*
 * Builds the sounds of doors, lift, capsules, pedestal and remote by laying motors, scrapes and
 * bells over one another at set times. A single curve of effort or travel often drives several
 * layers, so that a machine's parts start, strain and stop as one. Most sounds go through record,
 * while remoteBeep goes through recordLoop because it must join its own start. Times given by
 * entry follow frames of the picture, so they should move only when the picture does.
 */
#include "sounds/party_tree.hpp"

#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

/// The lift's brass doors run on their rollers for eight frames, as loud as `travel`, then meet `stop`.
Clip liftDoors(const Curve& travel, const Curve& whirr, double rollerHertz, const Clip& start, const Clip& stop) {
    // Motor, rollers and air all follow travel, and both callers bring it to 0 at 0.27 s, so that
    // the run is over when stop sounds. A longer run needs a later stop as well.
    const Layers layers = {
        {0, 0.6, start},
        {0, 0.35, motor(travel, whirr)},
        {0, 0.4, rattle({Material::Tin, rollerHertz, 0.05}, {travel, 48, 0.3})},
        {0, 0.3, air(travel, rollerHertz * 1.6)},
        {entry(9), 1, stop},
    };
    return record(layers, {.level = level::clear - 1, .room = room::outdoors});
}

/// The remote's tiny speaker, which rings in its case.
Clip pip(double hertz) {
    // The pitch starts at 85% and reaches its note within 15 ms, a quick chirp: for 1000 Hz it
    // climbs from 850 Hz.
    return layered({
        {0, 1, tone(plateau(0.004, 0.04, 0.07), {{0, hertz * 0.85}, {0.015, hertz}}, {{1, 0.1, 0.18}})},
        {0, 0.2, click(hertz * 0.7)},
    });
}

}  // namespace

Clip elevatorRide() {
    const Curve running{{0, 0.3}, {0.5, 1}, {4.6, 1}, {5.2, 0}};
    // Called by series for each floor, with fresh dice. The pulley's pitch is drawn once and used
    // for both ends of the glide, so every squeak rises by the same quarter however high it
    // starts.
    const auto floorGoesBy = [](double, Dice& dice) {
        const double pulley = dice.around(950, 0.06);
        return layered({{0, 1, knock(190)},
                        {0.13, 0.7, knock(160)},
                        {0.36, 0.25, squeak(swell(0.1, 0.14), glide(pulley, pulley * 1.25, 0.2))}});
    };
    // Floors pass 1.35 times a second for 3.9 s, about five in all. They start at 0.6 s and stop
    // by 4.5 s, before running begins to fall at 4.6 s, so none goes by while the car brakes.
    const Layers layers = {
        {0, 0.6, clank(230)},
        {0, 0.25, motor(running, {{0, 40}, {0.7, 92}, {4.4, 98}, {5.2, 38}})},
        {0, 0.13, scrape({Material::Box, 130, 0.1}, running)},
        {0.1, 0.15, ratchet(running, {{0, 7}, {0.7, 14}, {4.4, 14}, {5.2, 6}}, 1050)},
        {0.6, 0.8, series({plateau(0, 3.9, 0), 1.35, 0.03}, floorGoesBy)},
        {4.75, 0.2, air(swell(0.1, 0.4), glide(2800, 1500, 0.5))},
        {5.15, 0.8, thud(95, 0.25)},
    };
    return record(layers, {.level = level::clear - 1, .room = room::parlour, .seconds = 5.5});
}

Clip elevatorArrival() {
    const Layers layers = {
        {0, 0.2, click(1200)},
        {0.005, 0.9, chime(note::e6, 1.4)},
        {0.3, 1, chime(note::c6, 1.6)},
    };
    // The second bell has rung for 1.15 s of its 1.6 s when the clip is cut, and the fade in
    // record hides the cut.
    return record(layers, {.room = room::outdoors, .seconds = 1.45});
}

/// The doors unlatch with a bright clack and roll apart, their whirr climbing, and come to rest with a light ring.
Clip elevatorDoorsOpen() {
    const Clip unlatch = layered({{0, 1, clank(900, 0.08)}, {0.02, 0.8, click(2400)}});
    return liftDoors({{0, 0.05}, {0.22, 1}, {0.27, 0}}, glide(80, 190, 0.27), 1100, unlatch,
                     layered({{0, 0.5, chime(note::e6, 0.5)}, {0, 0.4, click(1800)}}));
}

/// The doors roll together, their whirr falling, and shut with a deep brass slam.
Clip elevatorDoorsClose() {
    // The click is turned down here because liftDoors plays every start at 0.6: 0.3 * 0.6 = 0.18,
    // faint beside the slam.
    return liftDoors({{0, 1}, {0.15, 0.2}, {0.27, 0}}, glide(150, 60, 0.27), 520, click(700).gain(0.3),
                     layered({{0, 1.4, thud(80, 0.35)}, {0, 0.6, clank(190, 0.45)}}));
}

Clip capsuleOpening() {
    const Layers layers = {
        {0, 1, pop(360, 0.07)},
        {0.02, 0.35, air(swell(0.02, 0.3), glide(4200, 2200, 0.3), 2)},
        {0.12, 0.28, motor(plateau(0.06, 0.26, 0.05), glide(150, 290, 0.36))},
        {0.48, 0.4, clank(980, 0.08)},
    };
    return record(layers, {.level = level::soft + 1, .seconds = 0.58});
}

Clip capsuleClosing() {
    const Layers layers = {
        {0, 0.3, motor(plateau(0.02, 0.12, 0.03), glide(300, 170, 0.16))},
        {0.17, 1, bounce({Material::Tin, 610, 0.14}, 0.06, 0.45)},
        {0.17, 0.6, knock(250, 0.09)},
    };
    return record(layers, {.level = level::soft + 1, .seconds = 0.5});
}

Clip parachuteSuck() {
    // The slurp lasts 0.26 + 0.05 = 0.31 s, and the pop is set at 0.31 s to close it. Change the
    // two together.
    const Curve slurp = swell(0.26, 0.05);
    const Layers layers = {
        {0, 0.9, fluttered(air(slurp, {{0, 520}, {0.18, 1100}, {0.3, 2700}}, 6), glide(24, 55, 0.3), 0.7)},
        {0, 0.25, whistle(slurp, {{0, 380}, {0.18, 640}, {0.3, 1400}})},
        {0, 0.3, rustle(swell(0.02, 0.22))},
        {0.31, 0.9, pop(560, 0.05)},
    };
    return record(layers, {.level = level::soft + 1, .seconds = 0.42});
}

Clip pedestalRising() {
    // Times in seconds. cut is where the effort peaks and top, at 10.78 s, is where the pedestal
    // stops; the curves and the final thud are all tied to these two.
    constexpr double cut = 2.1, top = cut + 8.68;
    const Curve effort{{0, 0.35}, {cut, 1}, {cut + 0.4, 0.7}, {8, 0.5}, {top - 0.1, 0.25}, {top, 0}};
    const auto turnOfTheScrew = [](double time, Dice& dice) {
        // The squeak climbs as the screw rises: at 5 s its centre is 520 + 42 * 5 = 730 Hz.
        const double pitch = dice.around(520 + 42 * time, 0.03);
        return layered({
            {0, 1, air(swell(0.02, 0.22), dice.around(1500, 0.1), 1.2)},
            {0, 0.8, knock(150)},
            {0.2, 0.45, squeak(swell(0.12, 0.18), glide(pitch, pitch * 1.3, 0.3))},
        });
    };
    // The turns quicken from 1.3 to 2.4 a second at cut, then slow to 0.7. Their curves count from
    // the layer's own start at 0.5 s, so the last point of their level, top - 1.2, falls at 10.08
    // s, clear of the thud at top.
    const Layers layers = {
        {0, 0.9, clank(140, 0.5)},
        {0, 0.35, air(swell(0.04, 0.8), glide(3200, 1800, 0.8))},
        {0, 0.3, motor(effort, {{0, 30}, {cut, 82}, {top, 34}})},
        {0, 0.16, scrape({Material::Tin, 125, 0.1}, effort)},
        {0, 0.4, ratchet(effort, {{0, 5}, {cut, 19}, {top, 3}}, 720)},
        {0.5, 0.45,
         series({{{0, 0.8}, {cut, 1}, {top - 1.2, 0.5}}, {{0, 1.3}, {cut, 2.4}, {top, 0.7}}, 0.02}, turnOfTheScrew)},
        {top, 0.8, thud(82, 0.35)},
        {top, 0.4, clank(205, 0.5)},
        {top + 0.1, 0.2, chime(note::a6, 1)},
    };
    return record(layers, {.level = level::clear + 1, .room = room::hall, .seconds = 11.9});
}

Clip remoteThrow() {
    const Layers layers = {
        {0, 0.9, strike({Material::Block, 640, 0.06}, 0.75)},
        {0.01, 0.35, fluttered(whistle(swell(0.05, 0.22), {{0, 750}, {0.13, 1350}, {0.27, 1050}}), 19, 0.8)},
        {0.01, 0.25, boing(510, 0.3)},
        {0.25, 0.6, bounce({Material::Block, 720, 0.05}, 0.06, 0.45)},
    };
    return record(layers, {.level = level::clear - 2, .room = room::parlour});
}

Clip remoteBeep() {
    constexpr double blink = entry(9);
    const Layers layers = {
        {0, 1, pip(note::e6)},
        {blink, 0.9, pip(note::b5)},
    };
    // The loop is two blinks long, so the wait from the second pip back to the first equals the
    // wait between them. Any other length would make the beeping limp.
    return recordLoop(layers, {.level = level::soft - 1, .room = room::parlour, .seconds = 2 * blink});
}

}  // namespace art::sfx
