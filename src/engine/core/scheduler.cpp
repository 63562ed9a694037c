#include "engine/core/scheduler.hpp"

#include <utility>

namespace engine {

void Scheduler::add(Phase phase, Wait wait, Tick tick) {
    phases_[static_cast<std::size_t>(phase)].push_back({std::move(wait), std::move(tick), frame_});
}

void Scheduler::runDeferred() {
    while (!deferred_.empty() && !isHalted_) {
        const Callback action = std::move(deferred_.front());
        deferred_.pop_front();
        action();
    }
}

void Scheduler::release() {
    while (!kept_.empty()) std::exchange(kept_, {}).clear();
}

void Scheduler::step() {
    ++frame_;
    for (std::list<Ticker>& tickers : phases_) {
        for (Ticker& ticker : tickers) {
            if (isHalted_) return;
            if (ticker.startFrame == frame_ || !ticker.wait.isPending() || ticker.wait.isPaused()) continue;
            if (ticker.tick(frameTime * ++ticker.frames)) ticker.wait.finish();
            runDeferred();
        }
        tickers.remove_if([](const Ticker& ticker) { return !ticker.wait.isPending(); });
    }
}

}  // namespace engine
