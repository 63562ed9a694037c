#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <string_view>

#include "engine/core/time.hpp"
#include "engine/core/wait.hpp"

namespace engine {

/// The game's clock. It advances in fixed steps, and in each calls everything that is under way in a fixed order, so
/// that the same input always gives the same game. Game code reaches it through an Owner.
class Scheduler {
public:
    /// The parts of a frame, in order. Within one, what was started first comes first.
    enum class Phase { Sprites, Tweens, Completions, Timers, Listeners };

    /// Receives one line that says what went wrong.
    using Reporter = std::function<void(const std::string& problem)>;

    explicit Scheduler(Reporter report) : report_(std::move(report)) {}

    /// Runs `action`, and reports what it throws instead of letting it out, naming `what` was running. One faulty
    /// handler then costs only the rest of its own work, and the game goes on in whatever state it left.
    template <class Action>
    void guard(std::string_view what, Action&& action) {
        try {
            std::forward<Action>(action)();
        } catch (...) {
            reportFault(what);
        }
    }
    /// The report that `guard` gives, from inside a handler of the exception.
    void reportFault(std::string_view what) const;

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

    Reporter report_;
    std::int64_t frame_ = 0;
    bool isHalted_ = false;
    std::array<std::list<Ticker>, static_cast<std::size_t>(Phase::Listeners) + 1> phases_;
    std::deque<Callback> deferred_;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace engine
