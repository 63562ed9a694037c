/*
 * Ties timers, tweens and listeners to an owner. The methods that need the clock wrap their work
 * in a tick closure and pass it to schedule, which opens a Wait in owned_ and hands both to the
 * scheduler. Cancelling the owned Waits ends the work, since the scheduler skips a ticker whose
 * Wait has ended.
 */
#include "engine/core/owner.hpp"

#include <cmath>
#include <utility>

namespace engine {

using Phase = Scheduler::Phase;

Wait Owner::after(Ms delay) {
    return schedule(Phase::Timers, [delay](Ms elapsed) { return hasReached(elapsed, delay); });
}

Wait Owner::every(Ms period, Callback action, int count) {
    return schedule(Phase::Timers, [period, count, action = std::move(action), fired = 0](Ms elapsed) mutable {
        // Counting from the start avoids drift: a 50 ms period fires in frames 2, 3 and 5, at
        // 66.7, 100 and 166.7 ms.
        if (!hasReached(elapsed, period * (fired + 1))) return false;
        action();
        return ++fired == count;
    });
}

Wait Owner::eachFrame(Callback action) {
    return schedule(Phase::Listeners, [action = std::move(action)](Ms) {
        action();
        return false;
    });
}

Wait Owner::until(std::function<bool()> condition) {
    return schedule(Phase::Listeners, [condition = std::move(condition)](Ms) { return condition(); });
}

Wait Owner::when(const Wait& wait, Callback action) {
    Wait follower = openWait();
    wait.watch([follower, action = std::move(action)](bool done) {
        if (!done) return follower.cancel();
        if (!follower.isPending()) return;
        follower.finish();
        action();
    });
    return wait;
}

Wait Owner::animate(Ms time, Ease ease, std::function<void(double)> apply, Ms delay) {
    return schedule(Phase::Tweens, [=, apply = std::move(apply)](Ms elapsed) {
        if (!hasReached(elapsed, delay)) return false;
        // A time of 0 counts as finished here, so the division below never sees it.
        const bool finished = hasReached(elapsed - delay, time);
        apply(finished ? 1 : eased(ease, (elapsed - delay) / time));
        return finished;
    });
}

Wait Owner::tween(double& value, double target, Ms time, Ease ease) {
    return animate(time, ease, [&value, from = value, target](double t) { value = std::lerp(from, target, t); });
}

Wait Owner::openWait() {
    if (isRetired()) return {};
    std::erase_if(owned_, [](const Wait& wait) { return !wait.isPending(); });
    return owned_.emplace_back(Wait::pending());
}

Wait Owner::schedule(Phase phase, Scheduler::Tick tick) {
    Wait wait = openWait();
    scheduler_.add(phase, wait, std::move(tick));
    return wait;
}

void Owner::cancelAll() {
    // The list is emptied first, since a watcher may open a new Wait on this owner during the
    // loop.
    for (const Wait& wait : std::exchange(owned_, {})) wait.cancel();
}

void Owner::retire() {
    *alive_ = false;
    // Comes after the flag, so that whatever a watcher starts here is dropped too.
    cancelAll();
}

}  // namespace engine
