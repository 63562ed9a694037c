#include "engine/core/script.hpp"

namespace engine {

Script Script::promise_type::get_return_object() {
    self_.watch([this](bool done) {
        if (!done && !running_) Handle::from_promise(*this).destroy();
    });
    return Script(self_);
}

void Script::promise_type::suspendOn(const Wait& wait, Handle script) {
    const Wait self = script.promise().self_;
    if (!self.isPending()) return script.destroy();
    script.promise().running_ = false;
    wait.watch([self, script](bool done) {
        if (!done) return self.cancel();
        if (!self.isPending()) return;
        script.promise().running_ = true;
        script.resume();
    });
}

void Script::promise_type::End::await_suspend(Handle script) const noexcept {
    const Wait self = script.promise().self_;
    script.destroy();
    self.finish();
}

}  // namespace engine
