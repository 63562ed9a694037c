/*
 * Turns lists of foley noises into the finished sounds of paper, parcels and buttons. Each layer
 * gives a start in seconds, a gain and a clip, and the list goes to `record` with whatever level,
 * room or length the sound needs. Curves inside a layer count time from that layer's own start, so
 * moving a layer moves its whole shape. The trumpet and the tearing are private helpers, and the
 * rest comes from foley and the synth kit.
 */
#include "sounds/belongings.hpp"

#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

/// A toy trumpet.
Clip toot(double seconds, const Curve& hertz) {
    // The closing glide takes 0.6 s to reach 0.025, so the short toots end before it has got far
    // and only the long last note feels all of it.
    const Timbre reed{{0.7, 1, 0.8, 0.55, 0.35, 0.2, 0.1}, 6, glide(0, 0.025, 0.6)};
    const Clip buzz = tone(plateau(0.015, seconds * 0.7, seconds * 0.3), hertz, reed);
    // Keep `seconds` above 0.05, or the points of this curve fall out of order; the shortest toot
    // is 0.07.
    return swept(buzz, {{0, 700}, {0.05, 1500}, {seconds, 900}}, 1.6).normalize();
}

/// Fibres part one after another.
Clip tear(const Curve& level, const Curve& hertz) {
    // Levelled before mixing, so that the 0.35 of air below is measured against a known peak.
    const Clip fibres = swept(impulses({level, 420, 1}), hertz, 1.6).normalize();
    return layered({{0, 1, fibres}, {0, 0.35, air(level, hertz)}}).normalize();
}

}  // namespace

Clip pageFlip() {
    const Layers layers = {
        {0, 0.5, crinkle(swell(0.004, 0.05), 2800)},
        {0.01, 0.6, swish(0.13, 900, 2600)},
        {0.115, 0.6, strike({Material::Skin, 340, 0.04}, 0.5)},
        {0.115, 0.4, crinkle(swell(0.002, 0.04), 1800)},
    };
    return record(layers, {.level = level::soft - 1, .seconds = 0.195});
}

Clip openEnvelope() {
    // The tear lasts 0.05 + 0.13 + 0.04 = 0.22 s, the length of its glide, and so ends at 0.24,
    // just before the card starts to slide.
    const Layers layers = {
        {0, 0.6, click(1350)},
        {0.02, 1, tear(plateau(0.05, 0.13, 0.04), glide(1400, 3400, 0.22))},
        {0.25, 0.35, swish(0.19, 1500, 3200)},
        {0.39, 0.3, strike({Material::Skin, 420, 0.04})},
    };
    return record(layers, {.level = level::soft + 1, .seconds = 0.48});
}

Clip uninviteGet() {
    // The table of notes starts at c5; halving g5 gives the octave below, about 392 Hz.
    constexpr double g4 = note::g5 / 2;
    // The last toot holds its pitch for 0.35 s and then sags, so the wilt begins at 0.68 + 0.35 =
    // 1.03 s. The chime and thud must start with that toot to land on its attack.
    const Layers layers = {
        {0, 0.4, crinkle(swell(0.004, 0.1), 2300)},
        {0, 0.7, toot(0.15, g4)},
        {0.19, 0.6, toot(0.07, g4)},
        {0.29, 0.75, toot(0.16, note::c5)},
        {0.48, 0.8, toot(0.16, note::e5)},
        {0.68, 0.9, toot(0.9, {{0, note::g5}, {0.35, note::g5}, {0.6, 735}, {0.9, 560}})},
        {0.68, 0.3, chime(note::g6, 1.1)},
        {0.68, 0.4, thud(130)},
    };
    return record(layers, {.room = room::parlour, .seconds = 2});
}

