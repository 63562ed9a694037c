#pragma once

#include "actors/game.hpp"
#include "actors/vizeruvorid_vedazozero.hpp"

namespace pindrel {

/// The puzzle on the top ledge. Vizeruvorid rides out of a tunnel and down two lanes, again and again, swerving away
/// from whichever the hero stands in; lane 0 is the verge. Three well-timed moves in one run make him swerve once too
/// often.
class LaneRide : public Group {
public:
    /// `tunnelMask` hides the rider until he is out. `onWreck` is called, with touch off, as he is thrown.
    LaneRide(Game& game, Node& tunnelMask, Callback onWreck);

    [[nodiscard]] bool rideActive() const { return rideActive_; }
    [[nodiscard]] int currLane() const { return heroLane_; }

    void tapLane(int lane);
    /// The run under way ends normally, and no other follows.
    void leaveLanes();

private:
    Script start();
    Script stepInto(int lane);
    Script keepRiding();
    Script leaveTunnel();
    Wait goOn(int point);
    Wait swerve(int point);
    [[nodiscard]] bool isCutOff() const;
    Script wreck();

    Game& game_;
    Hero& hero_ = *game_.player;
    Node& tunnelMask_;
    Callback onWreck_;
    VedazozeroRider& rider_ = hidden(add<VedazozeroRider>(game_));
    bool rideActive_ = false;
    int heroLane_ = 0;  ///< That of his last move that has ended.
    int riderLane_ = 1;
    int stepsDone_ = 0;  ///< Of the three, in this run.
    Wait runs_;
};

}  // namespace pindrel
