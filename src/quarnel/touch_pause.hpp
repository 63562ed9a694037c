#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

/// Keeps touch off for a short animation, such as a slide, for as long as it exists. A script that holds one gives
/// touch back however it ends, even if it is dropped; but not if a cut-scene or a fade has turned touch off meanwhile.
class TouchPause {
public:
    explicit TouchPause(VeskEngine& game) : game_(game), lock_(game.disableTouch()) {}
    TouchPause(const TouchPause&) = delete;
    TouchPause& operator=(const TouchPause&) = delete;
    ~TouchPause() { game_.allowTouch(lock_); }

    [[nodiscard]] bool isOvertaken() const { return lock_ != game_.lastTouchLock(); }

private:
    VeskEngine& game_;
    TouchLock lock_;
};

}  // namespace pindrel
