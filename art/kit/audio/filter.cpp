/*
 * Works out the coefficients of second-order filters and runs clips through them. Each kind of
 * filter turns frequency and q into a cosine and an alpha, and builds six raw coefficients from
 * these. The constructor divides them by `a0`, which is why filtering a sample needs only five.
 */
#include "kit/audio/filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

/// The two terms from which the bilinear transform builds every kind of response.
struct Terms {
    double cosine;
    double alpha;
};

Terms termsFor(double hertz, double q) {
    // The limits keep the angle strictly between 0 and half a turn, so the sine, and with it
    // alpha, stays positive for a positive q.
    const double omega = 2 * std::numbers::pi * std::clamp(hertz, 1.0, 0.48 * sampleRate) / sampleRate;
    return {std::cos(omega), std::sin(omega) / (2 * q)};
}

}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double hertz, double q) {
    const auto [c, alpha] = termsFor(hertz, q);
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highPass(double hertz, double q) {
    const auto [c, alpha] = termsFor(hertz, q);
    return {(1 + c) / 2, -1 - c, (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::bandPass(double hertz, double q) {
    const auto [c, alpha] = termsFor(hertz, q);
    return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::peak(double hertz, double q, double decibels) {
    const auto [c, alpha] = termsFor(hertz, q);
    // Half the decibels, because the gain counts twice at the centre: for 6 dB, `a` is about 1.41
    // and the response is its square, about 2.
    const double a = fromDecibels(decibels / 2);
    return {1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a};
}

Biquad Biquad::lowShelf(double hertz, double decibels) {
    return shelf(hertz, decibels, 1);
}

Biquad Biquad::highShelf(double hertz, double decibels) {
    return shelf(hertz, decibels, -1);
}

// A high shelf (side -1) is a low one (side 1) mirrored about a quarter of the sample rate.
Biquad Biquad::shelf(double hertz, double decibels, double side) {
    const auto [cosine, alpha] = termsFor(hertz, flat);
    const double c = side * cosine;
    const double a = fromDecibels(decibels / 2);
    const double slope = 2 * std::sqrt(a) * alpha;
    const double top = a + 1 - (a - 1) * c;
    const double bottom = a + 1 + (a - 1) * c;
    // At 0 dB `a` is 1 and both halves of the response are equal, so the sound passes unchanged.
    return {a * (top + slope), side * 2 * a * (a - 1 - (a + 1) * c), a * (top - slope),
            bottom + slope,    side * -2 * (a - 1 + (a + 1) * c),    bottom - slope};
}

void Biquad::retune(const Biquad& other) {
    // The past samples stay untouched, since clearing them in mid-sweep would make a click.
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

Clip filtered(Clip clip, std::initializer_list<Biquad> filters) {
    for (int side = 0; side < clip.channels(); ++side) {
        // Copied for each side, so that one side's ringing does not run into the other.
        for (Biquad filter : filters) {
            for (float& sample : clip.channel(side)) sample = filter(sample);
        }
    }
    return clip;
}

}  // namespace art
