#pragma once

#include <coroutine>
#include <typeinfo>

#include "engine/core/owner.hpp"

namespace engine {

/// A coroutine that tells a sequence as a straight list of steps, with `co_await` on any Wait between them.
///
/// It starts at once, and belongs to the object whose member function it is (or to a free function's first argument),
/// which must be an Owner. It is destroyed where it stands when that owner ends, when it is cancelled, or when what it
/// awaits is dropped; if it is running at that moment, at its next `co_await`. It is itself a Wait.
///
/// Take parameters by value unless they outlive the owner. GCC 12 mishandles lambdas and braced lists that own memory
/// inside a `co_await` expression: put such a Wait in a named local first.
class Script : public Wait {
public:
    class promise_type;
    Script() = default;

private:
    explicit Script(const Wait& wait) : Wait(wait) {}
};

class Script::promise_type {
    using Handle = std::coroutine_handle<promise_type>;

    struct Step {
        Wait wait;
        bool mayGoOn;

        [[nodiscard]] bool await_ready() const { return mayGoOn; }
        void await_suspend(Handle script) const { suspendOn(wait, script); }
        void await_resume() const {}
    };

    struct End : std::suspend_always {
        void await_suspend(Handle script) const noexcept;
    };

public:
    // GCC 12 hands over a member function's object as an rvalue, so a plain Owner& would not bind.
    template <class Self, class... Arguments>
    explicit promise_type(Self&& owner, const Arguments&...)
        : self_(owner.openWait()), scheduler_(owner.scheduler()), ownerType_(typeid(owner)) {}

    Script get_return_object();
    std::suspend_never initial_suspend() { return {}; }
    Step await_transform(const Wait& wait) { return {wait, wait.isDone() && self_.isPending()}; }
    End final_suspend() noexcept { return {}; }
    void return_void() {}
    /// A script that throws is reported and ends there, as done, so that what waits for it goes on.
    void unhandled_exception() const;

private:
    static void suspendOn(const Wait& wait, Handle script);

    Wait self_;
    Scheduler& scheduler_;
    const std::type_info& ownerType_;
    bool running_ = true;
};

}  // namespace engine
