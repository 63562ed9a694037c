/*
 * Holds sound as one vector of samples per side and edits it frame by frame. Methods that change
 * the clip return it, so that calls can be chained, while the const ones build a new clip. All
 * sides must have the same length, since `frames` asks only the first; changes of length therefore
 * go through `resizeFrames`.
 */
#include "kit/audio/clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

/// Rises smoothly from 0 to 1 as `step` goes from 0 to `steps`.
float raisedCosine(std::size_t step, std::size_t steps) {
    // `steps` must not be 0; the fades meet this by looping only when there is something to fade.
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * double(step) / double(steps)));
}

/// The Catmull-Rom curve through the samples, at a position between two of them.
float interpolate(std::span<const float> samples, double position) {
    // The position must not be negative. Neighbours outside the clip count as silence, and a
    // position right on a sample returns that sample.
    const auto index = static_cast<std::size_t>(position);
    const auto at = [&](std::size_t i) { return i < samples.size() ? samples[i] : 0.0F; };
    const float a = index > 0 ? at(index - 1) : 0, b = at(index), c = at(index + 1), d = at(index + 2);
    const auto t = static_cast<float>(position - double(index));
    return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

std::size_t framesIn(double seconds) {
    // Rounding matters: a frame count turned into seconds and back must come out the same, as
    // `mono` and `fromInterleaved` rely on it, and truncation could lose a frame. Negative times
    // become 0.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
}

double secondsIn(std::size_t frames) {
    return double(frames) / sampleRate;
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double toDecibels(double gain) {
    // A gain of 0 gives minus infinity.
    return 20 * std::log10(gain);
}

Clip::Clip(double seconds, int channels) : channels_(channels, std::vector<float>(framesIn(seconds))) {}

Clip Clip::fromInterleaved(std::span<const float> samples, int channels) {
    // The integer division drops an incomplete last frame: 7 stereo samples make 3 frames.
    Clip clip(secondsIn(samples.size() / channels), channels);
    for (std::size_t i = 0; i < clip.frames() * channels; ++i) clip.channels_[i % channels][i / channels] = samples[i];
    return clip;
}

std::vector<float> Clip::interleaved() const {
    std::vector<float> samples;
    samples.reserve(frames() * channels_.size());
    for (std::size_t i = 0; i < frames(); ++i) {
        for (const auto& side : channels_) samples.push_back(side[i]);
    }
    return samples;
}

double Clip::peak() const {
    float highest = 0;
    for (const auto& side : channels_) {
        for (const float sample : side) highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

Clip& Clip::mix(const Clip& other, double at, double gain) {
    // A mono clip gets a copy of its only side, so what it already holds stays in the middle.
    if (other.channels() > channels()) channels_.push_back(channels_.front());
    const std::size_t start = framesIn(at);
    const std::size_t count = other.frames();
    resizeFrames(std::max(frames(), start + count));
    const auto factor = static_cast<float>(gain);
    for (int side = 0; side < channels(); ++side) {
        // A mono source feeds both sides of a stereo clip.
        const auto source = other.channel(std::min(side, other.channels() - 1));
        for (std::size_t i = 0; i < count; ++i) channels_[side][start + i] += source[i] * factor;
    }
    return *this;
}

Clip& Clip::gain(double factor) {
    for (auto& side : channels_) {
        for (float& sample : side) sample *= static_cast<float>(factor);
    }
    return *this;
}

Clip& Clip::normalize(double level) {
    const double highest = peak();
    // Silence has no peak to divide by and is left as it is.
    return highest > 0 ? gain(level / highest) : *this;
}

Clip& Clip::fadeIn(double seconds) {
    // A fade longer than the clip is shortened to fit.
    const std::size_t count = std::min(framesIn(seconds), frames());
    for (auto& side : channels_) {
        for (std::size_t i = 0; i < count; ++i) side[i] *= raisedCosine(i, count);
    }
    return *this;
}

Clip& Clip::fadeOut(double seconds) {
    const std::size_t count = std::min(framesIn(seconds), frames());
    for (auto& side : channels_) {
        // The same ramp counted from the end, so the very last sample becomes 0.
        for (std::size_t i = 0; i < count; ++i) side[side.size() - 1 - i] *= raisedCosine(i, count);
    }
    return *this;
}

Clip& Clip::resize(double seconds) {
    resizeFrames(framesIn(seconds));
    return *this;
}

Clip& Clip::trimTail(double decibels) {
    // The floor is relative to the peak of all sides; 60 dB means a thousandth of it.
    const double floor = peak() * fromDecibels(-decibels);
    std::size_t kept = 0;
    for (const auto& side : channels_) {
        const auto last = std::find_if(side.rbegin(), side.rend(), [&](float x) { return std::abs(x) > floor; });
        // Counts the samples up to the last loud one, and the side that rings longest decides. A
        // silent clip ends up empty.
        kept = std::max(kept, static_cast<std::size_t>(side.rend() - last));
    }
    resizeFrames(kept);
    return *this;
}

Clip& Clip::foldLoop(double seconds) {
    const std::size_t length = framesIn(seconds);
    for (auto& side : channels_) {
        // A tail longer than the loop goes round repeatedly: with a length of 100, sample 250 is
        // added to sample 50. The length must be at least one frame.
        for (std::size_t i = length; i < side.size(); ++i) side[i % length] += side[i];
    }
    return resize(seconds);
}

Clip Clip::slice(double from, double seconds) const {
    Clip part(seconds, channels());
    // A start past the end is pulled back to it, which leaves nothing to copy and the part silent.
    const std::size_t start = std::min(framesIn(from), frames());
    const std::size_t count = std::min(part.frames(), frames() - start);
    for (int side = 0; side < channels(); ++side) {
        std::ranges::copy(channel(side).subspan(start, count), part.channels_[side].begin());
    }
    return part;
}

Clip Clip::panned(double position) const {
    Clip stereo(0, 2);
    stereo.mix(*this);
    // The angle runs from 0 to 90 degrees, where the squares of cosine and sine add up to 1. The
    // factor of root 2 brings the middle to a gain of 1, so a side panned fully gets about 1.41
    // and may pass full scale.
    const double angle = (std::clamp(position, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double gains[] = {std::cos(angle), std::sin(angle)};
    for (int side = 0; side < 2; ++side) {
        for (float& sample : stereo.channel(side)) sample *= static_cast<float>(gains[side] * std::numbers::sqrt2);
    }
    return stereo;
}

Clip Clip::mono() const {
    Clip sum(seconds());
    for (const auto& side : channels_) {
        for (std::size_t i = 0; i < side.size(); ++i) sum.channels_[0][i] += side[i] / float(channels());
    }
    return sum;
}

Clip Clip::atSpeed(double speed) const {
    Clip played(seconds() / speed, channels());
    for (int side = 0; side < channels(); ++side) {
        for (std::size_t i = 0; i < played.frames(); ++i) {
            // At speed 2, frame 10 takes the sample at 20 and the clip lasts half as long. The
            // speed must be above 0.
            played.channels_[side][i] = interpolate(channels_[side], double(i) * speed);
        }
    }
    return played;
}

void Clip::resizeFrames(std::size_t frames) {
    for (auto& side : channels_) side.resize(frames);
}

}  // namespace art
