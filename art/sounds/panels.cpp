/*
 * Builds clicks, scrapes, buzzes and crashes from lists of layers, each a start in seconds, a gain
 * and a clip, which record mixes and finishes. Layer gains set only the balance within a sound,
 * because record scales the whole mix to the loudness in .level; an offset such as level::soft -
 * 1.5 is in decibels. Starts are timed against the curves of earlier layers, so stretching a curve
 * usually means moving what follows it. latchTurn and buzzer hold the parts that are used twice
 * with different numbers.
 */
#include "sounds/panels.hpp"

#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

/// A quarter turn of a slotted latch, which takes 0.3 s.
Clip latchTurn(const Curve& squeal, const Clip& stop) {
    // The squeak starts at 0.03 s and lasts 0.06 + 0.15 + 0.06 = 0.27 s, so it dies at 0.3 s, just
    // as stop lands. Both callers end their squeal curve at 0.27 for the same reason.
    const Layers layers = {
        {0, 0.5, clank(1500, 0.07)},
        {0.02, 0.3, scrape({Material::Tin, 720, 0.04}, plateau(0.04, 0.2, 0.05))},
        {0.03, 0.4, squeak(plateau(0.06, 0.15, 0.06), squeal)},
        {0.3, 1, stop},
    };
    return record(layers, {.level = level::clear - 2});
}

/// An armature chatters against a tin case.
Clip buzzer(double seconds, double hertz) {
    // One curve drives both the creak and the tone, so the chatter and its hum swell and stop
    // together.
    const Curve level = plateau(0.004, seconds, 0.04);
    return layered({
        {0, 0.7, creak({Material::Tin, 410, 0.03}, level, hertz)},
        {0, 0.6, tone(level, hertz, {{0.8, 0.4, 0.7, 0.15, 0.35}})},
        {0, 0.4, click(900)},
    });
}

}  // namespace

Clip panelButtonPress() {
    const Layers layers = {
        {0, 1, click(1450)},
        {0.018, 0.7, clank(560, 0.11)},
        {0.018, 0.5, knock(280, 0.06)},
    };
    return record(layers, {.level = level::soft});
}

Clip panelButtonRelease() {
    const Layers layers = {
        {0, 0.5, clank(840, 0.06)},
        {0.028, 1, click(1950)},
        {0.03, 0.25, tine(1240, 0.2)},
    };
    return record(layers, {.level = level::soft - 1.5});
}

Clip panelError() {
    // The first buzz lasts 0.004 + 0.09 + 0.04 = 0.134 s, which leaves a short gap before the
    // second at 0.16 s. Without it the two would run into one slide.
    return record({{0, 1, buzzer(0.09, 196)}, {0.16, 1, buzzer(0.19, 147)}}, {.level = level::clear - 1});
}

Clip latchLoosen() {
    return latchTurn({{0, 820}, {0.1, 1120}, {0.15, 1040}, {0.27, 1480}},
                     bounce({Material::Tin, 1240, 0.16}, 0.07, 0.55));
}

Clip latchTighten() {
    return latchTurn({{0, 1300}, {0.14, 980}, {0.27, 640}}, clank(470, 0.1).mix(knock(230, 0.07), 0, 0.6));
}

Clip panelOpen() {
    // The swish fills the fall: it starts at 0.15 s and lasts 0.4 s, so it ends at 0.55 s, where
    // the bounce and the thud mark the landing.
    const Layers layers = {
        {0, 0.6, clank(390, 0.25)},          {0.03, 0.4, scrape({Material::Tin, 520, 0.12}, plateau(0.08, 0.15, 0.2))},
        {0.15, 0.25, swish(0.4, 1800, 600)}, {0.55, 1, bounce({Material::Tin, 265, 0.45}, 0.16, 0.62)},
        {0.55, 0.5, thud(130, 0.15)},
    };
    return record(layers, {.room = room::outdoors});
}

Clip gearRotate() {
    constexpr double seconds = 0.4;
    // The turning stops at 0.365 + 0.005 = 0.37 s, so the last tooth has 0.03 s to die before the
    // cut at 0.4 s. At 15 teeth a second, 0.4 s holds six, which keeps the beat even when the clip
    // is started again.
    const Curve turning = plateau(0, seconds - 0.035, 0.005);
    const Layers layers = {
        {0, 1, ratchet(turning, 15, 880)},
        {0, 0.3, scrape({Material::Tin, 230, 0.05}, turning)},
    };
    return record(layers, {.level = level::soft, .seconds = seconds});
}

Clip gearStuck() {
    const Layers layers = {
        {0, 1, clank(215, 0.3)},
        {0, 0.6, thud(120, 0.14)},
        {0.04, 0.7, creak({Material::Tin, 340, 0.06}, swell(0.02, 0.26), glide(42, 20, 0.25))},
        {0.03, 0.2, boing(140, 0.32)},
    };
    return record(layers);
}

Clip hatchLockDisengage() {
    const Layers layers = {
        {0, 0.5, ratchet(plateau(0, 0.1, 0.01), 28, 1500)},
        {0.08, 0.35, scrape({Material::Tin, 620, 0.05}, swell(0.09, 0.03))},
        {0.19, 1, clank(330, 0.22)},
        {0.22, 0.35, chime(note::a5, 0.6)},
        {0.34, 0.42, chime(note::e6, 0.9)},
    };
    return record(layers, {.room = room::parlour});
}

Clip hatchLockEngage() {
    const Layers layers = {
        {0, 0.4, click(1150)},        {0, 0.4, scrape({Material::Tin, 450, 0.05}, swell(0.07, 0.02))},
        {0.085, 1, clank(185, 0.35)}, {0.085, 0.7, thud(100, 0.18)},
        {0.17, 0.3, click(780)},
    };
    return record(layers, {.room = room::parlour});
}

/// A heavy iron hatch flung open: the latch clanks, air sighs out, its great hinge groans slowly round, low and
/// drawn-out as rusted iron, and the lid crashes back against its stop.
Clip hatchOpen() {
    const Body hinge{Material::Bar, 110, 0.12};
    // The groans start at 0.35 s and last 0.2 + 0.6 + 0.2 = 1 s, ending at 1.35 s, just before the
    // lid hits at 1.36 s. The cut at 1.95 s leaves the crash 0.59 s to ring.
    const Layers layers = {
        {0, 0.8, clank(150, 0.5)},
        {0.02, 0.5, pop(140, 0.12)},
        {0.04, 0.4, air(swell(0.03, 0.7), glide(3600, 1300, 0.6), 1.5)},
        {0.35, 0.7, creak(hinge, plateau(0.2, 0.6, 0.2), {{0, 26}, {0.4, 42}, {0.6, 34}, {1, 55}})},
        {0.35, 0.4, creak(hinge.pitched(2.3), plateau(0.3, 0.5, 0.2), {{0, 180}, {0.5, 260}, {1, 220}})},
        {0.4, 0.3, creak({Material::Tin, 520, 0.25}, plateau(0.2, 0.5, 0.2), {{0, 40}, {0.5, 70}, {0.9, 55}})},
        {1.36, 1, clank(112, 0.6)},
        {1.36, 0.7, thud(70, 0.35)},
    };
    return record(layers, {.level = level::dramatic - 1.5, .room = room::hall, .seconds = 1.95});
}

}  // namespace art::sfx
