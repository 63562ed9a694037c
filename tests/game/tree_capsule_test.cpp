#include "props/tree_capsule.hpp"

#include "support/playing.hpp"

namespace {

using namespace pindrel;
using namespace support;

/// The capsule in the forest's scene, or null.
const TreeCapsule* findCapsule(const engine::Node& node) {
    if (const auto* capsule = dynamic_cast<const TreeCapsule*>(&node)) return capsule;
    for (const auto& child : node.children()) {
        if (const TreeCapsule* capsule = findCapsule(*child)) return capsule;
    }
    return nullptr;
}

std::string shownByCapsule(const Playing& playing) {
    const TreeCapsule* capsule = findCapsule(*playing.game().engine.director.scene());
    return capsule != nullptr ? capsule->capsuleSprite().sequence() : "no capsule";
}

/// Its picture holds the manual for as long as there is one to take, on this visit and on the next.
TEST(TreeCapsule, ShowsTheManualJustUntilItIsTaken) {
    Playing playing;
    GameState save{.currRoom = SceneId::ExtForest};
    save.roomState.extHouse.houseDestroyed = true;
    playing.startFrom(save);
    EXPECT_EQ(shownByCapsule(playing), "stocked");

    playing.play(R"(approach 670
                    tap room 670 690
                    until hero.y 559
                    settle
                    tap room 520 470
                    until roomState.ext_forest.manualTaken true)");
    EXPECT_EQ(shownByCapsule(playing), "rest");

    playing.play("event exit \n continue \n settle");
    EXPECT_EQ(shownByCapsule(playing), "rest");
}

}  // namespace
