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

Clip gumContract() {
    const Curve slack = plateau(0.005, 0.46, 0.1);
    const Layers layers = {
        {0, 0.8, rubber(slack, glide(340, 70, 0.55), glide(1600, 430, 0.55))},
        {0, 0.5, tone(slack, glide(560, 140, 0.55), {{1, 0.35, 0.1}, 24, 0.09})},
        {0, 0.2, squelch(slack, 750)},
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

Clip gumRip() {
    const Layers layers = {
        {0, 0.6, rubber(plateau(0.01, 0.12, 0.04), glide(300, 560, 0.16), glide(1400, 2300, 0.16))},
        {0.03, 0.5, pop(900, 0.03)},
        {0.085, 0.6, pop(1200, 0.03)},
        {0.12, 0.55, pop(720, 0.035)},
        {0.16, 1, pop(260, 0.11)},
        {0.16, 0.6, click(1500)},
        {0.18, 0.5, boing(185, 0.5)},
        {0.2, 0.2, squelch(swell(0.01, 0.25), 900)},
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
