/*
 * Gives the squirrels their voices by running vowel strings through a throat, with one curve for
 * loudness and one for pitch, and sets them among thuds, rustles and whistles. The chief's moods
 * are separate Throat constants, so one character can pant, seethe and scream within a single
 * sound. chatter and gasper return raw clips that other sounds here use as layers; the rest are
 * finished by record. Where a sound follows the picture, its starts come from entry.
 */
#include "sounds/squirrels.hpp"

#include "kit/synth/voice.hpp"
#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

// His everyday voice, with no growl set. The moods below stay close to its smallness, so that they
// still sound like him.
constexpr Throat chief{.smallness = 1.65, .breath = 0.08};
constexpr Throat chiefSeething{.smallness = 1.55, .breath = 0.15, .growl = 0.85, .growlRate = 38};
constexpr Throat chiefScreaming{.smallness = 1.7, .breath = 0.12, .growl = 0.35, .growlRate = 55};
// Nearly all breath, for gasps that should carry hardly any note.
constexpr Throat chiefPanting{.smallness = 1.7, .breath = 0.93};

/// One squirrel draws a sharp breath, all air and no voice, and lets it out in a small wondering "oo".
Clip gasper(Dice& dice) {
    // The dice are drawn in a fixed order, so adding, removing or moving a draw changes all that
    // come after it, here and in the gaspers that follow.
    const double size = dice.between(1.4, 2.1);
    // Pitch follows size, before the spread: 1.4 gives 420 Hz and 2.1 gives 630 Hz.
    const double pitch = dice.around(300 * size, 0.15);
    const double wonder = dice.between(0.6, 0.95);
    const double drawn = dice.between(0.08, 0.16);
    const Curve ooh{{0, pitch}, {0.22, pitch * 1.15}, {1.1, pitch * 0.72}};
    // The breath takes exactly drawn seconds, four fifths rising and one fifth falling. It is over
    // by 0.16 s at the latest, well before the voice enters at 0.42 s or later.
    const Layers layers = {
        {0, 1, air(swell(drawn * 0.8, drawn * 0.2), glide(dice.around(1800 * size, 0.25), 3000 * size, drawn), 2.5)},
        {dice.between(0.42, 0.6), 0.1, cry({size, 0.45}, "oou", plateau(0.15, 0.1, wonder), ooh)},
    };
    return layered(layers).panned(dice.between(-0.8, 0.8));
}

}  // namespace

Clip chatter(double seconds, double hertz) {
    // Syllables come about 1 / 13 = 0.077 s apart and each is over in 0.075 s, so they stay
    // separate. The last quarter of the time fades out. seconds must be above zero, as the pitch
    // below is divided by it.
    return series({plateau(0, seconds * 0.75, seconds * 0.25), 13, 0.25}, [&](double time, Dice& dice) {
        // The scolding sinks by a fifth of its pitch: chatter(0.66, 820) starts near 820 Hz and is
        // near 738 Hz halfway.
        const double pitch = dice.around(hertz * (1 - 0.2 * time / seconds), 0.1);
        return layered({
            {0, 0.3, air(swell(0.002, 0.02), 4200, 2)},
            {0.01, 1, cry(chief, "iea", swell(0.01, 0.055), {{0, pitch}, {0.02, pitch * 1.25}, {0.06, pitch * 0.8}})},
        });
    });
}

Clip extendUninvite() {
    const Layers layers = {
        {0, 0.35, rustle(swell(0.05, 0.2))},
        {0.14, 0.6, swish(0.26, 700, 2600)},
        {entry(12), 0.7, crinkle(swell(0.004, 0.1), 2400)},
        {entry(12), 0.4, knock(520, 0.05)},
        {0.58, 0.55, cry(chiefSeething, "em", swell(0.02, 0.12), glide(400, 360, 0.14))},
        {0.76, 0.7, cry(chief, "eemm", plateau(0.03, 0.14, 0.2), {{0, 470}, {0.1, 620}, {0.37, 440}})},
    };
    return record(layers, {.room = room::parlour, .seconds = 1.4});
}

