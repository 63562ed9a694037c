/*
 * Checks that cut scenes, films and music keep their course whatever the player or the settings
 * did just before them. The cases start from a save or a new game, play a script up to a critical
 * moment, and then look into the running game: who has control, which film is on, how far the
 * music has come. Times are measured in the game's own clock, so they can be compared with tight
 * limits.
 */
#include <gmock/gmock.h>

#include "support/playing.hpp"

namespace {

using namespace pindrel;
using namespace support;

/// The player has touch during a walk, and what the walk leads to may begin in the middle of whatever they do with it.
TEST(CutScenes, KeepTouchOffWhateverTheInventoryWasDoingAsTheyBegan) {
    // Either walk leads to a cut scene. With six things to do in the inventory and four moments to
    // do them, that makes 48 runs, each from the same save.
    constexpr const char* errands[] = {"tap room 2000 600", "tap room 1410 540"};
    const struct {
        const char* ready;
        const char* act;
    } fidgets[] = {
        {"", "key tab"},
        {"inventory open", "key tab"},
        {"inventory open", "tap 924 731"},
        {"inventory open", R"(tap item "Bow Tie")"},
        {"inventory open", R"(tap item "Remote")"},
        {"inventory open", R"(drag item "Gum Wad" item "Mustache" 1)"},
    };
    // Holds the four items that the actions below tap or drag.
    const GameState save{.currRoom = SceneId::ExtForest,
                         .currInventory = {Item::BowTie, Item::Remote, Item::GumWad, Item::Mustache},
                         .pindrelBowTie = true};

    Playing playing;
    for (const char* errand : errands) {
        for (const auto& [ready, act] : fidgets) {
            // Counted back from the arrival, so the act is done just before the cut scene begins
            // and may still be going on when it does.
            for (const int framesEarly : {1, 2, 3, 8}) {
                SCOPED_TRACE(testing::Message() << errand << "; " << act << "; " << framesEarly << " frames early");
                playing.startFrom(save);
                playing.play(errand);
                Game& game = playing.game();
                // Reads how long the walk he has just begun will take, less one frame. He must be
                // walking here, as the value is taken without a check.
                const Ms walk = *playing.hero().waitTime() - frameTime;
                // Both waits are set before `ready` is played, because opening the inventory may
                // take time of its own and would push the moments back.
                const Wait arrival = game.after(walk);
                const Wait moment = game.after(walk - framesEarly * frameTime);
                playing.play(ready);
                playing.await(moment);
                playing.play(act);
                playing.await(arrival);
                // Looks twenty times, 33 ms apart, so control that came back for a moment in the
                // first 600 ms or so would be caught.
                playing.play("repeat 20 expect playerControl false; wait 33");
                // Once the scene is over the inventory must open again, so nothing of the
                // interrupted action may be left in its way.
                playing.play("settle \n inventory open");
            }
        }
    }
}

TEST(Films, AreHeardJustWhenSoundIsOnWhateverAFadeDidToTheChannels) {
    for (const bool isSoundOn : {true, false}) {
        Playing playing(wideDesktop);
        // The settings are written before "continue", so they are in place when the room and its
        // film come up.
        playing.play("file settings " + encodeSettings({.sfxActive = isSoundOn}));
        playing.play(R"(file save {"currRoom": "rooms.int_party_tree"}
                        continue)");
        // Brings all channels down at once. The film's sound must follow the setting alone, and
        // not the state this leaves behind.
        playing.game().audio.fadeOutAll(0ms);
        playing.play("wait 100");
        // The film is looked for as the last child of the scene, on top of the rest. The cast
        // gives null if something else is there, and the next line stops the test.
        const Film* film = dynamic_cast<const Film*>(playing.game().engine.director.scene()->children().back().get());
        ASSERT_NE(film, nullptr);
        EXPECT_EQ(film->isMuted, !isSoundOn);
    }
}

TEST(Films, ThatAreMissingHoldNothingUp) {
    // Declared before the game, so it is removed only after the game that reads from it has ended.
    const TemporaryFolder assets;
    // Links everything except the films into a new folder. The path is made absolute because a
    // relative link would be resolved from the folder in which it lies.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::absolute("assets"))) {
        const auto name = entry.path().filename();
        if (name != "videos") std::filesystem::create_symlink(entry, assets.path() / name);
    }
    Playing playing(desktop, assets.path());
    // The whole story has to play through without its films; a scene that waited for one would
    // stop the walkthrough.
    playing.play("include story/walkthrough.replay");
    // Films left out must still be reported: six problems name the folder, no more and no fewer.
    EXPECT_THAT(playing.session.machine().problems(), testing::Contains(testing::HasSubstr("videos/")).Times(6));
}

