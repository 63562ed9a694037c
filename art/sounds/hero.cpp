#include "sounds/hero.hpp"

#include "kit/synth/voice.hpp"
#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

constexpr double stride = entry(17);

/// The tag on his collar.
Clip tagJingle(double seconds) {
    return rattle({Material::China, 3100, 0.13}, {swell(0, seconds), 28, 0.6}, 0.06);
}

/// A pad, and its claws a moment later.
Clip paw(Dice& dice) {
    const Clip pad = strike({Material::Box, dice.around(240, 0.1), 0.07}, 0.3);
    return layered(
        {{0, 1, pad}, {0.007, 0.22, click(dice.around(1900, 0.15))}, {0.016, 0.1, click(dice.around(2400, 0.15))}});
}

}  // namespace

Clip footsteps() {
    constexpr int strides = 3;
    // He trots: a fore paw and the hind paw across from it come down together, twice a stride, and are heard every
    // eighth drawing of the walk, within a drawing of where they land. The hind one sounds a moment late, so the pair
    // is heard as two paws.
    constexpr int pairsAStride = 2;
    constexpr double hindLag = 0.014;
    constexpr double weights[] = {1, 0.85};  // The near fore's pair, then the far fore's.
    constexpr double hindWeight = 0.42;
    Dice dice(1);
    Clip paws;
    for (int pair = 0; pair < strides * pairsAStride; ++pair) {
        const double landing = pair * stride / pairsAStride;
        const double weight = dice.around(weights[pair % pairsAStride], 0.1);
        paws.mix(paw(dice), landing, weight);
        paws.mix(paw(dice), landing + hindLag, weight * dice.around(hindWeight, 0.1));
    }
    const Layers layers = {
        {0, 1, paws},
        {0.04, 0.035, tagJingle(0.1)},
        {stride * 1.5 + 0.04, 0.03, tagJingle(0.13)},
    };
    return recordLoop(layers, {.level = level::faint - 1, .seconds = strides * stride});
}

Clip interact() {
    const Layers layers = {
        {0, 0.22, tagJingle(0.2)},      {0, 0.3, rustle(swell(0.06, 0.2), 1100)}, {0.2, 0.55, sniff(1900, 0.07)},
        {0.31, 0.7, sniff(2150, 0.08)}, {entry(15), 0.8, pop(330, 0.08)},         {entry(15), 0.5, knock(310, 0.08)},
    };
    return record(layers, {.level = level::soft - 1, .seconds = 0.72});
}

Clip hop() {
    const Layers layers = {
        {0, 0.8, thud(165, 0.12)},
        {0.008, 0.6, tone(swell(0.012, 0.13), {{0, 270}, {0.05, 390}, {0.14, 620}}, {{1, 0.25, 0.08}})},
        {0, 0.16, crinkle(swell(0.004, 0.09), 2200)},
    };
    return record(layers, {.level = level::soft});
}

Clip bootEntering() {
    const Layers layers = {
        {0, 0.45, swish(0.16, 1400, 600)},
        {0.05, 0.5, rubber(swell(0.07, 0.08), glide(330, 170, 0.15), glide(1300, 700, 0.15))},
        {0.12, 0.8, air(swell(0.02, 0.2), glide(520, 200, 0.15), 9)},
        {0.17, 1, thud(120)},
        {0.2, 0.12, tagJingle(0.25)},
        {0.33, 0.35, cry({.smallness = 1.4}, "um", swell(0.03, 0.14), glide(380, 290, 0.16))},
    };
    return record(layers);
}

/// A small rubber boot dropped on boards: a hard, hollow heel-tap that bounces twice, its tin tag jingling.
Clip bootDrop() {
    const Body sole{Material::Skin, 240, 0.05};
    const Layers layers = {
        {0, 1, strike(sole, 0.9)},
        {0, 0.8, knock(340, 0.08)},
        {0.09, 0.55, strike(sole.pitched(1.1), 0.7)},
        {0.16, 0.3, strike(sole.pitched(1.2), 0.6)},
        {0.01, 0.6, tagJingle(0.25)},
    };
    return record(layers, {.seconds = 0.36});
}

Clip parachuteOpen() {
    const Curve descent{{0, 0}, {0.4, 1}, {1.6, 0.6}, {2.6, 0.85}, {3.6, 0.5}, {4.5, 0}};
    const Body cords{Material::Box, 420, 0.04};
    const Layers layers = {
        {0, 0.6, fluttered(rustle(plateau(0.03, 0.11, 0.08), 1700), 34, 0.8)},
        {0.16, 1, thud(88, 0.35)},
        {0.15, 0.8, air(swell(0.01, 0.4), glide(900, 240, 0.25), 1.2)},
        {0.2, 0.2, boing(150, 0.5)},
        {0.3, 0.4, fluttered(air(descent, {{0, 700}, {2, 480}, {3, 620}, {4.5, 380}}), glide(15, 9, 4.5), 0.75)},
        {1.2, 0.2, creak(cords, swell(0.2, 0.25), glide(45, 80, 0.45))},
        {2.4, 0.18, creak(cords, swell(0.2, 0.3), glide(75, 40, 0.5))},
        {3.6, 0.14, creak(cords, swell(0.2, 0.2), glide(50, 70, 0.4))},
    };
    return record(layers, {.room = room::cavern, .seconds = 4.85});
}

}  // namespace art::sfx
