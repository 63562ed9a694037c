#include "rooms/int_1902_cavern/lane_ride.hpp"

#include "rooms/int_1902_cavern/cavern_layout.hpp"

namespace pindrel {

namespace {

/// A point on the way from the tunnel to the front of the ledge, and the stretch that leads to it.
struct CoursePoint {
    std::array<double, 2> laneX;
    double y;
    double scale;
    Ms time;
};

constexpr CoursePoint laneTable[] = {
    {{1989, 2189}, 830, 0.25, 2250ms},
    {{2039, 2281}, 860, 0.5, 1500ms},
    {{2059, 2399}, 885, 0.75, 1000ms},
    {{2059, 2399}, 913, 1, 750ms},
};

/// Where the hero's centre is in each lane.
constexpr double laneSpots[] = {1759, 2039, 2349};
constexpr Ms swerveTime = 500ms;
constexpr Ms leavingTime = 1000ms;

Point coursePoint(int point, int lane) {
    return {laneTable[point - 1].laneX[lane - 1], laneTable[point - 1].y};
}

}  // namespace

LaneRide::LaneRide(Game& game, Node& tunnelMask, Callback onWreck)
    : Group(game.engine.context), game_(game), tunnelMask_(tunnelMask), onWreck_(std::move(onWreck)) {}

void LaneRide::tapLane(int lane) {
    if (!rideActive_) {
        start();
        return;
    }
    if (lane == 2 && stepsDone_ == 2 && heroLane_ == 0) stepsDone_ = 3;
    stepInto(lane);
}

void LaneRide::leaveLanes() {
    rideActive_ = false;
    stepsDone_ = heroLane_ = 0;
}

Script LaneRide::start() {
    game_.camera->panTo(cavern::size.width);
    hero_.moveOver(laneSpots[0], cavern::ledgeOne);
    co_await hero_.wait();
    hero_.face(Facing::Right);
    rideActive_ = true;
    if (!runs_.isPending()) runs_ = keepRiding();
}

Script LaneRide::stepInto(int lane) {
    const bool isThereAlready = lane == 0 && hero_.x <= laneSpots[0];
    hero_.moveOver(laneSpots[lane], cavern::ledgeOne, isThereAlready ? Gait::Walk : Gait::Run);
    co_await hero_.wait();
    if (lane == 0) hero_.face(Facing::Right);
    heroLane_ = lane;
}

Script LaneRide::keepRiding() {
    for (Ms pause = 500ms; rideActive_; pause = 2500ms) {
        stepsDone_ = 0;
        co_await game_.veskTimer(pause);
        co_await leaveTunnel();

        // Standing in his lane while he is far off sends him over to the other.
        if (heroLane_ == riderLane_) {
            stepsDone_ = 1;
            co_await swerve(1);
        }
        tunnelMask_.isVisible = false;
        co_await goOn(2);

        // Stepping back onto the verge lures him back again.
        const bool isLured = stepsDone_ == 1 && heroLane_ == 0;
        if (isLured) stepsDone_ = 2;
        if (isLured || heroLane_ == riderLane_) co_await swerve(2);
        co_await goOn(3);
        if (heroLane_ == riderLane_) co_await swerve(3);
        co_await goOn(4);

        // And a dash across his path at the last moment is too much for him.
        if (isCutOff()) {
            wreck();
            co_return;
        }
        // At the front of the ledge his wheel runs where the hero stands, so he turns away from it as he leaves,
        // back to where he was a point before, and goes by behind the hero.
        const CoursePoint& behindTheHero = laneTable[2];
        rider_.setAnim("exit_left");
        rider_.scaleProp(leavingTime, behindTheHero.scale);
        co_await rider_.move(leavingTime, {850, behindTheHero.y}, /*silent=*/true);
        co_await rider_.move(500ms, {300, rider_.y - 100}, /*silent=*/true);
        rider_.isVisible = false;
    }
}

Script LaneRide::leaveTunnel() {
    rider_.setScale(0.15);
    rider_.moveTo({1784, 802});
    rider_.isVisible = tunnelMask_.isVisible = true;
    rider_.setAnim("exit_right");
    co_await rider_.move(300ms, {1849, 803}, /*silent=*/true);
    riderLane_ = 1;
    rider_.setAnim("exit_tunnel");
    rider_.scaleProp(laneTable[0].time, laneTable[0].scale, Ease::InQuad);
    co_await rider_.move(laneTable[0].time, coursePoint(1, riderLane_), /*silent=*/true);
}

Wait LaneRide::goOn(int point) {
    const CoursePoint& next = laneTable[point - 1];
    rider_.scaleProp(next.time, next.scale);
    return rider_.move(next.time, coursePoint(point, riderLane_));
}

Wait LaneRide::swerve(int point) {
    rider_.setAnim(riderLane_ == 1 ? "change_lane_right" : "change_lane_left");
    riderLane_ = riderLane_ == 1 ? 2 : 1;
    return rider_.move(swerveTime, coursePoint(point, riderLane_));
}

bool LaneRide::isCutOff() const {
    constexpr double leeway = 80;
    const double nose = hero_.getX();
    return stepsDone_ == 3 && riderLane_ == 1 && nose > cavern::lanes[1].x && nose < cavern::lanes[2].x + leeway;
}

Script LaneRide::wreck() {
    co_await swerve(4);
    game_.disableTouch();
    // A tap during the last swerve must not lead to a climb, or to another run, in the middle of the wreck.
    hero_.cancelWaits();
    rider_.setAnim("wreck");
    game_.audio.replace(squirrelSFXThree, "audio/sfx/Int_1902_Cavern-Vedazozero_Wreck.wav");
    co_await game_.veskTimer(166ms);
    co_await rider_.move(swerveTime, coursePoint(4, 1));
    game_.audio.stop(sfxChannelTwo);
    rider_.isVisible = false;
    leaveLanes();
    onWreck_();
}

}  // namespace pindrel
