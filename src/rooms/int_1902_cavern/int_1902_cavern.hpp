#pragma once

#include "actors/pindrel_one_shots.hpp"
#include "actors/vizeruvorid_one_shots.hpp"
#include "props/mushrooms.hpp"
#include "props/remote_overlay.hpp"
#include "props/remotes.hpp"
#include "props/time_flash.hpp"
#include "props/vedazozero.hpp"
#include "rooms/int_1902_cavern/cavern_layout.hpp"
#include "rooms/int_1902_cavern/lane_ride.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// The same spot in 1902, in black and white: a cavern on three levels, with mushrooms for stairs. The hero has to get
/// the machine's dial, the machine and its remote together again, and then it takes him home. There is no other exit.
class Int1902Cavern : public Room, public RemoteHost {
public:
    explicit Int1902Cavern(Game& shared);

    void activateVedazozero() override { resolveRemote(); }

private:
    /// From the bottom up; each is one climbing step above the last.
    enum class Level { Ground, SmallMushroom, LedgeTwo, MushroomTwo, LedgeOne };

    // In int_1902_cavern.cpp
    void enter(SceneId from) override;
    void startAudio() override;
    void addMidGround();
    void addForeground();
    void rebuild();
    void parkOnLedgeOne();
    void handRemoteToVizeruvorid();
    /// Jumps the view, with the sky where a pan would have taken it.
    void cutTo(Point view);
    [[nodiscard]] double ledgeOneView() const;
    /// Plays an effect that dies away, and gives the channel its volume back afterwards.
    Script playFading(Channel channel, const char* file, Ms delay, Ms fade);

    // In cavern_arrival.cpp
    Script arrive();
    Script dropHero(PindrelLand& falling);
    Script dropVizeruvorid();
    Script dropWithBounce(Node& thing, double groundY, Ms time, Channel channel, const char* sound);
    Script loseDial();

    // In cavern_climbing.cpp
    void addClimbingSpots();
    void tapFloor(const Touch& touch, Point spot) override;
    void tapLedgeTwo(const Touch& touch, double spotX);
    void tapLedgeOne(const Touch& touch, double spotX);
    Script walkUpSlope(double spotX);
    Script leaveLanes();
    void reach(Level level);
    Script climbTo(Level level, Facing facing);
    Script stepOntoSmallMushroom();
    Script stepOntoMushroomTwo();
    Script climbToLedgeOne();

    // In cavern_machine.cpp
    void addPuzzleSpots();
    Script takeDial();
    Script popMushroom();
    Script stealMachine();
    Script crash();
    Script takeRemote();
    Script placeDial();
    Script resolveRemote();
    Script sendMachine();
    Script startMachine();
    Script rideHome();

    RoomState::Int1902Cavern& cavern_ = game.roomState.int1902Cavern;
    Level level_ = Level::Ground;

    Ref<Vedazozero1902> machine_;
    Ref<VizeruvoridPresTake> thief_;  ///< Hangs on the machine, and holds the remote once he has it.
    Ref<Group> dialLayer_;
    Ref<Image> dial_;
    Ref<LaneRide> laneRide_;
    Ref<VizeruvoridLand> tumbler_;
    Ref<BabyMushroom> mushroomOne_;
    Ref<BabyMushroom> mushroomTwo_;
    Ref<Mushroom> bigMushroom_;
    Ref<Image> smallMushroom_;
    Ref<Remote1902> remote_;
    Ref<TimeFlash> flash_;
    Group& foreground_ = ground.addGroup();
    // The hero's three places in the order.
    Ref<Group> behindBigMushroom_;
    Ref<Group> beforeBigMushroom_;
    Ref<Group> beforeAll_;
};

namespace cavern {

inline constexpr const char* arrivalSound = "audio/sfx/Vedazozero_Arrival.wav";
inline constexpr const char* tumbleSound = "audio/sfx/Int_1902_Cavern-Vizeruvorid_Tumble.wav";

/// Where Vizeruvorid sits on the machine, and where the remote falls from his hand when he is thrown.
inline constexpr Point saddle{355, -61};
inline constexpr Point remoteFall{-310, 347};

}  // namespace cavern

}  // namespace pindrel
