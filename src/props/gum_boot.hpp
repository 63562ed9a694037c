#pragma once

#include "props/stretch_sound.hpp"
#include "sprites/sheet_sprite.hpp"

namespace pindrel {

/// The moon boot while it is stuck in gum. It stretches under a pull, snaps back, and at last rips free.
class GumBoot : public SheetSprite {
public:
    explicit GumBoot(VeskEngine& game);

    static constexpr int stretchDrawings = 11;

    void stretch(int drawing);
    /// Springs back from that drawing if it has been stretched at all, and wiggles if not.
    Script release(int drawing);
    void rip();
    void wiggle();

private:
    StretchSound creak_{game_, sfxChannelThree};
    bool hasStretched_ = false;
};

}  // namespace pindrel