TEST(TheNewGame, ShakesTheHouseAsTheSkyHasRisenJustAfterTheLandingFilm) {
    Playing playing;
    playing.play(R"(until scene "rooms.main_menu"
                    settle
                    tap 690 380
                    until overlay "props.info_card"
                    settle
                    tap card 0 0
                    wait 300
                    tap 974 50
                    until scene "rooms.int_house")");
    const auto& scene = *playing.game().engine.director.scene();
    // Looks through the children afresh at each call, since the film is removed from the scene
    // while the loop below steps.
    const auto hasFilm = [&scene] {
        return std::ranges::any_of(scene.children(),
                                   [](const auto& child) { return dynamic_cast<Film*>(child.get()); });
    };
    const Group& room = playing.camera().roomGroup;
    // The room's height at rest. The first step at which it differs is taken as the start of the
    // shaking.
    const double level = room.y;

    while (hasFilm()) playing.session.step();
    const Ms filmGone = playing.game().engine.now();
    while (room.y == level) playing.session.step();
    // The sky rises for 4000 ms from the film's start, and the film goes at 3900 ms; frames add a little.
    const Ms gap = playing.game().engine.now() - filmGone;
    // The least gap is 4000 - 3900 = 100 ms, and the upper limit leaves less than another 100 ms
    // for the frames.
    EXPECT_GE(gap, 100ms);
    EXPECT_LT(gap, 200ms);
}

/// The room never offers the gift once the house is gone, so the gift is put up here by hand.
TEST(TheGift, OnlyClicksWhenTheHouseIsGoneAlready) {
    GameState save{.currRoom = SceneId::ExtPartyTree};
    // Sets both flags at once: the gift is open to be taken and the house is already destroyed.
    save.roomState.extPartyTree.giftOpen = save.roomState.extHouse.houseDestroyed = true;
    Playing playing;
    playing.startFrom(save);
    playing.game().showOverlay(SceneId::Gift);
    // Control is taken away for a moment after the tap and then given back, with the gift still on
    // the screen. If the tap went on to a scene about the house, the overlay or the control would
    // differ at the end.
    playing.play(R"(until overlay "props.gift"
                    wait 500
                    tap mid 0 0
                    wait 100
                    expect playerControl false
                    settle
                    wait 1000
                    expect overlay "props.gift"
                    expect playerControl true)");
}

TEST(TheRecord, CarriesOnInTheHouseFromWhereItWasInTheDogCave) {
    GameState save{.currRoom = SceneId::IntDogCave};
    save.roomState.intHouse.recordPlaying = save.roomState.intHouse.passageOpen = true;
    Playing playing;
    playing.startFrom(save);
    // Lets the record run for 20 s first, so that a restart, with a position near zero, could not
    // be taken for carrying on. Control is lost as the change of room begins, and the position is
    // read at that point.
    playing.play("wait 20000 \n tap room 990 600 \n until playerControl false");
    const Ms left = playing.game().audio.position(musicChannel);
    playing.play(R"(until scene "rooms.int_house")");
    // The music should have advanced by just the length of the fade between the rooms, give or
    // take 100 ms.
    EXPECT_NEAR(playing.game().audio.position(musicChannel).count(), (left + defaultFade).count(), 100);
}

}  // namespace
