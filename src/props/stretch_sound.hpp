#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

inline constexpr const char* gumStretchSound = "audio/sfx/Gum_Stretch.wav";
inline constexpr const char* bootDropSound = "audio/sfx/Boot_Drop.wav";

/// The creak of something being pulled. It sounds in short bursts while the finger moves, and holds when that rests.
class StretchSound {
public:
    StretchSound(VeskEngine& game, Channel channel)
        : audio_(game.audio), channel_(channel), pauses_(game.scheduler()) {}

    /// For each movement, with the stretch drawing that it shows; the first drawing is slack, and silent.
    void pull(int drawing);
    /// The finger has let go: the last burst plays on past its hold, and dies away by itself.
    void letGo() { lastHold_.cancel(); }
    void stop();

private:
    Channels& audio_;
    Channel channel_;
    bool isHeld_ = false;
    Owner pauses_;
    Wait lastHold_;
};

}  // namespace pindrel
