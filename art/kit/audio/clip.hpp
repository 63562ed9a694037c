#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace art {

constexpr int sampleRate = 44100;

[[nodiscard]] std::size_t framesIn(double seconds);
[[nodiscard]] double secondsIn(std::size_t frames);
[[nodiscard]] double fromDecibels(double decibels);
[[nodiscard]] double toDecibels(double gain);

/// A piece of mono or stereo sound in memory, full scale being 1. It grows to hold whatever is mixed into it, so a
/// sound can be laid out event by event without working out its length first. Times are in seconds.
class Clip {
public:
    Clip() : Clip(0) {}
    /// Silence.
    explicit Clip(double seconds, int channels = 1);
    [[nodiscard]] static Clip fromInterleaved(std::span<const float> samples, int channels);

    [[nodiscard]] int channels() const { return static_cast<int>(channels_.size()); }
    [[nodiscard]] std::size_t frames() const { return channels_.front().size(); }
    [[nodiscard]] double seconds() const { return secondsIn(frames()); }
    [[nodiscard]] std::span<float> channel(int index) { return channels_.at(index); }
    [[nodiscard]] std::span<const float> channel(int index) const { return channels_.at(index); }
    [[nodiscard]] std::vector<float> interleaved() const;
    [[nodiscard]] double peak() const;

    /// Adds `other`, starting at the time `at`. If either clip is stereo, so is the result.
    Clip& mix(const Clip& other, double at = 0, double gain = 1);
    Clip& gain(double factor);
    /// Scales the clip so that its highest peak is `level`.
    Clip& normalize(double level = 1);
    Clip& fadeIn(double seconds);
    Clip& fadeOut(double seconds);
    /// Cuts the end off, or pads it with silence.
    Clip& resize(double seconds);
    /// Drops what is more than `decibels` below the peak from the end.
    Clip& trimTail(double decibels = 60);
    /// Makes a loop of that length: what rings on past the end is added to the start, so the join cannot be heard.
    Clip& foldLoop(double seconds);

    /// Padded with silence where it reaches past the end.
    [[nodiscard]] Clip slice(double from, double seconds) const;
    /// In stereo, from -1 (left) to 1 (right), at equal power; 0 leaves both sides at their level.
    [[nodiscard]] Clip panned(double position) const;
    [[nodiscard]] Clip mono() const;
    /// Played `speed` times as fast, and so that much higher.
    [[nodiscard]] Clip atSpeed(double speed) const;

private:
    void resizeFrames(std::size_t frames);

    std::vector<std::vector<float>> channels_;
};

}  // namespace art
