#pragma once

#include <vector>

#include "engine/core/easing.hpp"
#include "engine/core/scheduler.hpp"

namespace engine {

/// Something that timers, tweens, listeners and scripts belong to. They all end with it, so their callbacks may use it
/// freely and nobody has to keep lists of things to cancel. Display objects and scenes are owners.
class Owner {
public:
    explicit Owner(Scheduler& scheduler) : scheduler_(scheduler) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { retire(); }

    /// A timer that is done in the first frame in which `delay` has passed.
    Wait after(Ms delay);
    Wait after(Ms delay, Callback action) { return when(after(delay), std::move(action)); }
    /// Fires `count` times (0: for ever), at most once a frame.
    Wait every(Ms period, Callback action, int count = 0);
    Wait eachFrame(Callback action);
    /// Done in the first frame at whose end `condition` holds.
    Wait until(std::function<bool()> condition);

    /// Calls `action` when `wait` is done, unless this owner has ended by then. Cancelling the result cancels `wait`.
    Wait when(const Wait& wait, Callback action);

    /// Calls `apply` once a frame with an eased fraction, and last with exactly 1.
    Wait animate(Ms time, Ease ease, std::function<void(double)> apply, Ms delay = {});
    /// Tweens a number that lives at least as long as this owner.
    Wait tween(double& value, double target, Ms time, Ease ease = Ease::Linear);

    /// A new pending Wait, for the caller to finish.
    Wait openWait();
    Wait schedule(Scheduler::Phase phase, Scheduler::Tick tick);

    /// Drops everything that it owns now.
    void cancelAll();
    /// The same for good: whatever it is given later is dropped at once.
    void retire();
    [[nodiscard]] bool isRetired() const { return !*alive_; }

    [[nodiscard]] Scheduler& scheduler() const { return scheduler_; }
    /// Turns false when this owner is retired or destroyed.
    [[nodiscard]] std::shared_ptr<const bool> lifeSign() const { return alive_; }

private:
    Scheduler& scheduler_;
    std::vector<Wait> owned_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to an owner, such as a display object, that turns null when the object is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), alive_(object.lifeSign()) {}

    [[nodiscard]] T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
