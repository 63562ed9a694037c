/*
 * Shares one State among all copies of a Wait. The first finish or cancel ends it and passes the
 * outcome to the watchers, and a handle with no State counts as dropped.
 */
#include "engine/core/wait.hpp"

#include <utility>
#include <vector>

namespace engine {

struct Wait::State {
    bool pending = true;
    bool done = false;
    bool paused = false;
    std::vector<std::function<void(bool)>> watchers;
};

Wait Wait::pending() {
    Wait wait;
    wait.state_ = std::make_shared<State>();
    return wait;
}

bool Wait::isPending() const {
    return state_ && state_->pending;
}

bool Wait::isDone() const {
    return state_ && state_->done;
}

bool Wait::isPaused() const {
    return isPending() && state_->paused;
}

void Wait::finish() const {
    end(true);
}

void Wait::cancel() const {
    end(false);
}

void Wait::pause() const {
    if (state_) state_->paused = true;
}

void Wait::resume() const {
    if (state_) state_->paused = false;
}

void Wait::watch(std::function<void(bool)> watcher) const {
    if (isPending()) {
        state_->watchers.push_back(std::move(watcher));
    } else {
        watcher(isDone());
    }
}

void Wait::end(bool done) const {
    if (!isPending()) return;
    // The flags change before the watchers run, so a watcher that ends this Wait again does
    // nothing, and one that calls watch on it is answered at once.
    state_->pending = false;
    state_->done = done;
    // A watcher may overwrite or destroy this very handle, so nothing below touches it.
    for (const auto& watcher : std::exchange(state_->watchers, {})) watcher(done);
}

}  // namespace engine