/// Soft silk folded over twice and patted flat: a low, dry rustle and two muffled pats, nothing crisp.
Clip bowTieFold() {
    const Body silk{Material::Skin, 190, 0.06};
    const Layers layers = {
        {0, 0.7, rustle({{0, 0}, {0.08, 1}, {0.14, 0.4}, {0.22, 0.9}, {0.34, 0}}, 750)},
        {0.12, 0.8, strike(silk, 0.1)},
        {0.3, 1, strike(silk.pitched(0.85), 0.1)},
    };
    return record(layers, {.level = level::soft - 1});
}

Clip paperTear() {
    // The flutter quickens from 38 to 70 beats a second and chops the tear into perforations,
    // while the roll's rattle slows from 24 to 9.
    const Layers layers = {
        {0, 1, fluttered(tear(plateau(0.02, 0.15, 0.04), glide(1100, 2300, 0.2)), glide(38, 70, 0.2), 0.85)},
        {0.19, 0.3, pop(520, 0.03)},
        {0.2, 0.35, rattle({Material::Box, 430, 0.05}, {swell(0, 0.5), glide(24, 9, 0.4)})},
    };
    return record(layers, {.level = level::clear - 2});
}

Clip prizePickUp() {
    const Layers layers = {
        {0, 0.6, rattle({Material::Block, 760, 0.035}, {swell(0, 0.22), 55, 0.8}, 0.35)},
        {0.02, 0.45, crinkle(swell(0.04, 0.2), 4200)},
        {0.13, 0.35, tine(note::g5)},
        {0.21, 0.35, tine(note::c6)},
        {0.29, 0.45, tine(note::e6, 1.1)},
    };
    return record(layers, {.level = level::clear - 1, .room = room::parlour});
}

Clip prizeUnwrap() {
    // The peaks at 0.04, 0.16 and 0.35 are the tugs. Crinkle and rustle share the curve so that
    // they pull together, and the tear, begun at 0.3 with a rise of 0.07, peaks just after the
    // third.
    const Curve tugs{{0, 0.5}, {0.04, 0.8}, {0.09, 0.35}, {0.16, 1}, {0.27, 0.3}, {0.35, 0.9}, {0.48, 0.25}, {0.62, 0}};
    const Layers layers = {
        {0, 1, crinkle(tugs, 3600, 420)},
        {0, 0.4, rustle(tugs, 1200)},
        {0.3, 0.5, tear(swell(0.07, 0.06), glide(2000, 3800, 0.12))},
    };
    return record(layers, {.level = level::clear - 2});
}

Clip giftOpen() {
    const Layers layers = {
        {0, 0.9, knock(215, 0.1)},
        {0, 0.35, rubber(swell(0.06, 0.06), glide(300, 800, 0.12), glide(1300, 2800, 0.12))},
        {0.03, 0.55, pop(280, 0.09)},
        {0.07, 0.4, fluttered(swish(0.4, 1600, 600), 13, 0.7)},
        {0.1, 0.1, sparkle(swell(0.01, 0.45), 14)},
        {0.46, 0.3, bounce({Material::Box, 180, 0.08}, 0.13, 0.5)},
    };
    return record(layers);
}

Clip giftButtonPress() {
    // The spring's creak is over by about 0.054 s, just as the button bottoms out at 0.045. That
    // knock is lower than the one in `giftButtonRelease`, 330 against 520, which tells down from
    // up.
    const Layers layers = {
        {0, 0.45, click(1100)},
        {0.004, 0.25, creak({Material::Bar, 900, 0.05}, swell(0.02, 0.03), glide(200, 120, 0.05))},
        {0.045, 1, strike({Material::Block, 330, 0.09}, 0.7)},
    };
    return record(layers, {.level = level::soft + 1});
}

Clip giftButtonRelease() {
    const Layers layers = {
        {0, 1, strike({Material::Block, 520, 0.06}, 0.75)},
        {0.01, 0.2, boing(420, 0.25)},
        {0.015, 0.35, rattle({Material::China, 2700, 0.06}, {swell(0, 0.27), 48, 0.5}, 0.15)},
    };
    return record(layers, {.level = level::soft + 1, .seconds = 0.4});
}

}  // namespace art::sfx
