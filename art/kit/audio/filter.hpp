#pragma once

#include <initializer_list>

#include "kit/audio/clip.hpp"

namespace art {

/// A second-order filter. Frequencies are in hertz; a higher `q` is narrower and rings longer.
class Biquad {
public:
    static constexpr double flat = 0.7071;  ///< The highest q that gives a low or high pass no bump.

    [[nodiscard]] static Biquad lowPass(double hertz, double q = flat);
    [[nodiscard]] static Biquad highPass(double hertz, double q = flat);
    /// Leaves the centre of the band at its level.
    [[nodiscard]] static Biquad bandPass(double hertz, double q);
    [[nodiscard]] static Biquad peak(double hertz, double q, double decibels);
    [[nodiscard]] static Biquad lowShelf(double hertz, double decibels);
    [[nodiscard]] static Biquad highShelf(double hertz, double decibels);

    /// Filters the next sample.
    float operator()(float input) {
        const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = input;
        y2_ = y1_;
        y1_ = output + denormalGuard;
        return static_cast<float>(output);
    }

    /// Takes on the response of `other` but goes on ringing, for sweeps.
    void retune(const Biquad& other);

private:
    /// Far below hearing. It keeps a dying ring out of the tiny numbers on which processors are slow.
    static constexpr double denormalGuard = 1e-25;

    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    static Biquad shelf(double hertz, double decibels, double side);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// The clip after each of the filters in turn. Filter a loop before folding it, or the join will click.
[[nodiscard]] Clip filtered(Clip clip, std::initializer_list<Biquad> filters);

}  // namespace art
