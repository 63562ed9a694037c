/*
 * Makes the sounds of struck, rubbed and shaken things by sending a short force through a set of
 * ringing modes. The material picks the modes, and the body's pitch and ring scale them. Strikes,
 * creaks and scrapes differ in the force they send; rattles and bounces are built out of strikes.
 * Results are brought to a common level at the end of most steps, so loudness in the mix is for
 * the caller to set.
 */
#include "kit/synth/body.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "kit/audio/filter.hpp"

namespace art::synth {

namespace {

/// One way of vibrating. Its pitch and its life are shares of the lowest note's.
struct Mode {
    double pitch;
    double strength;
    double life;
};

// For a body of 200 Hz, the third mode sounds at 514 Hz with 0.6 of the strength, and dies away in
// half the time.
constexpr Mode blockModes[] = {{1, 1, 1}, {1.58, 0.4, 0.7}, {2.57, 0.6, 0.5}, {4.21, 0.35, 0.3}, {6.1, 0.2, 0.2}};
constexpr Mode boxModes[] = {{1, 1, 1},         {1.47, 0.8, 0.8},  {2.09, 0.9, 0.7},
                             {2.83, 0.6, 0.55}, {3.71, 0.6, 0.45}, {4.9, 0.45, 0.35},
                             {6.6, 0.35, 0.3},  {8.7, 0.25, 0.2},  {11.9, 0.15, 0.15}};
constexpr Mode skinModes[] = {{1, 1, 1},        {1.59, 0.7, 0.7}, {2.14, 0.55, 0.5},
                              {2.65, 0.4, 0.4}, {3.16, 0.3, 0.3}, {4.06, 0.25, 0.25}};
constexpr Mode barModes[] = {{1, 1, 1}, {2.756, 0.45, 0.5}, {5.404, 0.22, 0.25}, {8.933, 0.1, 0.12}};
// No bell is quite round, so its notes come in pairs that beat.
constexpr Mode bellModes[] = {{1, 1, 1},          {1.003, 0.45, 0.9}, {2, 0.35, 0.7},   {2.71, 0.4, 0.5},
                              {2.722, 0.25, 0.5}, {4.07, 0.2, 0.3},   {5.43, 0.12, 0.2}};
constexpr Mode tinModes[] = {{1, 0.8, 1},      {1.34, 0.7, 0.8}, {1.73, 1, 0.9},    {2.32, 0.7, 0.7},
                             {2.91, 0.8, 0.6}, {3.63, 0.5, 0.6}, {4.48, 0.55, 0.5}, {5.71, 0.4, 0.4},
                             {7.13, 0.3, 0.3}, {9.04, 0.2, 0.25}};
constexpr Mode chinaModes[] = {{1, 1, 1}, {1.02, 0.5, 0.8}, {2.32, 0.6, 0.6}, {4.25, 0.3, 0.35}};

std::span<const Mode> modesOf(Material material) {
    switch (material) {
        case Material::Block: return blockModes;
        case Material::Box: return boxModes;
        case Material::Skin: return skinModes;
        case Material::Bar: return barModes;
        case Material::Bell: return bellModes;
        case Material::Tin: return tinModes;
        case Material::China: return chinaModes;
    }
    return {};
}

/// How the body answers a force.
Clip resonate(const Body& body, Clip force) {
    constexpr double highestHertz = 14000;
    // Silence is added after the force, to give the modes time to ring out.
    force.resize(force.seconds() + body.ring);
    Clip sound(force.seconds());
    const auto input = force.channel(0);
    const auto output = sound.channel(0);
    for (const Mode& mode : modesOf(body.material)) {
        // Keeps high modes of small bodies away from the top of the range, where they would turn
        // shrill or fold back as false pitches.
        if (body.hertz * mode.pitch > highestHertz) continue;
        const double angle = 2 * std::numbers::pi * body.hertz * mode.pitch / sampleRate;
        // What is left of the swing after one sample, chosen so that the mode falls by 60 dB in
        // its own life: a ring of 2 s with a life of 0.5 takes 1 s.
        const double kept = fromDecibels(-60 / (body.ring * mode.life * sampleRate));
        const double feedback = 2 * kept * std::cos(angle);
        // A resonator of this kind answers an impulse more strongly the lower it is tuned. The
        // sine evens that out, so that the strengths in the tables compare fairly.
        const double drive = mode.strength * std::sin(angle);
        double last = 0, beforeLast = 0;
        for (std::size_t i = 0; i < output.size(); ++i) {
            // Each sample follows from the two before it, which is all the state a mode has.
            const double now = drive * input[i] + feedback * last - kept * kept * beforeLast;
            beforeLast = std::exchange(last, now);
            output[i] += static_cast<float>(now);
        }
    }
    return sound.normalize();
}

}  // namespace

Clip strike(const Body& body, double hardness) {
    // The longer the contact, the fewer overtones it wakes.
    const double contact = std::max(0.7 / body.hertz * std::pow(0.08, hardness), secondsIn(3));
    const Clip force = sampled(contact, [&](double time) { return std::sin(std::numbers::pi * time / contact); });
    // The noise of the contact itself: a harder blow makes it shorter and brighter, up to 6000 Hz.
    const Clip slap =
        air(swell(0.0005, 0.025 - 0.015 * hardness), std::min(body.hertz * (3 + 3 * hardness), 6000.0), 0.7);
    // The resonance is already normalized when the slap joins it, so their balance is the same for
    // any body.
    return resonate(body, force).mix(slap, 0, 0.22).normalize();
}

Clip creak(const Body& body, const Curve& level, const Curve& rate) {
    return resonate(body, impulses({level, rate, 0.05}));
}

Clip scrape(const Body& body, const Curve& level) {
    constexpr double grainsPerSecond = 900;
    // Takes out what lies below the body's own note, so that the grit does not rumble.
    const Clip grit = filtered(impulses({level, grainsPerSecond, 1}), {Biquad::highPass(body.hertz)});
    return resonate(body, grit).mix(air(level, std::min(body.hertz * 6, 4500.0), 0.8), 0, 0.15).normalize();
}

Clip rattle(const Body& body, const Rhythm& rhythm, double spread) {
    return series(rhythm, [&](double, Dice& dice) {
        // A new pitch and hardness for each hit, so that it sounds like many loose pieces and not
        // one repeated.
        const Body piece = body.pitched(dice.around(1, spread));
        return strike(piece, dice.between(0.45, 0.8));
    });
}

Clip bounce(const Body& body, double firstGap, double liveliness) {
    Clip sound;
    double time = 0;
    // Liveliness must be below 1 for this to end. At 0.5 there are five hits, and with a first gap
    // of 0.4 s they fall at 0, 0.4, 0.6, 0.7 and 0.75 s.
    for (double energy = 1; energy > 0.06; energy *= liveliness) {
        // Weaker bounces are softer as well as quieter: hardness goes from 0.75 down towards 0.4.
        sound.mix(strike(body, 0.4 + 0.35 * energy), time, energy);
        time += firstGap * energy;
    }
    return sound.normalize();
}

}  // namespace art::synth