Clip vizeruvoridTake() {
    const Layers layers = {
        {0, 0.5, cry(chiefPanting, "ae", swell(0.08, 0.04), 500)},
        {0.05, 0.45, boing(240, 0.6)},
        {0.11, 1,
         cry(chiefScreaming, "eiiii", plateau(0.04, 0.34, 0.16), {{0, 640}, {0.13, 1250}, {0.4, 1330}, {0.54, 900}})},
        {0.8, 0.75, chatter(0.66, 820)},
    };
    return record(layers, {.level = level::dramatic - 1.5, .room = room::outdoors, .seconds = 1.9});
}

Clip tantrum() {
    // The turning points of the fit, taken from the picture: he starts to seethe, he explodes, and
    // he first stamps.
    constexpr double boil = entry(47), burst = entry(70), stamp = entry(104);
    // The seething rises until 0.04 s before burst and takes 0.06 s to fall, so it overlaps the
    // scream by 0.02 s and leaves no hole between them. Its length is worked out from boil and
    // burst, so it follows if either moves.
    const Layers layers = {
        {0, 0.15, sniff(2600, 0.08)},
        {0.14, 0.17, sniff(2900, 0.08)},
        {0.42, 0.22,
         fluttered(cry(chief, "mum", plateau(0.08, 0.25, 0.3), {{0, 640}, {0.15, 720}, {0.63, 500}}), 9, 0.6)},
        {entry(41), 0.3, cry(chiefPanting, "oae", swell(0.16, 0.04), 400)},
        {boil, 0.6, cry(chiefSeething, "mmuei", swell(burst - boil - 0.04, 0.06), glide(270, 560, burst - boil))},
        {entry(55), 0.16, whistle(swell(0.45, 0.08), glide(1500, 2500, 0.5))},
        {burst, 1,
         cry(chiefScreaming, "iaaaao", plateau(0.04, 0.72, 0.3), {{0, 620}, {0.3, 1020}, {0.75, 1100}, {1.06, 620}})},
        {stamp, 0.9, thud(125)},
        {stamp, 0.6, chatter(0.42, 900)},
        {entry(110), 0.75, thud(140)},
        {entry(114), 0.9, thud(118)},
        {entry(118), 0.85,
         cry(chiefScreaming, "maaoou", plateau(0.06, 0.4, 0.55), {{0, 760}, {0.15, 1040}, {0.5, 900}, {1, 430}})},
    };
    return record(layers, {.level = level::dramatic, .room = {.seconds = 2, .wet = 0.4, .size = 2.4}, .seconds = 5.6});
}

Clip tumble() {
    const Clip yelp = cry(chief, "oaoao", plateau(0.015, 0.35, 0.35), {{0, 700}, {0.08, 950}, {0.7, 520}});
    // The yelp flutters at 11 a second and the bumps come at the same rate, which ties the voice
    // to the fall.
    const Layers layers = {
        {0, 1, thud(135)},
        {0.02, 0.7, fluttered(yelp, 11, 0.8)},
        {0.1, 0.6, rattle({Material::Skin, 190, 0.12}, {swell(0, 0.7), 11, 0.2}, 0.2)},
        {0, 0.2, crinkle(swell(0.02, 0.7), 1800, 90)},
    };
    return record(layers, {.level = level::dramatic - 2, .room = room::cavern, .seconds = 1.1});
}

/// A roomful of squirrels gasping at once: dozens of small, quick breaths drawn in through the teeth, each its own
/// size and place, spread over a fifth of a second, and then a murmur of wonder let out.
Clip crowdGasp() {
    // 150 gasps a second over at most 0.25 s makes up to about 37 squirrels.
    const Rhythm ripple{plateau(0, 0.2, 0.05), 150, 1};
    // The longest gasp ends near 0.25 + 0.6 + 1.2 = 2.05 s, just inside the cut at 2.15 s.
    const Layers layers = {
        {0, 1, series(ripple, [](double, Dice& dice) { return gasper(dice); })},
        {1.3, 0.18, bounce({Material::Block, 1050, 0.05}, 0.17).panned(0.5)},
    };
    return record(layers, {.level = level::dramatic - 1, .room = room::hall, .seconds = 2.15});
}

}  // namespace art::sfx
