#pragma once

#include "actors/pindrel_one_shots.hpp"
#include "props/crater_hatch.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// The shaft under the crater, two screens high. The only way from its rim to its floor is to float down in the
/// paraboot, and there is none back. At the bottom is the hatch into the party tree's cellar.
class IntCrater : public Room {
public:
    explicit IntCrater(Game& shared);

private:
    void enter(SceneId from) override;
    void tapFloor(const Touch& touch, Point spot) override;

    void addRim();
    void standOnFloor(double noseX, double floorY);
    void showHatch();

    void returnToBrink();
    void tapShaft();
    Script peekDown();
    Script jump();
    Script tapHatch();

    RoomState::IntCrater& crater_ = game.roomState.intCrater;
    CraterHatch& hatchPanel_ = add<CraterHatch>(game, [this] { showHatch(); });
    Group& rim_ = ground.addGroup();
    Ref<Image> droppedParaboot_;
    Ref<Image> closedHatch_;
    Ref<Image> openHatch_;
    Ref<Rectangle> hatchHotspot_;
    Ref<PindrelParabootFloat> floater_;
};

}  // namespace pindrel
