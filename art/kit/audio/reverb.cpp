#include "kit/audio/reverb.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

namespace {

// In seconds, at size 1. They share no small ratios, so that their echoes never line up into a pitch.
constexpr std::array wallDelays{0.0233, 0.0289, 0.0331, 0.0397, 0.0437, 0.0521, 0.0593, 0.0677};
constexpr std::array scatterDelays{0.0021, 0.0037, 0.0079, 0.0113};
constexpr std::size_t wallCount = wallDelays.size();
constexpr float denormalGuard = 1e-20F;

class DelayLine {
public:
    explicit DelayLine(double seconds) : samples_(framesIn(seconds) | 1) {}

    [[nodiscard]] float oldest() const { return samples_[next_]; }

    void push(float sample) {
        samples_[next_] = sample + denormalGuard;
        if (++next_ == samples_.size()) next_ = 0;
    }

    /// Smears a click in time without colouring it.
    float allPass(float input) {
        constexpr float feedback = 0.62F;
        const float delayed = oldest();
        const float fed = input + feedback * delayed;
        push(fed);
        return delayed - feedback * fed;
    }

private:
    std::vector<float> samples_;
    std::size_t next_ = 0;
};

/// Lets every wall's echo reach every other, losing no energy (a Hadamard transform).
void scatter(std::array<float, wallCount>& echoes) {
    for (std::size_t stride = 1; stride < wallCount; stride *= 2) {
        for (std::size_t i = 0; i < wallCount; ++i) {
            if ((i & stride) != 0) continue;
            const float a = echoes[i], b = echoes[i + stride];
            echoes[i] = (a + b) / std::numbers::sqrt2_v<float>;
            echoes[i + stride] = (a - b) / std::numbers::sqrt2_v<float>;
        }
    }
}

}  // namespace

// A feedback delay network: eight delays feed one another, each losing a little level and treble on every trip.
Clip reverberated(const Clip& dry, const Reverb& room) {
    Clip result = dry;
    result.resize(dry.seconds() + room.seconds * 1.1);

    std::vector<DelayLine> diffusers, walls;
    std::array<float, wallCount> losses{}, dulled{}, echoes{};
    for (const double delay : scatterDelays) diffusers.emplace_back(delay * std::sqrt(room.size));
    for (std::size_t i = 0; i < wallCount; ++i) {
        walls.emplace_back(wallDelays[i] * room.size);
        losses[i] = static_cast<float>(fromDecibels(-60 * wallDelays[i] * room.size / room.seconds));
    }
    const auto treble = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * room.brightness / sampleRate));
    const double typicalLoss = losses[wallCount / 2];
    const auto wet = static_cast<float>(room.wet * std::sqrt(1 - typicalLoss * typicalLoss));

    const auto left = result.channel(0);
    const auto right = result.channel(result.channels() - 1);
    for (std::size_t frame = 0; frame < result.frames(); ++frame) {
        float input = (left[frame] + right[frame]) / 2;
        for (DelayLine& diffuser : diffusers) input = diffuser.allPass(input);
        for (std::size_t i = 0; i < wallCount; ++i) echoes[i] = dulled[i] += treble * (walls[i].oldest() - dulled[i]);
        scatter(echoes);
        for (std::size_t i = 0; i < wallCount; ++i)
            walls[i].push(echoes[i] * losses[i] + (i % 3 == 0 ? -input : input));

        // Two different sums of the same echoes, which the ears take for width.
        left[frame] += wet * echoes[1];
        if (result.channels() == 2) right[frame] += wet * echoes[2];
    }
    return result;
}

}  // namespace art
