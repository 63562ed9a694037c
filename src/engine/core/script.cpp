/*
 * Binds a coroutine's frame to the Wait self_: cancelling self_ destroys a suspended frame, and
 * reaching the end finishes self_. running_ tells whether the frame is suspended, as only then may
 * it be destroyed.
 */
#include "engine/core/script.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine {

namespace {

/// The name of a type as its source writes it, where the compiler can say.
std::string readableName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 ? name.get() : type.name();
}

}  // namespace

Script Script::promise_type::get_return_object() {
    self_.watch([this](bool done) {
        if (!done && !running_) Handle::from_promise(*this).destroy();
    });
    return Script(self_);
}

void Script::promise_type::unhandled_exception() const {
    scheduler_.reportFault("a script of " + readableName(ownerType_));
}

void Script::promise_type::suspendOn(const Wait& wait, Handle script) {
    const Wait self = script.promise().self_;
    if (!self.isPending()) return script.destroy();
    // Cleared before watch, which calls back at once if wait was dropped; the cancel must then
    // find a frame it can destroy.
    script.promise().running_ = false;
    wait.watch([self, script](bool done) {
        if (!done) return self.cancel();
        // Once self has ended, the frame is gone and script must not be touched.
        if (!self.isPending()) return;
        script.promise().running_ = true;
        script.resume();
    });
}

void Script::promise_type::End::await_suspend(Handle script) const noexcept {
    // A copy, because destroying the frame destroys the promise and its self_.
    const Wait self = script.promise().self_;
    script.destroy();
    self.finish();
}

}  // namespace engine
