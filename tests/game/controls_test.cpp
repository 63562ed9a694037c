/*
 * Plays short scripts of pointer moves, taps and keys against the whole game and checks the
 * cursor, the overlays and the alerts that result. Lines of a script run in order, and an "expect"
 * among them looks at the state at that moment, so where a "settle" or a "wait" stands matters.
 * Places are given in the room, on a card, on an inventory item or on the screen.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/playing.hpp"

namespace {

using namespace pindrel;
using namespace support;

TEST(DrawnCursor, ShowsWhatCanBeDoneAndOnlyWithinReach) {
    Playing playing;
    playing.startFrom({.currRoom = SceneId::ExtHouse, .currInventory = {Item::UnInvite, Item::DogTag}});
    // The same spots are visited in different states, so that only the state can explain the
    // change. (50, 1200) gives "leftArrow" at first but keeps "walk" while the button is held.
    // (1308, 1440) gives "verticalDrag" in the room and "walk" under the inventory. The right
    // arrow is looked for only after he has approached, since the cursor tells of what is within
    // reach.
    playing.play(R"(move room 50 1200
                    expect cursor "leftArrow"
                    move room 500 1000
                    expect cursor "upArrow"
                    move room 800 1500
                    expect cursor "walk"

                    # It stays as it is while the button is down.
                    press room 800 1500
                    move room 50 1200
                    expect cursor "walk"
                    release room 1000 1500
                    approach 1450
                    move room 1450 1000
                    expect cursor "rightArrow"
                    move room 1308 1440
                    expect cursor "verticalDrag"

                    # With the inventory open, only its icons answer. A drag hides the cursor.
                    key tab
                    expect cursor null
                    settle
                    move room 1308 1440
                    expect cursor "walk"
                    move item "Dog Tag"
                    expect cursor "hover"
                    press item "Dog Tag"
                    expect cursor null
                    release item "Dog Tag"
                    expect cursor "hover"

                    # Likewise under a close-up.
                    inventory close
                    approach 50
                    inventory open
                    tap item "Un-Invite"
                    wait 500
                    move 50 400
                    expect cursor "walk"
                    move mid 0 0
                    expect cursor "hover"

                    # Nothing of the close control's cursor is left once that has gone.
                    tap 974 50
                    until overlay null
                    move 800 60
                    expect cursor "walk")");
}

TEST(Keys, TabOpensTheInventoryInARoomAndLeadsBackToItFromACloseUp) {
    Playing playing;
    // The first Tab comes before a game is entered and the second right after "continue", before
    // things have settled; neither may open anything. If the second of the two repeated presses
    // counted, it would close the inventory again and inventoryOpen would be false. The spread
    // must be 2 at the end although Tab cut into the turn, so an interrupted turn still counts as
    // made.
    playing.play(R"(file save {"currRoom": "rooms.ext_forest", "currInventory": [{"label": "Squirrel Manual"}]}
                    settle
                    key tab
                    expect overlay null
                    continue
                    key tab
                    expect overlay null
                    settle

                    # A second press is ignored while it slides in.
                    repeat 2 key tab
                    wait 300
                    expect inventoryOpen true
                    tap item "Squirrel Manual"
                    wait 500

                    # In the middle of a turn of the page.
                    tap card 0 0
                    key tab
                    wait 500
                    expect overlay "quarnel.inventory"
                    expect fullScreenOverlay false
                    expect manualSpread 2
                    key tab
                    settle
                    expect overlay null)");
}

TEST(Keys, EscapeAsksBeforeItQuitsAndSaves) {
    Playing playing;
    playing.startFrom({.currRoom = SceneId::ExtForest});
    // The tap starts an errand and the alert comes up while it is under way.
    playing.play("tap room 1410 540 \n key escape \n expect alert \"Pindrel\"");
    // The system's cursor is there just while the alert is up; once that is answered it is hidden
    // again.
    EXPECT_TRUE(playing.session.machine().isSystemCursorShown());
    // The errand is finished behind the open alert, as tpTaken turning true shows. Button 1 then
    // closes the alert and the game stays.
    playing.play("until roomState.ext_forest.tpTaken true \n alert 1 \n wait 100 \n expect hasExited false");
    EXPECT_FALSE(playing.session.machine().isSystemCursorShown());
    // Button 2 quits. The save held no items at the start, so the one found after "continue"
    // proves that what was picked up during the alert was saved.
    playing.play(R"(key escape
                    alert 2
                    expect hasExited true
                    continue
                    expect inventory ["Astronaut TP"])");
}

/// How many times a picture is drawn on the screen as it stands.
long timesDrawn(const Playing& playing, std::string_view file) {
    // A picture is shared by whatever draws the same file, so comparing with the one the context
    // gives finds its uses without looking at names.
    const auto picture = playing.game().engine.context.picture(file);
    return std::ranges::count_if(playing.game().engine.drawList(), [&](const auto& item) {
        // get_if gives null for another kind of item or fill, so things that are not pictures fall
        // through to false.
        const auto* quad = std::get_if<engine::Quad>(&item);
        const auto* image = quad ? std::get_if<engine::fill::Image>(&quad->fill) : nullptr;
        return image && image->picture == picture;
    });
}

TEST(CloseUps, HideTheirCrossWhileTheInventoryIsOpenOverThem) {
    Playing playing;
    GameState save{.currRoom = SceneId::ExtPartyTree, .currInventory = {Item::DogTag}};
    save.roomState.extPartyTree.vizeruvoridArrived = true;
    playing.startFrom(save);
    playing.play(R"(approach 1690
                    tap room 1690 640
                    until fullScreenOverlay true
                    settle)");
    // Each count is taken after a "settle", so that the inventory is fully in or out. The cross
    // must come back on its own when the inventory closes.
    constexpr std::string_view cross = "images/UI/Close_Gray.png";
    EXPECT_EQ(timesDrawn(playing, cross), 1);
    playing.play("key tab \n settle");
    EXPECT_EQ(timesDrawn(playing, cross), 0);
    playing.play("key tab \n settle");
    EXPECT_EQ(timesDrawn(playing, cross), 1);
}

TEST(TouchScreens, HaveNoCursorAndNoKeys) {
    Playing playing(tablet);
    playing.startFrom({.currRoom = SceneId::ExtHouse});
    // With a desktop's pointer the same spot shows "leftArrow", as the first case has it. Here
    // there is no cursor, and Tab and Escape bring up neither the inventory nor the question about
    // quitting.
    playing.play("move room 50 1200 \n expect cursor null \n key tab \n key escape");
    playing.play("expect overlay null \n expect alert null");
}

TEST(InfoCard, OpensItsPageOnlyFromItsBack) {
    Playing playing;
    // A reference, so the pages opened by the later scripts are seen through it too.
    const auto& opened = playing.session.machine().openedPages();
    // This tap falls on the spot that later opens the page, but the card still shows its front, so
    // it only turns the card over.
    playing.play("settle \n tap 690 380 \n settle \n tap card 0 104 \n wait 300");
    EXPECT_THAT(opened, testing::IsEmpty());

    // One long drag turns it once, to the front, and a tap turns it back.
    playing.play("drag card -300 0 card 300 0 20 \n tap card 0 104 \n wait 300 \n tap card 0 104");
    // Stops here if no page was opened, since the next line reads the first entry. That entry is a
    // path within the asset folder, and a file must exist there.
    ASSERT_THAT(opened, testing::SizeIs(1));
    EXPECT_TRUE(std::filesystem::exists(playing.session.setup.assets / opened[0]));
}

}  // namespace
