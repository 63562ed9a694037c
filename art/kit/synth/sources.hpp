#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "kit/audio/clip.hpp"
#include "kit/synth/curve.hpp"

/// Sound from first principles. Each source lasts as long as its `level` curve, and unless it says otherwise comes
/// out with a peak of 1, so the gains at which sources are layered can be compared by eye.
namespace art::synth {

/// One line of a sound's timetable.
struct Layer {
    double at;
    double gain;
    Clip clip;
};
using Layers = std::initializer_list<Layer>;

[[nodiscard]] Clip layered(Layers layers);

/// A mono clip from a function of time, which is called once for each sample, in order. Not normalised.
[[nodiscard]] Clip sampled(double seconds, const std::function<double(double)>& signal);
/// The clip with its level following a curve. Not normalised.
[[nodiscard]] Clip shaped(Clip clip, const Curve& level);
/// A mono clip through a band-pass filter whose centre follows a curve. Not normalised.
[[nodiscard]] Clip swept(Clip clip, const Curve& hertz, double q);
/// The clip with its level dipping by `depth`, `rate` times a second. Not normalised.
[[nodiscard]] Clip fluttered(Clip clip, const Curve& rate, double depth);

/// Moving air: a breath at a `q` of 1, a whistle at 20.
[[nodiscard]] Clip air(const Curve& level, const Curve& hertz, double q = 1.5);

struct Timbre {
    std::vector<double> harmonics{1};  ///< Their strengths, the fundamental first.
    double vibratoRate = 0;
    Curve vibratoDepth = 0;  ///< As a share of the pitch.
};
[[nodiscard]] Clip tone(const Curve& level, const Curve& hertz, const Timbre& timbre = {});

/// When something happens over and over.
struct Rhythm {
    Curve level;
    Curve rate;               ///< Times a second.
    double unevenness = 0.1;  ///< 0 is clockwork, 1 is rain.
};
/// Single-sample clicks: the slips of two surfaces that stick, for driving a resonant body.
[[nodiscard]] Clip impulses(const Rhythm& rhythm);
/// A freshly made sound on every beat. `event` is told the time, and may roll the dice.
[[nodiscard]] Clip series(const Rhythm& rhythm, const std::function<Clip(double, Dice&)>& event);

}  // namespace art::synth
