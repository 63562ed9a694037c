/*
 * Makes short noises from a few numbers or curves, for other sounds to layer. Struck things hand a
 * material, a pitch and a ring to `strike`; drawn-out ones shape tone, air or impulses with a
 * level curve; scattered ones let `series` call a small function for each grain. Where a noise
 * builds its own dice, it seeds them from a curve it was given, so no random state is shared
 * between calls.
 */
#include "sounds/foley.hpp"

#include <array>

#include "kit/audio/filter.hpp"

namespace art::sfx {

using namespace synth;

namespace {

// Gains inside a blend set only the balance between its layers, since the sum is normalized
// afterwards.
Clip blend(Layers layers) {
    return layered(layers).normalize();
}

}  // namespace

// `thud(130)` strikes skin at 130 Hz, drops a tone from 221 to 104 Hz in 0.066 s, and adds a box
// at 338 Hz.
Clip thud(double hertz, double ring) {
    // The box is for small speakers, which would get nothing of the weight below it.
    return blend({
        {0, 0.8, strike({Material::Skin, hertz, ring}, 0.4)},
        {0, 0.5, tone(swell(0.003, ring * 0.5), glide(hertz * 1.7, hertz * 0.8, ring * 0.3), {{1, 0.3}})},
        {0, 0.7, strike({Material::Box, hertz * 2.6, ring * 0.7}, 0.45)},
    });
}

Clip knock(double hertz, double ring) {
    return strike({Material::Box, hertz, ring}, 0.65);
}

Clip click(double hertz) {
    return strike({Material::Block, hertz, 0.035}, 0.8);
}

Clip clank(double hertz, double ring) {
    return strike({Material::Tin, hertz, ring}, 0.7);
}

Clip chime(double hertz, double ring) {
    return strike({Material::Bell, hertz, ring}, 0.65);
}

Clip tine(double hertz, double ring) {
    return strike({Material::Bar, hertz, ring}, 0.5);
}

Clip pop(double hertz, double seconds) {
    // The note climbs an octave: `pop(280, 0.09)` runs from 280 to 560 Hz. The puff of air marks
    // only the opening.
    return blend({
        {0, 1, tone(swell(0.002, seconds), glide(hertz, hertz * 2, seconds), {{1, 0.15}})},
        {0, 0.25, air(swell(0.001, 0.012), hertz * 3)},
    });
}

Clip boing(double hertz, double seconds) {
    const Timbre wire{{1, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.15}, 15, glide(0.13, 0.03, seconds)};
    const Clip twang = tone(swell(0.004, seconds), glide(hertz * 0.85, hertz * 1.2, seconds), wire);
    return swept(twang, {{0, hertz * 1.5}, {seconds * 0.3, hertz * 5}, {seconds, hertz * 3}}, 2).normalize();
}

Clip swish(double seconds, double fromHertz, double toHertz) {
    // Loudness peaks at 0.4 of the length but the pitch arrives at 0.7, so it is still moving as
    // the sound fades.
    return air(swell(seconds * 0.4, seconds * 0.6), glide(fromHertz, toHertz, seconds * 0.7), 2.5);
}

Clip crinkle(const Curve& level, double hertz, double creasesPerSecond) {
    const Clip creases = series({level, creasesPerSecond, 1}, [&](double, Dice& dice) {
        const double size = dice.between(0.1, 1);
        // Squaring the size spreads the loudness: a crease of size 0.1 gets a gain of 0.01 and
        // lasts about 3 ms, one of size 1 gets full gain and about 10 ms.
        return air(swell(0.0003, 0.002 + 0.008 * size), dice.around(hertz, 0.6), 2).gain(size * size);
    });
    return blend({{0, 1, creases}, {0, 0.2, air(level, hertz, 0.7)}});
}

Clip rustle(const Curve& level, double hertz) {
    // The folds draw from these dice before the wandering pitch does; swapping the two changes the
    // sound.
    Dice dice(level.fingerprint());
    const Curve folds = Curve::wandering(level.end(), 0.018, 0.25, 1, dice);
    return shaped(air(level, Curve::wandering(level.end(), 0.04, hertz * 0.7, hertz * 1.3, dice), 1), folds)
        .normalize();
}

Clip squeak(const Curve& level, const Curve& hertz) {
    Dice dice(hertz.fingerprint());
    const Timbre dry{{1, 0.45, 0.3, 0.1}, 43, Curve::wandering(level.end(), 0.02, 0, 0.025, dice)};
    return shaped(tone(level, hertz, dry), Curve::wandering(level.end(), 0.012, 0.45, 1, dice)).normalize();
}

Clip rubber(const Curve& level, const Curve& rate, const Curve& hertz) {
    // The extra 0.03 s leaves room for the last slip to die away after the level has ended.
    const Clip slips = filtered(impulses({level, rate, 0.06}).resize(level.end() + 0.03), {Biquad::lowPass(2500)});
    return swept(slips, hertz, 7).normalize();
}

Clip whistle(const Curve& level, const Curve& hertz) {
    return blend({{0, 1, tone(level, hertz, {{1, 0.06, 0.1}, 6.5, 0.008})}, {0, 0.3, air(level, hertz, 6)}});
}

Clip motor(const Curve& level, const Curve& hertz) {
    // One curve sets both the hum's pitch and the creak's rate, so they speed up together.
    return blend({
        {0, 1, tone(level, hertz, {{0.6, 1, 0.5, 0.6, 0.2, 0.3, 0.05, 0.15}, 7, 0.008})},
        {0, 0.6, creak({Material::Tin, 480, 0.03}, level, hertz)},
    });
}

Clip ratchet(const Curve& level, const Curve& rate, double hertz) {
    bool tock = true;
    return series({level, rate, 0.06}, [&](double, Dice& dice) {
        // Flipped before use, so the first tooth is a tick at `hertz` and the next a tock at 0.8
        // of it: 1500, 1200, 1500. This counts on one call per tooth, in order.
        tock = !tock;
        const double pitch = dice.around(tock ? hertz * 0.8 : hertz, 0.02);
        return click(pitch).mix(clank(pitch * 0.7, 0.07), 0.002, 0.4);
    });
}

Clip sparkle(const Curve& level, double notesPerSecond) {
    constexpr std::array scale{note::c6, note::d6, note::e6, note::g6, note::a6, note::c7};
    return series({level, notesPerSecond, 0.5}, [&](double, Dice& dice) {
        // The draw stops at 5.99 and is cut down to 0 to 5, so the index stays inside the six
        // notes. Doubling lifts them an octave.
        return tine(2 * scale.at(static_cast<std::size_t>(dice.between(0, scale.size() - 0.01))), 0.5);
    });
}

Clip sniff(double hertz, double seconds) {
    // The breath swells for 0.7 of its length and then stops short; both bands share this curve,
    // so they are heard as one nose.
    const Curve level = swell(seconds * 0.7, seconds * 0.3);
    return blend({
        {0, 1, air(level, glide(hertz * 0.8, hertz * 1.2, seconds), 4)},
        {0, 0.5, air(level, glide(hertz * 1.9, hertz * 2.3, seconds), 5)},
    });
}

}  // namespace art::sfx
