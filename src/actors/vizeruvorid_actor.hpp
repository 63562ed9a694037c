#pragma once

#include "actors/hopper.hpp"
#include "actors/pindrel_actor.hpp"

namespace pindrel {

/// Vizeruvorid as he waits in the house: he holds out the envelope, turns, and hops away.
class Vizeruvorid : public Hopper {
public:
    explicit Vizeruvorid(VeskEngine& game);

    void holdBackEnvelope() { play("uninvite_rest"); }
    /// Does nothing if he is at it already.
    void holdOutEnvelope();
    [[nodiscard]] bool isHoldingOutEnvelope() const { return sequence() == "uninvite" && frame() == numFrames(); }

    Script flip();
    /// Hops the way he faces, as far as `targetX` is from him.
    Script move(double targetX, bool fadeHops);
    /// Removes him, and gives his channel its volume back.
    void destroy();

private:
    [[nodiscard]] std::string_view restSequence() const override;

    Facing facing_ = Facing::Left;
};

}  // namespace pindrel
