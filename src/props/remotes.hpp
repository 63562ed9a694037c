#pragma once

#include "sprites/sheet_sprite.hpp"

namespace pindrel {

inline constexpr const char* remoteThrowSound = "audio/sfx/Int_Party_Tree-Remote_Throw.wav";
inline constexpr const char* remoteBeepSound = "audio/sfx/Int_Party_Tree-Remote_Beep.wav";

/// The machine's remote, as Vizeruvorid fumbles it at the presentation.
class Remote : public SheetSprite {
public:
    explicit Remote(VeskEngine& game);

    /// It lands on its button, and blinks and beeps until `stopSound`.
    Script toss();
    void stopSound() { game_.audio.stop(sfxChannelFive); }
};

/// The same remote, tumbling about in 1902.
class Remote1902 : public SheetSprite {
public:
    explicit Remote1902(VeskEngine& game);

    /// From where the cavern puts it to its centre.
    const Point cornerToCentre{halfWidth, halfHeight - 1};

    void flip() { play("flip"); }
    void rest() { play("rest"); }
    void beHeld() { play("held_by_vizeruvorid"); }
};

}  // namespace pindrel
