#pragma once

#include "props/crank.hpp"
#include "quarnel/vesk_engine.hpp"

namespace pindrel {

/// The two meshing gears and the belt behind the party tree's panel. Every movement of a finger round either gear
/// turns both a little. They go one way only, and for one full turn.
class GearTrain : public Group {
public:
    GearTrain(VeskEngine& game, Callback onFullTurn);

    static constexpr Point smallGearCentre{512, 594.5};
    static constexpr Size smallGearSize{184, 185};
    /// How far down the panel the small gear reaches.
    static constexpr double lowest = smallGearCentre.y + smallGearSize.height / 2;

    Image& bigGear() const { return *big_; }
    Image& smallGear() const { return *small_; }

    /// Back to where the room remembers them.
    void reset();
    void drag(Image& gear, const Touch& touch);

private:
    void swapBelt();
    Script jiggle(int sense);

    VeskEngine& game_;
    Callback onFullTurn_;
    std::array<Image*, 2> belts_{};
    Ref<Image> big_;
    Ref<Image> small_;
    Crank crank_;
    /// The big gear's angle in tenths of a degree, so that a turn's many small steps add up exactly.
    int tenths_ = 0;
    Wait beltSwap_;
};

}  // namespace pindrel
