/*
 * Makes and reshapes clips sample by sample. Most sources build a raw signal, shape it and
 * normalise last, so strengths set along the way count only relative to each other. Noise and
 * rhythm roll Dice seeded from curve fingerprints, so equal curves give equal rolls. Signals that
 * keep a running phase or dice rely on sampled() calling them once a sample, in order.
 */
#include "kit/synth/sources.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/audio/filter.hpp"

namespace art::synth {

namespace {

constexpr double radiansPerHertz = 2 * std::numbers::pi / sampleRate;

/// Calls `beat` with the time and strength of every beat. The first is at time 0.
void forEachBeat(const Rhythm& rhythm, const std::function<void(double, double, Dice&)>& beat) {
    // The callback rolls these same dice, so whatever it draws shifts the beats that follow.
    Dice dice(rhythm.level.fingerprint() + rhythm.rate.fingerprint());
    for (double time = 0; time < rhythm.level.end();) {
        const double weakness = rhythm.unevenness * dice.between(0, 0.9);
        // At an unevenness of 0.1 the weakness is at most 0.09 and the factor stays above 0.82; at
        // 1 the factor can fall to 0.01.
        beat(time, rhythm.level.at(time) * (1 - weakness) * (1 - weakness), dice);
        // A rate of 10 at an unevenness of 0.1 gives gaps of 0.09 to 0.11 seconds.
        time += dice.around(1 / rhythm.rate.at(time), rhythm.unevenness);
    }
}

}  // namespace

Clip layered(Layers layers) {
    Clip sum;
    for (const Layer& layer : layers) sum.mix(layer.clip, layer.at, layer.gain);
    return sum;
}

Clip sampled(double seconds, const std::function<double(double)>& signal) {
    Clip clip(seconds);
    std::size_t frame = 0;
    for (float& sample : clip.channel(0)) sample = static_cast<float>(signal(secondsIn(frame++)));
    return clip;
}

Clip shaped(Clip clip, const Curve& level) {
    for (int side = 0; side < clip.channels(); ++side) {
        std::size_t frame = 0;
        for (float& sample : clip.channel(side)) sample *= static_cast<float>(level.at(secondsIn(frame++)));
    }
    return clip;
}

Clip swept(Clip clip, const Curve& hertz, double q) {
    constexpr std::size_t framesPerTuning = 16;
    Biquad band = Biquad::bandPass(hertz.at(0), q);
    std::size_t frame = 0;
    for (float& sample : clip.channel(0)) {
        // The centre is read from the curve once in 16 samples and holds in between.
        if (++frame % framesPerTuning == 0) band.retune(Biquad::bandPass(hertz.at(secondsIn(frame)), q));
        sample = band(sample);
    }
    return clip;
}

Clip fluttered(Clip clip, const Curve& rate, double depth) {
    double phase = 0;
    std::size_t frame = 0;
    for (float& sample : clip.channel(0)) {
        phase += rate.at(secondsIn(frame++)) * radiansPerHertz;
        // Swings between 1 and 1 - depth: a depth of 0.6 dips to 0.4.
        sample *= static_cast<float>(1 - depth * (1 - std::cos(phase)) / 2);
    }
    return clip;
}

Clip air(const Curve& level, const Curve& hertz, double q) {
    Dice dice(level.fingerprint() + hertz.fingerprint());
    const Clip noise = sampled(level.end(), [&](double) { return dice.between(-1, 1); });
    // One band-pass alone leaves skirts wide enough to be heard as hiss.
    return shaped(swept(swept(noise, hertz, q), hertz, 0.8), level).normalize();
}

Clip tone(const Curve& level, const Curve& hertz, const Timbre& timbre) {
    double phase = 0;
    const auto signal = [&](double time) {
        const double vibrato =
            timbre.vibratoDepth.at(time) * std::sin(2 * std::numbers::pi * timbre.vibratoRate * time);
        // Adding up small steps keeps the pitch true while it glides; the sine of hertz times time
        // would drift off the curve as soon as hertz changed.
        phase += hertz.at(time) * (1 + vibrato) * radiansPerHertz;
        double sum = 0;
        double harmonic = 0;
        for (const double strength : timbre.harmonics) sum += strength * std::sin(++harmonic * phase);
        return sum * level.at(time);
    };
    return sampled(level.end(), signal).normalize();
}

Clip impulses(const Rhythm& rhythm) {
    // Two frames to spare, since a beat just before the end also writes to `frame + 1`.
    Clip clicks(rhythm.level.end() + secondsIn(2));
    forEachBeat(rhythm, [&](double time, double strength, Dice&) {
        // Shared between two samples, or fast rhythms would pick up a false pitch from the rounding.
        const double position = time * sampleRate;
        // A beat at position 100.25 gives 0.75 of its strength to frame 100 and 0.25 to frame 101.
        const auto frame = static_cast<std::size_t>(position);
        const double late = position - double(frame);
        clicks.channel(0)[frame] += static_cast<float>(strength * (1 - late));
        clicks.channel(0)[frame + 1] += static_cast<float>(strength * late);
    });
    return clicks.normalize();
}

Clip series(const Rhythm& rhythm, const std::function<Clip(double, Dice&)>& event) {
    Clip sum;
    forEachBeat(rhythm, [&](double time, double strength, Dice& dice) { sum.mix(event(time, dice), time, strength); });
    return sum.normalize();
}

}  // namespace art::synth
