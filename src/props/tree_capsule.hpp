#pragma once

#include "props/pull_prop.hpp"

namespace pindrel {

/// A capsule that hangs by its parachute from a branch in the forest, and can be pulled down. Until the manual has
/// been taken out of it, the manual shows.
class TreeCapsule : public PullProp {
public:
    TreeCapsule(VeskEngine& game, bool holdsManual);

    /// The part that takes touches.
    [[nodiscard]] Sprite& capsuleSprite() const { return *capsuleSprite_; }
    void fall() { play("fall"); }
    void giveUpManual() { play("rest"); }

private:
    Sprite* capsuleSprite_;
};

}  // namespace pindrel
