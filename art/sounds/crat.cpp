#include "sounds/crat.hpp"

#include "kit/synth/voice.hpp"
#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

constexpr Throat crat{.smallness = 0.8, .breath = 0.08, .growl = 0.5, .growlRate = 23};
constexpr Throat cratStraining{.smallness = 0.78, .breath = 0.25, .growl = 0.75, .growlRate = 31};

}  // namespace

Clip cratInvestigate() {
    const Layers layers = {
        {0, 0.4, rustle(swell(0.06, 0.18), 600)},
        {0.17, 0.7, sniff(820, 0.12)},
        {0.34, 0.85, sniff(900, 0.14)},
        {0.53, 0.3, rustle(swell(0.1, 0.15), 520)},
        {0.76, 0.7, sniff(950, 0.08)},
        {0.87, 0.8, sniff(1020, 0.08)},
        {0.98, 1, sniff(1120, 0.15)},
        {1.17, 0.55, cry(cratStraining, "um", swell(0.03, 0.2), glide(105, 78, 0.22))},
    };
    return record(layers, {.room = room::outdoors, .seconds = 1.45});
}

Clip cratShakeHead() {
    const Layers layers = {
        {0, 1, cry(crat, "oam", plateau(0.015, 0.13, 0.07), glide(128, 136, 0.2))},
        {0.3, 0.95, cry(crat, "aomm", plateau(0.015, 0.16, 0.16), glide(108, 82, 0.33))},
        {0, 0.22, fluttered(rustle(plateau(0.05, 0.4, 0.2), 700), 5.5, 0.95)},
    };
    return record(layers, {.level = level::clear + 1, .room = room::outdoors, .seconds = 0.72});
}

Clip cratHmm() {
    const Curve verdict{{0, 100}, {0.35, 88}, {0.6, 96}, {0.9, 152}, {1.2, 128}};
    const Layers layers = {
        {0, 0.25, air(swell(0.03, 0.14), 900, 2)},
        {0.04, 1, cry(crat, "mmmumom", {{0, 0}, {0.08, 0.8}, {0.5, 0.6}, {0.85, 1}, {1.05, 0.8}, {1.22, 0}}, verdict)},
    };
    return record(layers, {.level = level::clear + 1, .room = room::outdoors, .seconds = 1.42});
}

Clip cratGetUp() {
    const Layers layers = {
        {0, 0.4, rustle(swell(0.2, 0.5), 650)},
        {0.03, 0.6, cry(cratStraining, "mmue", plateau(0.3, 0.2, 0.1), glide(84, 142, 0.6))},
        {0.2, 0.25, creak({Material::Box, 260, 0.06}, swell(0.25, 0.2), glide(18, 48, 0.4))},
        {entry(21), 0.9, thud(76, 0.3)},
        {entry(25), 0.8, thud(85, 0.3)},
        {0.9, 0.35, cry({0.8, 0.8}, "aou", swell(0.07, 0.42), glide(110, 75, 0.5))},
    };
    return record(layers, {.room = room::outdoors, .seconds = 1.45});
}

/// A giant's padded paw pressing down on grit and the next one after it: a deep pad-thump that swells rather than
/// cracks, the gravel crunching on under it and the swish of fur.
Clip cratWalk() {
    const Layers layers = {
        {0, 0.45, rustle(swell(0.06, 0.3), 450)},
        {0.02, 1, shaped(thud(62, 0.25), {{0, 0}, {0.02, 1}, {0.3, 0.5}})},
        {0.04, 0.5, crinkle(swell(0.04, 0.3), 900, 70)},
        {entry(5) + 0.02, 0.5, shaped(thud(70, 0.15), {{0, 0}, {0.02, 1}, {0.2, 0.5}})},
    };
    return record(layers, {.level = level::clear - 2, .seconds = 0.42});
}

/// A heavy, furry body settling onto its haunches: fur gathering, a slow, cushioned sink with no hard knock, and the
/// breath pushed out of it.
Clip cratSitDown() {
    const Layers layers = {
        {0, 0.5, rustle({{0, 0.2}, {0.08, 1}, {0.25, 0}}, 420)},
        {0.03, 1, shaped(thud(55, 0.3), {{0, 0}, {0.05, 1}, {0.3, 0.6}})},
        {0.05, 0.4, air(swell(0.05, 0.17), glide(500, 220, 0.2), 0.8)},
    };
    return record(layers, {.level = level::clear + 1, .seconds = 0.255});
}

}  // namespace art::sfx
