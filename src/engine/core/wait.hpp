#pragma once

#include <functional>
#include <memory>

namespace engine {

using Callback = std::function<void()>;

/// A handle on something under way: a timer, a tween, a listener, a sound, a script. It ends once, either done or
/// dropped. A script can `co_await` it. Copies refer to the same thing, letting go of one changes nothing, and every
/// operation is harmless on one that has ended. A default-made Wait is dropped from the start.
class Wait {
public:
    static Wait pending();

    [[nodiscard]] bool isPending() const;
    [[nodiscard]] bool isDone() const;
    [[nodiscard]] bool isPaused() const;

    void finish() const;
    void cancel() const;
    /// Time stands still for a paused timer or tween.
    void pause() const;
    void resume() const;

    /// Calls `watcher` when this ends, or at once if it has. Unowned: game code wants `Owner::when`.
    void watch(std::function<void(bool done)> watcher) const;

private:
    struct State;
    void end(bool done) const;

    std::shared_ptr<State> state_;
};

}  // namespace engine
