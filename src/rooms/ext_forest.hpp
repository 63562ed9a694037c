#pragma once

#include "items/pickup.hpp"
#include "props/tree_capsule.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// An alien wood with an astronaut's abandoned camp. His toilet paper still hangs there. After the explosion a capsule
/// is caught in a tree, within reach from the top of a meteor: it holds the manual, and brings down a parachute.
class ExtForest : public Room {
public:
    explicit ExtForest(Game& shared);

private:
    void enter(SceneId from) override;
    void tapFloor(const Touch& touch, Point spot) override;

    void addMeteor();
    void addToiletPaper(Group& foreground);
    void addWreckage();
    void addTreeCapsule();

    Script climbUp();
    Script climbDown(double towardsX);
    Script takeToiletPaper(Node& roll);
    void touchCapsule(const Touch& touch);
    Script takeManual();
    Script bringDownCapsule();

    RoomState::ExtForest& forest_ = game.roomState.extForest;
    const Condition onTheMeteor_ = [this] { return hero.onMeteor; };
    const Condition onTheGround_ = [this] { return !hero.onMeteor; };
    Ref<Group> wholeRoll_;
    Ref<Image> tornPaper_;
    Ref<Group> wreckage_;
    Ref<TreeCapsule> treeCapsule_;
    Ref<Rectangle> capsuleHover_;
    Ref<Image> leftTrees_;
};

}  // namespace pindrel
