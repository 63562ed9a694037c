#pragma once

#include <cstdint>
#include <random>

namespace art::synth {

/// Random numbers that are the same on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    double between(double low, double high) { return low + (high - low) * double(engine_()) / std::mt19937::max(); }
    /// `value`, give or take that share of it.
    double around(double value, double share) { return value * between(1 - share, 1 + share); }

private:
    std::mt19937 engine_;
};

}  // namespace art::synth
