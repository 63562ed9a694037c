/*
 * Builds the sounds of the time machine, each as a list of layers that give a start in seconds, a
 * strength and a clip. Sources made up here or taken from the synth and foley go into the list,
 * and record() then mixes it to a level, in a room and, where one is given, to a length. The ride,
 * the bell, the flash and the cuckoo each serve two of the sounds, so a change to one of them is
 * heard in both.
 */
#include "sounds/vedazozero.hpp"

#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

// The landing and the wreck both strike this frame and shake the same smallParts, so they are
// heard as one machine.
constexpr Body frame{Material::Tin, 310, 0.35};
constexpr Body dial{Material::Bell, 940, 0.3};
constexpr Body smallParts{Material::Bar, 1700, 0.18};

Clip bicycleBell(double seconds) {
    return rattle({Material::Bell, 2050, 0.7}, {plateau(0, seconds, 0.01), 24, 0.1}, 0);
}

/// Wheels on stone, a ticking hub and a dry pedal.
Clip riding(double seconds) {
    // The three parts of the plateau add up to `seconds`: 3.1 gives 0.03 in, 2.87 held and 0.2
    // out. The length must therefore be more than 0.23.
    const Curve steady = plateau(0.03, seconds - 0.23, 0.2);
    // One turn of the pedal: a squeak of 0.15 s, then a clank at 0.2. The dice shift the squeak's
    // first pitch a little, so that the turns are not all alike.
    const auto pedal = [](double, Dice& dice) {
        return squeak(swell(0.06, 0.09), glide(dice.around(880, 0.05), 1180, 0.13)).mix(clank(360, 0.1), 0.2, 1.3);
    };
    return layered({
        {0, 0.3, fluttered(scrape({Material::Box, 150, 0.06}, steady), 5, 0.5)},
        {0, 0.4, ratchet(steady, 20, 1500)},
        {0.05, 0.45, series({steady, 2.5, 0.03}, pedal)},
        {0, 0.2, rattle({Material::Tin, 680, 0.08}, {steady, 9, 0.9}, 0.3)},
    });
}

/// Time tears open.
Clip flash(const Curve& hertz) {
    // The tone and the air follow the same pitch curve, so the caller decides which way the flash
    // goes: down from 2400 for leaving, up from 260 for arriving.
    return layered({
        {0, 0.9, thud(74, 0.45)},
        {0, 0.6, pop(240, 0.1)},
        {0, 0.4, tone(swell(0.004, 0.55), hertz, {{1, 0.3, 0.2}, 31, 0.08})},
        {0, 0.45, air(swell(0.005, 0.7), hertz, 1.2)},
        {0.04, 0.25, sparkle(swell(0, 1.1), 20)},
    });
}

/// The clock in the wheel calls the hour.
Clip cuckoo() {
    // The first call lasts 0.155 s and the second starts at 0.22, which leaves a short gap. The
    // factor 0.97 makes the lower note about half a semitone flat.
    return layered({{0, 1, whistle(plateau(0.015, 0.08, 0.06), note::g5)},
                    {0.22, 0.9, whistle(plateau(0.015, 0.12, 0.12), note::e5 * 0.97)}});
}

}  // namespace

Clip vedazozeroActivation() {
    // The moment of the flash. The layers before it are timed to stop just short of it: the
    // ratchet ends at 1.79, and so does the alarm, at 1.1 + 0.65 + 0.04.
    constexpr double gone = 1.82;
    // Swells to its peak at 1.76 and drops to nothing at 1.82, so the tone and the air are cut off
    // as the flash begins.
    const Curve rush{{0, 0.15}, {gone - 0.06, 1}, {gone, 0}};
    const Layers layers = {
        {0, 0.5, chime(note::c5 / 2, 1.5)},
        {0, 0.45, ratchet(plateau(0, gone - 0.05, 0.02), {{0, 7}, {0.9, 20}, {gone, 52}}, 1250)},
        {0, 0.3, tone(rush, {{0, 130}, {1, 330}, {gone, 1250}}, {{1, 0.5, 0.3, 0.2}, 11, glide(0.01, 0.07, gone)})},
        {0, 0.35, fluttered(air(rush, glide(300, 2600, gone), 3), glide(4, 26, gone), 0.8)},
        {1.1, 0.25, rattle({Material::Bell, note::g6, 0.4}, {swell(0.65, 0.04), 26, 0.05}, 0)},
        {gone, 1, flash({{0, 2400}, {0.12, 800}, {0.6, 180}})},
    };
    return record(layers, {.level = level::dramatic, .room = room::hall, .seconds = 3.2});
}

Clip vedazozeroArrival() {
    // entry(3) is 2 / 30, about 0.067 s, which starts the flash and its chime with the third entry
    // of the sprites. The ticking begins to fade at 0.72, and the cuckoo calls over it at 0.85.
    const Layers layers = {
        {0, 0.5, swish(0.07, 700, 3000)},
        {entry(3), 1, flash({{0, 260}, {0.1, 1500}, {0.6, 900}})},
        {entry(3), 0.35, chime(note::g5 / 4, 2)},
        {0.12, 0.35, ratchet(plateau(0, 0.6, 0.5), glide(40, 5, 0.9), 1250)},
        {0.85, 0.25, cuckoo()},
    };
    return record(layers, {.level = level::dramatic, .room = room::cavern, .seconds = 2.3});
}

