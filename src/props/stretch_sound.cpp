/*
 * Each movement past the first drawing resumes a held creak or starts it afresh, then schedules a
 * pause 50 ms later; isHeld_ records that the pause came.
 */
#include "props/stretch_sound.hpp"

#include <utility>

namespace pindrel {

void StretchSound::pull(int drawing) {
    if (drawing <= 1) return stop();
    if (std::exchange(isHeld_, false) && audio_.isPlaying(channel_)) {
        audio_.resume(channel_);
    } else {
        audio_.replace(channel_, gumStretchSound);
    }
    lastHold_ = pauses_.after(50ms, [this] {
        audio_.pause(channel_);
        isHeld_ = true;
    });
}

void StretchSound::stop() {
    pauses_.cancelAll();
    isHeld_ = false;
    audio_.stop(channel_);
}

}  // namespace pindrel
