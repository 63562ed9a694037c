/*
 * Drags a boot from the inventory onto the hero in many spots and checks which way he faces once
 * he rides, or that he refuses. The spots are rows of a table, and a single game is started afresh
 * from a save for each of them. A second case compares dragging the boot with tapping it, by how
 * far the icon and the label in the inventory are dimmed during the ride and after it.
 */
#include "quarnel/inventory.hpp"
#include "support/playing.hpp"

namespace {

using namespace pindrel;
using enum Facing;
using enum SceneId;

constexpr Item moonBoot = Item::ZiziRode;
constexpr Item paraboot = Item::Paraboot;
// Empty on purpose: a row that expects this expects no ride at all.
constexpr std::optional<Facing> refused;

// One spot and its outcome. `nose` is the x at which he is placed, `facing` the way he looks
// before, and `ridesFacing` the way he looks in the boot. `standing` names a flag of the hero to
// set, if the spot needs one.
struct Drop {
    const char* what;
    SceneId room;
    Item boot;
    double nose;
    Facing facing;
    std::optional<Facing> ridesFacing;
    bool Hero::*standing = nullptr;
    bool isPassageOpen = false;
};

// Rows often come in pairs that differ in one thing, so a change of rule shows which side of it
// moved. At the screen's edge, 249 turns him to the right, while 250 leaves him facing left. By
// the dresser, 1000 leaves him as he is with the passage closed and turns him with it open.
const Drop drops[] = {
    {"in the dark", IntDogCave, moonBoot, 500, Left, refused},
    {"on the dresser", IntHouse, moonBoot, 700, Left, refused, &Hero::onDresser},
    {"at the dresser", IntHouse, moonBoot, 750, Left, Right, &Hero::atDresser},
    {"near the dresser", IntHouse, moonBoot, 900, Right, Left},
    {"clear of the dresser", IntHouse, moonBoot, 1000, Left, Left},
    {"near the slid dresser", IntHouse, moonBoot, 1000, Left, Right, nullptr, true},
    {"just back from the cave", IntHouse, moonBoot, 710, Right, Right, nullptr, true},
    {"on the meteor", ExtForest, paraboot, 556, Left, refused, &Hero::onMeteor},
    {"at the crat", ExtCratPass, moonBoot, 560, Right, refused, &Hero::atGiantCrat},
    {"at the crat, in the paraboot", ExtCratPass, paraboot, 560, Right, Right, &Hero::atGiantCrat},
    {"near the crat", ExtCratPass, moonBoot, 500, Right, Left},
    {"near the crat that has moved", ExtCratPass, moonBoot, 500, Right, Right, nullptr, true},
    {"facing the tree", ExtPartyTree, moonBoot, 1417, Right, Left},
    {"facing away from the tree", ExtPartyTree, moonBoot, 1500, Left, Left},
    {"the same in the paraboot", ExtPartyTree, paraboot, 1500, Left, Right},
    {"on the crater's rim", IntCrater, paraboot, 15, Left, Right},
    {"facing the screen's edge", ExtHouse, moonBoot, 249, Left, Right},
    {"far enough from it", ExtHouse, moonBoot, 250, Left, Left},
};

TEST(BootRules, TurnHimAwayFromWhatHeWouldHopIntoOrRefuse) {
    support::Playing playing;
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.what);
        GameState save{.currRoom = drop.room, .currInventory = {drop.boot}};
        // Sets the flag in both rooms that have such a passage, as a row uses only one of them.
        save.roomState.intHouse.passageOpen = save.roomState.extCratPass.passageOpen = drop.isPassageOpen;
        playing.startFrom(save);

        Hero& hero = playing.hero();
        hero.face(drop.facing);
        hero.place(drop.nose, hero.y);
        // The flag is set directly, after he has been placed, because he is put on the spot and
        // does not walk there.
        if (drop.standing != nullptr) hero.*drop.standing = true;
        playing.camera().panTo(hero.x);
        playing.play("settle \n inventory open \n drag item \"" + std::string(itemLabel(drop.boot)) +
                     "\" hero \n settle");

        // The two boots have separate states, so the question depends on which one was dragged.
        const bool isRiding = drop.boot == paraboot ? hero.inParaboot() : hero.inMoonBoot();
        // One comparison covers both outcomes: without a ride the left side is empty, which equals
        // only a refusal, and with one it holds his direction.
        EXPECT_EQ(isRiding ? std::optional(hero.facing()) : refused, drop.ridesFacing);
    }
}

/// A boot entered from the panel dims its icon there, and its label only if the icon was dragged out to him.
TEST(BootRules, LeaveTheLabelAsTheTouchLeftItWhileTheBootIsInUse) {
    support::Playing playing;
    // Both rounds start from the same save, so they differ only in how the boot gets to him.
    for (const bool isDragged : {false, true}) {
        SCOPED_TRACE(isDragged ? "dragged" : "tapped");
        const GameState save{.currRoom = ExtForest,
                             .currInventory = {Item::GumWad, Item::BowTie, Item::Mustache, Item::Remote,
                                               Item::SquirrelManual, moonBoot}};
        playing.startFrom(save);
        playing.play("inventory open \n settle");
        // A cast to a reference throws if the overlay is something else, so the rows below cannot
        // be read from the wrong kind of scene.
        const auto& inventory = dynamic_cast<const pindrel::Inventory&>(*playing.game().engine.director.overlay());
        const ItemRow& row = *inventory.rowOf(moonBoot);
        Hero& hero = playing.hero();
        if (isDragged) {
            playing.play(R"(drag item "Zizi Rode" hero 1)");
        } else {
            // Low in the panel, and he under it, so that a tap on the icon already meets him.
            hero.place(playing.camera().currXOffset() + row.icon.contentBounds().centre().x, hero.y);
            // The camera's offset turns the icon's place on the screen into one in the room: an
            // offset of 300 and an icon centred at 120 put him at 420. If the two did not overlap,
            // the tap would not be the case meant here, so the test stops.
            ASSERT_TRUE(hero.contentBounds().meets(row.icon.contentBounds()));
            playing.play(R"(tap item "Zizi Rode")");
        }
        playing.play("wait 500");
        ASSERT_TRUE(hero.inMoonBoot());
        EXPECT_EQ(row.icon.alpha, dimmedAlpha);
        // The icon is dimmed either way. The label is dimmed only after the drag, and keeps its
        // full alpha of 1 after the tap.
        EXPECT_EQ(row.label.alpha, isDragged ? dimmedAlpha : 1);

        // Tapping the same icon again during the ride brings both back to full, whichever way it
        // began.
        playing.play(R"(settle
                        tap item "Zizi Rode"
                        wait 500)");
        EXPECT_EQ(row.icon.alpha, 1);
        EXPECT_EQ(row.label.alpha, 1);
    }
}

}  // namespace