Clip vedazozeroLand() {
    // Two impacts: the full weight at 0, then a lighter one at 0.25, where the frame is pitched up
    // by 1.2 and the thud is higher too. No length is given, so it rings out.
    const Layers layers = {
        {0, 1, thud(92, 0.3)},
        {0, 0.7, strike(frame, 0.8)},
        {0.01, 0.25, chime(2050, 0.8)},
        {0.02, 0.35, boing(165, 0.5)},
        {0.25, 0.6, bounce(frame.pitched(1.2), 0.08, 0.45)},
        {0.25, 0.5, thud(110)},
        {0.3, 0.18, rattle(smallParts, {swell(0, 0.4), 22, 0.7}, 0.3)},
    };
    return record(layers, {.level = level::dramatic - 1, .room = room::cavern});
}

Clip dialRoll() {
    // Shared by both scrapes and the rattle, so they slow down together. The scrapes start at 0.1
    // and end at 2.05, a little after the wobble has set in at 1.85.
    const Curve rolling{{0, 0.8}, {1, 1}, {1.8, 0.5}, {1.95, 0}};
    const Layers layers = {
        {0, 0.15, swish(0.06, 2000, 1200)},
        {0.05, 1, bounce(dial, 0.13, 0.5)},
        {0.1, 0.3, fluttered(scrape(dial, rolling), glide(7, 3, 1.9), 0.7)},
        {0.1, 0.25, scrape({Material::Box, 240, 0.04}, rolling)},
        {0.3, 0.2, rattle(dial.pitched(1.5), {rolling, 5, 0.6})},
        {1.85, 0.45, bounce({Material::Tin, 700, 0.12}, 0.12, 0.84)},
    };
    return record(layers, {.room = room::cavern, .seconds = 3.2});
}

Clip placeDial() {
    // The ratchet stops at 0.2, just before the knock that seats the dial at 0.22. The slow
    // ticking waits until 0.62, after both chimes have been struck.
    const Layers layers = {
        {0, 0.6, strike(dial)},
        {0.05, 0.5, ratchet(plateau(0, 0.14, 0.01), 32, 1700)},
        {0.22, 1, knock(340, 0.09)},
        {0.24, 0.35, chime(note::c6)},
        {0.34, 0.4, chime(note::g6, 1.2)},
        {0.62, 0.4, ratchet(swell(0, 1.1), 4, 1250)},
    };
    return record(layers, {.room = room::hall});
}

Clip vedazozeroRide() {
    // The clip and the recording have the same length. Change one 3.1 without the other and the
    // repeat gets a gap or a cut.
    return record({{0, 1, riding(3.1)}}, {.level = level::clear - 1, .room = room::cavern, .seconds = 3.1});
}

Clip vedazozeroPass() {
    // The bell is mixed in before the change of speed, so bell and wheels shift in pitch together.
    // From 1.15 to 0.86 is a ratio of 0.75, a drop of about a fourth.
    const Clip coming = riding(0.5).mix(bicycleBell(0.2), 0, 0.5).atSpeed(1.15);
    const Clip going = riding(2.2).mix(bicycleBell(0.25), 0.1, 0.6).atSpeed(0.86);
    const Layers layers = {
        {0, 1, shaped(coming, {{0, 0.7}, {0.25, 1}, {0.5, 0}})},
        {0, 0.55, air(swell(0.25, 0.8), {{0, 1700}, {0.22, 1400}, {0.45, 520}, {1, 380}}, 2)},
        {0.28, 1, shaped(going, plateau(0.06, 0.3, 2.3))},
    };
    return record(layers, {.level = level::dramatic - 1.5, .room = room::cavern, .seconds = 3.2});
}

Clip vedazozeroSwitchLanes() {
    // The rubber's pitch curves both peak at 0.09 and end at 0.28, which is also the length of its
    // plateau (0.03 + 0.13 + 0.12).
    const Layers layers = {
        {0, 0.6, swish(0.3, 600, 1900)},
        {0.01, 0.7,
         rubber(plateau(0.03, 0.13, 0.12), {{0, 520}, {0.09, 780}, {0.28, 560}},
                {{0, 1100}, {0.09, 1600}, {0.28, 1150}})},
        {0.05, 0.4, crinkle(swell(0.05, 0.3), 1900, 130)},
        {0.24, 0.35, strike({Material::Tin, 420, 0.12})},
    };
    return record(layers, {.room = room::cavern, .seconds = 0.95});
}

Clip vedazozeroWreck() {
    // Everything from the thud on is counted from here. The brakes and the grit have their times
    // written out and end at 0.67, so they must be changed along with it.
    constexpr double crash = 0.666;
    const Layers layers = {
        {0, 0.35, bicycleBell(0.22)},
        {0.15, 0.3, squeak(plateau(0.1, 0.38, 0.04), {{0, 1250}, {0.2, 1500}, {0.3, 1320}, {0.52, 1750}})},
        {0.15, 0.3, crinkle(swell(0.48, 0.04), 1500)},
        {crash, 1.1, thud(78, 0.4)},
        {crash, 0.9, rattle(frame, {swell(0, 0.6), 19, 0.6}, 0.45)},
        {crash + 0.02, 0.4, chime(233, 1.6)},
        {crash + 0.1, 0.4, boing(200, 0.8)},
        {crash + 0.15, 0.25, rattle(smallParts, {swell(0, 1.1), glide(30, 8, 1), 0.8}, 0.4)},
        {crash + 0.4, 0.15, ratchet(swell(0, 1.5), glide(24, 6, 1.2), 1500)},
        {crash + 1.35, 0.16, cuckoo().atSpeed(0.84)},
    };
    return record(layers, {.level = level::dramatic + 0.5, .room = room::cavern, .seconds = 3.3});
}

}  // namespace art::sfx
