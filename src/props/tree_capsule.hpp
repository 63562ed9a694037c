#pragma once

#include "props/pull_prop.hpp"

namespace pindrel {

/// A capsule that hangs by its parachute from a branch in the forest, and can be pulled down.
class TreeCapsule : public PullProp {
public:
    explicit TreeCapsule(VeskEngine& game);

    /// The part that takes touches.
    [[nodiscard]] Sprite& capsuleSprite() const { return *capsuleSprite_; }
    void fall() { play("fall"); }

private:
    Sprite* capsuleSprite_;
};

}  // namespace pindrel
