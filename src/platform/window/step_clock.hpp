#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/time.hpp"

namespace platform {

/// Says when the game's fixed steps are due in real time. A short stall is made up for. The rest of a long one is let
/// go, so that the game does not race after a load.
class StepClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int mostStepsAtOnce = 4;

    explicit StepClock(Clock::time_point now) : next_(now) {}

    [[nodiscard]] Clock::time_point next() const { return next_; }

    /// How many steps the caller is to run now.
    [[nodiscard]] int takeSteps(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / period + 1;
        next_ += due * period;
        return static_cast<int>(std::min<Clock::rep>(due, mostStepsAtOnce));
    }

private:
    static constexpr auto period = std::chrono::duration_cast<Clock::duration>(engine::frameTime);

    Clock::time_point next_;
};

}  // namespace platform
