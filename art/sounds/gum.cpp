#include "sounds/gum.hpp"

#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

/// Small wet bubbles.
Clip squelch(const Curve& level, double hertz) {
    return series({level, 45, 0.9}, [&](double, Dice& dice) { return pop(dice.around(hertz, 0.5), 0.025); });
}

}  // namespace

Clip gumStretch() {
    const Curve pull{{0, 0.55}, {0.3, 0.8}, {0.6, 1}, {0.7, 0}};
    const Layers layers = {
        {0, 1, rubber(pull, {{0, 62}, {0.3, 135}, {0.7, 310}}, glide(520, 1500, 0.7))},
        {0, 0.3, tone(pull, {{0, 165}, {0.3, 250}, {0.7, 470}}, {{1, 0.4, 0.15}, 19, 0.03})},
        {0, 0.16, squelch(pull, 1100)},
    };
    return record(layers, {.level = level::clear - 1, .seconds = 0.76});
}

/// Stretched gum let go: it whips back in a quick rubbery rush and smacks wetly into a lump, then wobbles still.
Clip gumContract() {
    const Curve whip{{0, 0.3}, {0.07, 1}, {0.1, 0}};
    const Layers layers = {
        {0, 0.7, rubber(whip, glide(220, 90, 0.1), glide(2200, 700, 0.1))},
        {0, 0.4, swish(0.1, 2600, 900)},
        {0.1, 1, strike({Material::Skin, 150, 0.05}, 0.5)},
        {0.1, 0.6, squelch(swell(0.005, 0.12), 600)},
        {0.16, 0.35, rubber(swell(0.04, 0.25), {{0, 40}, {0.1, 22}, {0.3, 30}}, glide(600, 420, 0.3))},
    };
    return record(layers, {.level = level::clear - 1, .seconds = 0.6});
}

Clip gumWiggle() {
    const Curve rocking{{0, 0.3}, {0.06, 1}, {0.14, 0.2}, {0.21, 0.85}, {0.34, 0}};
    const Layers layers = {
        {0, 1,
         rubber(rocking, {{0, 80}, {0.08, 170}, {0.15, 75}, {0.23, 140}, {0.34, 60}},
                {{0, 520}, {0.08, 1000}, {0.15, 480}, {0.23, 850}, {0.34, 420}})},
        {0, 0.4, squelch(rocking, 620)},
        {0.02, 0.3, boing(120, 0.35)},
    };
    return record(layers, {.level = level::soft + 1});
}

/// Sticky gum torn apart: tacky strands peel and pop ever faster, then the last one gives with a wet snap, and the
/// torn ends slap back. Nothing rings: there is no pitch in it.
Clip gumRip() {
    const Curve peeling{{0, 0.3}, {0.15, 1}, {0.17, 0}};
    const Layers layers = {
        {0, 0.8, squelch(peeling, 1500)},
        {0, 0.5, crinkle(peeling, 1100, 140)},
        {0.02, 0.2, rubber(peeling, glide(160, 420, 0.17), glide(900, 1800, 0.17))},
        {0.17, 1, pop(480, 0.03)},
        {0.17, 0.8, strike({Material::Skin, 300, 0.03}, 0.7)},
        {0.22, 0.45, squelch(swell(0.005, 0.12), 700)},
        {0.24, 0.5, strike({Material::Skin, 210, 0.04}, 0.4)},
    };
    return record(layers, {.level = level::clear + 1.5});
}

Clip spores() {
    const Layers layers = {
        {0, 0.7, pop(170, 0.14)},
        {0, 1, air(swell(0.025, 0.45), glide(500, 1700, 0.25), 2)},
        {0.1, 0.2, fluttered(air(swell(0.3, 2.1), glide(4200, 2200, 2.4), 3), 7, 0.4)},
        {0.15, 0.24, sparkle({{0, 0.6}, {0.3, 1}, {1.5, 0.5}, {2.3, 0.05}}, 12)},
    };
    return record(layers, {.room = room::cavern, .seconds = 2.9});
}

}  // namespace art::sfx
