#pragma once

#include "actors/pindrel_actor.hpp"

namespace pindrel {

/// The globe on the dresser, which is also the secret passage's switch.
class Globe : public SheetSprite {
public:
    explicit Globe(VeskEngine& game);

    void spin(Facing direction);
    /// A nudge. Ignored while the last one is still heard.
    void tap();

private:
    Wait nudge_;
};

}  // namespace pindrel
