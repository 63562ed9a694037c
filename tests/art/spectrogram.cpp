/*
 * Turns each clip into a grid of band levels over time and correlates two such grids. Each grid
 * has the same 40 by 48 cells in the same order, whatever the clip's length, so cells can be
 * paired by index.
 */
#include "spectrogram.hpp"

#include <cmath>
#include <numeric>
#include <vector>

#include "kit/audio/filter.hpp"

namespace art {

namespace {

constexpr int bands = 40;
constexpr int steps = 48;
constexpr double lowestHertz = 60;
constexpr double highestHertz = 16000;
// Added to the mean energy so that the logarithm never sees zero; pure silence comes out at -120
// dB.
constexpr double silence = 1e-12;

/// Band by band, step by step, in decibels.
std::vector<double> spectrogram(const Clip& clip) {
    const Clip mono = clip.mono();
    // Bands are equally wide in pitch: each edge is about 1.15 times the one below, so the first
    // band runs from 60 to 69 Hz. The q is centre over bandwidth for that ratio, about 7.2.
    const double bandRatio = std::pow(highestHertz / lowestHertz, 1.0 / bands);
    const double q = std::sqrt(bandRatio) / (bandRatio - 1);
    std::vector<double> cells;
    for (int band = 0; band < bands; ++band) {
        const double centre = lowestHertz * std::pow(bandRatio, band + 0.5);
        // Filtering twice steepens the sides, so less of the neighbouring bands leaks in.
        const Clip heard = filtered(mono, {Biquad::bandPass(centre, q), Biquad::bandPass(centre, q)});
        const auto samples = heard.channel(0);
        for (int step = 0; step < steps; ++step) {
            // Multiplying before dividing makes the steps meet without gaps: of 100 samples, step
            // 11 takes 22 up to 25. A clip of fewer than 48 samples has empty steps, for which the
            // divisor below is held at 1.
            const std::size_t from = samples.size() * step / steps;
            const std::size_t to = samples.size() * (step + 1) / steps;
            double energy = 0;
            for (std::size_t i = from; i < to; ++i) energy += double(samples[i]) * samples[i];
            cells.push_back(10 * std::log10(energy / double(std::max<std::size_t>(to - from, 1)) + silence));
        }
    }
    return cells;
}

}  // namespace

double spectralLikeness(const Clip& one, const Clip& other) {
    const std::vector<double> x = spectrogram(one);
    const std::vector<double> y = spectrogram(other);
    const auto n = double(x.size());
    const double meanX = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double meanY = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Taking off the mean cancels overall volume, since a louder copy adds the same number of
        // decibels to each cell well above the floor.
        xy += (x[i] - meanX) * (y[i] - meanY);
        xx += (x[i] - meanX) * (x[i] - meanX);
        yy += (y[i] - meanY) * (y[i] - meanY);
    }
    return xy / std::sqrt(xx * yy);
}

}  // namespace art
