#pragma once

#include "actors/hopper.hpp"

namespace pindrel {

struct SquirrelHop {
    double hopDistance = 25;  ///< For each airborne entry.
    double jumpHeight = -6;   ///< For each rising entry.
    bool leaves = false;      ///< Its hops fade away, and it is removed at the end.
};

/// A party guest, who hops to the right. Placed by the middle of its right edge.
class Squirrel : public Hopper {
public:
    Squirrel(VeskEngine& game, Channel channel);

    Script move(double targetX, SquirrelHop style);

private:
    void onHopEntry(int entry) override;
    [[nodiscard]] std::string_view restSequence() const override { return "rest"; }

    Channel sfxChannel_;
    double jumpHeight_ = 0;
};

}  // namespace pindrel
