/*
 * Gives a clip the sound of an old disc. In worn, the loudness is set, the pitch bent, the peaks
 * squashed and the noise laid on top, in that order; throughTheHorn shapes the tone and stands
 * apart. The pitch bend and the hiss share one turning speed, so they swing together.
 */
#include "kit/score/gramophone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "kit/audio/filter.hpp"
#include "kit/audio/mastering.hpp"

namespace art {

namespace {

constexpr double turnsPerSecond = 78 / 60.0;
constexpr double wowDepth = 0.0018;  ///< Of the pitch: about three cents.
constexpr double grooveLoudness = -16;
constexpr double hissLevel = 0.0045;
constexpr double crackleLevel = 0.11;
constexpr double cracklesPerSecond = 14;

/// The disc's phase at each frame. It turns a whole number of times, so that a loop ends as it began.
double radiansPerFrame(const Clip& clip) {
    // A 4 second clip would make 5.2 turns and is given 5; a very short one still gets one.
    const double turns = std::max(1.0, std::round(clip.seconds() * turnsPerSecond));
    return 2 * std::numbers::pi * turns / static_cast<double>(clip.frames());
}

Clip wavering(const Clip& clip) {
    Clip result = clip;
    const auto from = clip.channel(0);
    const double step = radiansPerFrame(clip);
    for (std::size_t frame = 0; frame < from.size(); ++frame) {
        // The sine's slope never exceeds wowDepth, so the reading speed strays by no more than
        // that share. Adding a whole clip length keeps the position positive for the cast, and the
        // remainder below takes it off again.
        const double position =
            static_cast<double>(frame + from.size()) + wowDepth / step * std::sin(step * static_cast<double>(frame));
        const auto before = static_cast<std::size_t>(position);
        result.channel(0)[frame] = std::lerp(from[before % from.size()], from[(before + 1) % from.size()],
                                             static_cast<float>(position - std::floor(position)));
    }
    return result;
}

/// Hiss that comes and goes with each turn, many faint ticks and a few louder ones.
Clip surfaceNoise(const Clip& music) {
    // Seeded by length, so clips of equal length get the same noise.
    std::minstd_rand random(music.frames());
    const auto chance = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); };
    const double step = radiansPerFrame(music);
    Clip noise(music.seconds());
    double phase = 0;
    for (float& sample : noise.channel(0)) {
        double level = hissLevel * (1 + 0.3 * std::sin(phase += step));
        // Cubing keeps most ticks faint: a draw of 0.5 gives an eighth of crackleLevel.
        if (chance() < cracklesPerSecond / sampleRate) level += crackleLevel * std::pow(chance(), 3);
        sample = static_cast<float>(level * (2 * chance() - 1));
    }
    // The extra 0.1 seconds lets the filters ring on past the end before the fold.
    noise = filtered(noise.resize(music.seconds() + 0.1), {Biquad::highPass(500), Biquad::lowPass(5500)});
    return noise.foldLoop(music.seconds());
}

}  // namespace

Clip throughTheHorn(Clip clip) {
    return filtered(std::move(clip), {Biquad::highPass(105), Biquad::peak(1400, 0.8, 3), Biquad::lowPass(4200, 0.9),
                                      Biquad::lowPass(6000)});
}

Clip worn(Clip clip) {
    constexpr float drive = 1.3F;
    // This comes before the tanh, which bends loud samples more: 0.1 hardly changes, while 1.0
    // comes out near 0.66.
    setLoudness(clip, grooveLoudness);
    clip = wavering(clip);
    for (float& sample : clip.channel(0)) sample = std::tanh(sample * drive) / drive;
    return clip.mix(surfaceNoise(clip));
}

}  // namespace art
