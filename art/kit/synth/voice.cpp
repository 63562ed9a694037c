/*
 * Builds a voice from one buzz and three moving resonances. cry() sends the larynx() clip through
 * a swept band-pass for each formant, sums the bands, evens them out, and only then adds growl and
 * the loudness curve. The end of `level` sets the length, and the vowels are spread evenly over
 * it, so there must be at least one.
 */
#include "kit/synth/voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "kit/audio/filter.hpp"

namespace art::synth {

namespace {

constexpr std::size_t formantCount = 3;

struct Vowel {
    char letter;
    std::array<double, formantCount> hertz;
    std::array<double, formantCount> strength;
};

// The signs alternate because, between their centres, neighbouring band-passes are about half a
// turn apart in phase and would cancel if simply added.
constexpr Vowel vowelTable[] = {
    {'a', {760, 1180, 2600}, {1, -0.9, 0.35}},  {'e', {510, 1820, 2550}, {1, -0.8, 0.5}},
    {'i', {310, 2250, 2950}, {0.8, -0.8, 0.6}}, {'o', {480, 840, 2500}, {1, -0.7, 0.1}},
    {'u', {330, 760, 2350}, {1, -0.35, 0.05}},  {'m', {270, 1050, 2200}, {0.9, -0.14, 0.06}},
};

const Vowel& vowelFor(char letter) {
    const auto* vowel = std::ranges::find(vowelTable, letter, &Vowel::letter);
    if (vowel == std::end(vowelTable)) throw std::invalid_argument(std::string("no vowel ") + letter);
    return *vowel;
}

/// Rounds off the step of a sawtooth, which would otherwise alias.
double roundedStep(double phase, double step) {
    // Brings both sides of the wrap to 0. With a step of 0.01, a phase of 0.005 gives -0.25 here,
    // so `folds` becomes -0.74 instead of -0.99.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2);
    return 0;
}

/// The buzz of the vocal folds, never quite steady, with the breath that leaks between them.
Clip larynx(const Throat& throat, double seconds, const Curve& hertz) {
    Dice dice(hertz.fingerprint());
    const Curve quaver = Curve::wandering(seconds, 0.025, 0.982, 1.018, dice);
    double phase = 0;
    return sampled(seconds, [&](double time) {
        const double step = hertz.at(time) * quaver.at(time) / sampleRate;
        phase = std::fmod(phase + step, 1.0);
        const double folds = 2 * phase - 1 - roundedStep(phase, step);
        // The noise grows from 0.4 to full strength through each cycle, so the breath pulses with
        // the pitch.
        return std::lerp(folds, dice.between(-2, 2) * (0.4 + 0.6 * phase), throat.breath);
    });
}

/// A high voice swells tenfold whenever a harmonic meets a formant. A singer makes up for that, and so does this.
Clip evenedOut(const Clip& sound) {
    constexpr double window = 0.03;
    const auto windows = static_cast<int>(sound.seconds() / window * 2) + 1;
    std::vector<double> gains;
    for (int i = 0; i <= windows; ++i) {
        // The gains are later spread over the whole length, so each falls inside the window it was
        // measured in. A sound of 0.31 seconds gets 22 windows, starting from 0 to 0.28.
        const double from = std::max(sound.seconds() - window, 0.0) * i / windows;
        gains.push_back(1 / sound.slice(from, window).peak());
    }
    return shaped(sound, Curve::through(gains, sound.seconds()));
}

}  // namespace

Clip cry(const Throat& throat, std::string_view vowels, const Curve& level, const Curve& hertz) {
    constexpr std::array<double, formantCount> sharpness{4, 7, 9};
    const Clip buzz = larynx(throat, level.end(), hertz);
    Clip sound;
    for (std::size_t formant = 0; formant < formantCount; ++formant) {
        std::vector<double> centres, strengths;
        for (const char letter : vowels) {
            // For `au` the first centre glides from 760 to 330, or from 1520 to 660 at a smallness
            // of 2.
            centres.push_back(vowelFor(letter).hertz[formant] * throat.smallness);
            strengths.push_back(vowelFor(letter).strength[formant]);
        }
        const Clip band = swept(buzz, Curve::through(centres, level.end()), sharpness[formant]);
        sound.mix(shaped(band, Curve::through(strengths, level.end())));
    }
    // Evening out has to come before growl and level, which it would otherwise flatten.
    sound = evenedOut(filtered(sound, {Biquad::lowPass(3400 * throat.smallness)}));
    Dice dice(level.fingerprint());
    const Curve growlRate = Curve::wandering(level.end(), 0.05, throat.growlRate * 0.8, throat.growlRate * 1.2, dice);
    return shaped(fluttered(sound, growlRate, throat.growl), level).normalize();
}

}  // namespace art::synth
