/*
 * Measures loudness with libebur128 and corrects level, peaks and offset in place. Each
 * measurement starts a fresh meter, feeds it interleaved samples and asks for the result, and
 * `setLoudness` turns such a result into a gain. That gain takes no account of peaks, so
 * `limitPeaks` belongs after it.
 */
#include "kit/audio/mastering.hpp"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace art {

namespace {

constexpr double momentSeconds = 0.4;

struct MeterDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

Meter meterFor(const Clip& clip, int mode) {
    Meter meter(ebur128_init(clip.channels(), sampleRate, mode));
    if (!meter) throw std::runtime_error("cannot start the loudness meter");
    // Makes the meter count a mono clip as coming from both speakers, 3 dB louder than from one.
    if (clip.channels() == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    return meter;
}

void feed(const Meter& meter, const Clip& clip) {
    ebur128_add_frames_float(meter.get(), clip.interleaved().data(), clip.frames());
}

/// Lets the gain recover no faster than over `seconds`, going twice round so that the end leads into the start.
void slowRecovery(std::vector<float>& gains, double seconds) {
    // Each frame closes this share of the gap to 1, so about 63% of it is gone after `seconds`.
    // Drops take effect at once. The second lap starts from the level at which the first one
    // ended.
    const auto rate = static_cast<float>(1 / (seconds * sampleRate));
    float level = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (float& gain : gains) gain = level = std::min(gain, level + (1 - level) * rate);
    }
}

}  // namespace

double loudness(const Clip& clip) {
    const Meter meter = meterFor(clip, EBUR128_MODE_I);
    feed(meter, clip);
    // The meter judges whole blocks of 0.4 s, so a shorter clip gets silence added to fill one.
    if (clip.seconds() < momentSeconds) feed(meter, Clip(momentSeconds, clip.channels()));
    double lufs = 0;
    ebur128_loudness_global(meter.get(), &lufs);
    return lufs;
}

double momentaryLoudness(const Clip& clip) {
    constexpr double step = 0.05;
    const Meter meter = meterFor(clip, EBUR128_MODE_M);
    double loudest = -HUGE_VAL;
    for (int i = 0; i * step < clip.seconds(); ++i) {
        // The last slice is padded with silence. An empty clip is never fed and gives minus
        // infinity.
        feed(meter, clip.slice(i * step, step));
        double lufs = 0;
        ebur128_loudness_momentary(meter.get(), &lufs);
        loudest = std::max(loudest, lufs);
    }
    return loudest;
}

void setLoudness(Clip& clip, double lufs) {
    const double measured = loudness(clip);
    // Silence measures minus infinity, for which no gain would do, so it stays as it is.
    if (std::isfinite(measured)) clip.gain(fromDecibels(lufs - measured));
}

void limitPeaks(Clip& clip, double ceiling) {
    constexpr double attackSeconds = 0.002;
    constexpr double releaseSeconds = 0.04;
    const auto highest = static_cast<float>(fromDecibels(ceiling));
    if (clip.peak() <= highest) return;

    std::vector<float> gains(clip.frames(), 1);
    for (int side = 0; side < clip.channels(); ++side) {
        const auto samples = clip.channel(side);
        for (std::size_t i = 0; i < gains.size(); ++i) {
            // Both sides share one gain, so the sound does not shift sideways. With a ceiling of
            // .84, a sample of 1 asks for .84 and one of .5 for 1.
            gains[i] = std::min(gains[i], highest / std::max(std::abs(samples[i]), highest));
        }
    }
    slowRecovery(gains, releaseSeconds);
    // Run backwards, the recovery becomes an attack: the gain sinks over about 2 ms ahead of a
    // peak. Neither pass ever raises a gain, so the ceiling still holds.
    std::ranges::reverse(gains);
    slowRecovery(gains, attackSeconds);
    std::ranges::reverse(gains);
    for (int side = 0; side < clip.channels(); ++side) {
        const auto samples = clip.channel(side);
        std::ranges::transform(samples, gains, samples.begin(), std::multiplies{});
    }
}

void removeOffset(Clip& clip) {
    for (int side = 0; side < clip.channels(); ++side) {
        const auto samples = clip.channel(side);
        // Summed as double, since a float total would lose small samples in a long clip.
        const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
        for (float& sample : samples) sample -= static_cast<float>(mean);
    }
}

}  // namespace art
