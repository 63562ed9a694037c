#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>

#include "engine/core/time.hpp"
#include "engine/core/wait.hpp"

namespace engine {

/// The game's clock. It advances in fixed steps, and in each calls everything that is under way in a fixed order, so
/// that the same input always gives the same game. Game code reaches it through an Owner.
class Scheduler {
public:
    /// The parts of a frame, in order. Within one, what was started first comes first.
    enum class Phase { Sprites, Tweens, Completions, Timers, Listeners };

    /// Receives the time that it has run, pauses left out, and says whether it is finished.
    using Tick = std::function<bool(Ms elapsed)>;

    /// Calls `tick` once a frame, from the next frame on, for as long as `wait` is pending.
    void add(Phase phase, Wait wait, Tick tick);

    /// Runs `action` as soon as the callback now running has returned.
    void defer(Callback action) { deferred_.push_back(std::move(action)); }
    void runDeferred();

    /// Keeps a removed object in memory until `release`, since its own code may still be running.
    void keep(std::shared_ptr<void> object) { kept_.push_back(std::move(object)); }
    void release();

    void step();
    /// Nothing more is called, not even in the frame under way.
    void halt() { isHalted_ = true; }
    [[nodiscard]] Ms now() const { return frameTime * static_cast<double>(frame_); }

private:
    struct Ticker {
        Wait wait;
        Tick tick;
        std::int64_t startFrame;
        int frames = 0;
    };

    std::int64_t frame_ = 0;
    bool isHalted_ = false;
    std::array<std::list<Ticker>, static_cast<std::size_t>(Phase::Listeners) + 1> phases_;
    std::deque<Callback> deferred_;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace engine
