/*
 * Drives the frames: step goes through the phases in enum order, calls each ticker that is due and
 * finishes the Wait of one that returns true. Ticks run inside guard, which turns an exception
 * into a report, and deferred actions run after each tick.
 */
#include "engine/core/scheduler.hpp"

#include <exception>
#include <utility>

namespace engine {

namespace {

/// What runs in each phase, as a fault report names it.
constexpr std::array<std::string_view, 5> phaseNames{"a sprite", "a tween", "a completion", "a timer",
                                                     "a per-frame listener"};
static_assert(phaseNames.size() == static_cast<std::size_t>(Scheduler::Phase::Listeners) + 1);

}  // namespace

void Scheduler::add(Phase phase, Wait wait, Tick tick) {
    phases_[static_cast<std::size_t>(phase)].push_back({std::move(wait), std::move(tick), frame_});
}

void Scheduler::reportFault(std::string_view what) const {
    std::string cause = "an exception of unknown type";
    try {
        throw;
    } catch (const std::exception& error) {
        cause = error.what();
    } catch (...) {
    }
    report_("unhandled error in " + std::string(what) + ": " + cause);
}

void Scheduler::runDeferred() {
    while (!deferred_.empty() && !isHalted_) {
        // Taken off the queue before it runs, so a nested runDeferred cannot run it twice.
        const Callback action = std::move(deferred_.front());
        deferred_.pop_front();
        guard("a deferred action", action);
    }
}

// Destroying an object may keep another, so this repeats until none is left, each time on a vector
// that nothing can add to.
void Scheduler::release() {
    while (!kept_.empty()) std::exchange(kept_, {}).clear();
}

void Scheduler::step() {
    ++frame_;
    for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
        std::list<Ticker>& tickers = phases_[phase];
        for (Ticker& ticker : tickers) {
            if (isHalted_) return;
            // A ticker added to this phase during the loop is still reached by it, and startFrame
            // holds it back until the next frame.
            if (ticker.startFrame == frame_ || !ticker.wait.isPending() || ticker.wait.isPaused()) continue;
            // One that throws would only throw again, so it ends as done, and what waits for it goes on.
            bool isFinished = true;
            // Skipped frames are not counted, so the third call gets 100 ms however long the pause
            // was.
            guard(phaseNames[phase], [&] { isFinished = ticker.tick(frameTime * ++ticker.frames); });
            if (isFinished) guard(phaseNames[phase], [&] { ticker.wait.finish(); });
            runDeferred();
        }
        tickers.remove_if([](const Ticker& ticker) { return !ticker.wait.isPending(); });
    }
}

}  // namespace engine
