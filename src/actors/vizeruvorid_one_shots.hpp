#pragma once

#include "sprites/sheet_sprite.hpp"

/// Vizeruvorid in his cut-scenes. The rooms do all the placing and timing.
namespace pindrel {

/// Falling and tumbling in 1902: "land" and "fall_off_vedazozero".
class VizeruvoridLand : public SheetSprite {
public:
    explicit VizeruvoridLand(VeskEngine& game);

    Wait land() { return play("land"); }
    void roll();
    void stopRoll() { rolling_.cancel(); }

private:
    Wait rolling_;
};

/// At his presentation, and astride the machine in 1902. A group, so that he can hold the remote.
class VizeruvoridPresTake : public Group {
public:
    explicit VizeruvoridPresTake(VeskEngine& game);

    SheetSprite& sprite;

    Wait doTake() { return sprite.play("presentation_take"); }
};

/// Finding the hero at the lift's doors: "take".
class VizeruvoridTake : public SheetSprite {
public:
    explicit VizeruvoridTake(VeskEngine& game);
};

/// Left behind in 1902.
class VizeruvoridTantrum : public SheetSprite {
public:
    explicit VizeruvoridTantrum(VeskEngine& game);

    void playTantrumSFX() { game_.audio.replace(sfxChannelTwo, "audio/sfx/F-Tantrum.wav"); }
};

}  // namespace pindrel
