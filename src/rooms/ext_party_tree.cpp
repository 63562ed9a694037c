/*
 * Runs the clearing around the lift: the hero sheds his disguise on his first visit, works the
 * panel, meets Vizeruvorid and fetches the gift. The panel calls back through
 * raiseVizeruvoridElevator and raiseGiftElevator, and the gift overlay through openGift and
 * houseDestroyed. hero.atPanel and atGift_ record where he stands; they are set after a walk and
 * cleared when he moves. What has happened is kept in tree_, from which the constructor restores
 * the scene.
 */
#include "rooms/ext_party_tree.hpp"

#include <utility>

#include "actors/pindrel_one_shots.hpp"

namespace pindrel {

namespace {

constexpr Scenery skyPictures[] = {
    {"ext_party_tree/ExtPT_Sky1.jpg", {0, 0, 1024, 768}},
    {"ext_party_tree/ExtPT_Sky2.jpg", {1024, 0, 1024, 768}},
};

constexpr Scenery groundPictures[] = {
    {"ext_party_tree/ExtPT_Mask1.png", {0, 0, 1024, 768}},
    {"ext_party_tree/ExtPT_Mask2.png", {1024, 0, 1024, 768}},
    {"ext_party_tree/ExtPT_Foreground1.jpg", {0, 0, 1024, 768}, Blend::Multiply},
    {"ext_party_tree/ExtPT_Foreground2.jpg", {1024, 0, 1024, 768}, Blend::Multiply},
};

constexpr RoomPlan plan{.size = {2048, 768}, .floor = 650, .sky = skyPictures, .ground = groundPictures};

constexpr Scenery doorFrame{"ext_party_tree/ExtPT_Mask.png", {1666, 504, 250, 230}};
constexpr Rect panelHotspot{1651, 602, 80, 80};
constexpr const char* liftSound = "audio/sfx/Ext_Party_Tree-Elevator_Ascend_Descend.wav";

}  // namespace

ExtPartyTree::ExtPartyTree(Game& shared) : Room(shared, plan) {
    addLeftExit(SceneId::ExtCratPass);
    addLift();
    // Added after the lift, so that the frame is drawn over the doors and whoever is behind them.
    addScenery(ground, doorFrame);
    openPanel_ = addScenery(ground, {"ext_party_tree/ExtPT_PanelOpen.png", {1675, 615, 30, 54}});
    openPanel_->isVisible = tree_.panelOpen;
    addTapSpot(panelHotspot, [this] { goToPanel(/*thenOpen=*/true); });
    // Made before the hero, so that distant capsules added later still stand behind him.
    backCapsules_ = ground.addGroup();
    addHero(-392);
    clearWhenHeMoves(hero.atPanel);
    clearWhenHeMoves(atGift_);
    // Comes last because it may add capsules at once, which needs backCapsules_ to exist.
    awaitGuests();
}

void ExtPartyTree::addLift() {
    closedGift_ = hidden(addScenery(ground, {"ext_party_tree/ExtPT_GiftSm.png", {1755, 670, 70, 55}}));
    openedGift_ = hidden(addScenery(ground, {"ext_party_tree/ExtPT_GiftSmOpen.png", {1755, 670, 87, 55}}));
    // The gift can be tapped while the doors stand open and the house is whole.
    limitTo(addTapSpot({1740, 667, 100, 70}, [this] { fetchGift(); }),
            [this] { return doors_->areOpen() && !houseDestroyed_; });

    if (!tree_.vizeruvoridArrived) {
        vizeruvorid_ = ground.add<VizeruvoridTake>(game);
        vizeruvorid_->moveTo({1740 + vizeruvorid_->halfWidth, 640});
    }
    // Added after the gift and Vizeruvorid, so that closed doors hide them.
    doors_ = ground.add<PartyTreeDoors>(game);
    doors_->placeCorner({1719, 531});
    if (tree_.giftArrived && !houseDestroyed_) {
        showGift();
        doors_->showOpen();
    }
}

void ExtPartyTree::enter(SceneId from) {
    if (!isRoom(from)) {
        hero.place(1024, roomFloor);
        camera.position({-400, 0});
        appear();
    } else if (tree_.firstTime) {
        shakeOffDisguise();
    } else {
        walkIn(250, Follow::No);
    }
}

Script ExtPartyTree::shakeOffDisguise() {
    auto& shaker = hidden(ground.add<PindrelShake>(game));
    shaker.moveTo({227 - shaker.halfWidth, roomFloor - 22});
    game.fadeIn();
    startAudio();
    hero.wear(Costume::BowTie);
    hero.wear(Costume::Mustache);
    hero.move(208, roomFloor);
    co_await waitForPlayer();

    // The shaking is a separate sprite that takes his place for 1500 ms. The costume comes off
    // while he is hidden, so he returns without it.
    hero.isVisible = false;
    shaker.isVisible = true;
    shaker.play();
    co_await veskTimer(1500ms);
    hero.takeOff(Costume::Mustache);
    hero.takeOff(Costume::BowTie);
    game.invRemoveItem(Item::Gumstache);
    game.invRemoveItem(Item::BowTie);
    shaker.remove();
    hero.isVisible = true;
    tree_.firstTime = false;
    game.allowTouch();
}

void ExtPartyTree::tapFloor(const Touch& touch, Point spot) {
    constexpr double leftLimit = 50;
    constexpr double rightLimit = 1920;
    if (spot.x <= leftLimit || spot.x >= rightLimit) return;
    // Left of the frame, at 1666, he walks freely. From there up to 1920 a tap just brings him to
    // the panel, unless he is already at the panel or the gift.
    if (spot.x < doorFrame.frame.x) {
        hero.atPanel = atGift_ = false;
        roomTouch(touch);
    } else if (!hero.atPanel && !atGift_) {
        goToPanel(/*thenOpen=*/false);
    }
}

Script ExtPartyTree::goToPanel(bool thenOpen) {
    constexpr double backFromGift = 1454;
    if (!hero.atPanel) {
        // Reads and clears atGift_ in one go: from the gift he walks back to 1454, from elsewhere
        // to the panel's hotspot.
        if (std::exchange(atGift_, false)) {
            hero.move(backFromGift, roomFloor);
        } else {
            game.walkToObject(panelHotspot);
        }
        co_await waitForPlayer();
        if (thenOpen) hero.face(Facing::Right);
        // Set after the walk, because moving clears it. If he is already here, the walk is skipped
        // and the panel can open at once.
        hero.atPanel = true;
    }
    if (thenOpen) panel_.show();
}

// Vizeruvorid's ride

void ExtPartyTree::raiseVizeruvoridElevator(bool byGears) {
    game.engine.ports.host.print("Raising Vizeruvorid elevator");
    tree_.fwElevatorRising = false;
    meetVizeruvorid(byGears);
}

Script ExtPartyTree::meetVizeruvorid(bool byGears) {
    game.disableTouch();
    // By gears the lift comes without its sounds; otherwise both play to the end before the doors
    // move.
    if (!byGears) {
        co_await game.audio.replace(sfxChannelThree, liftSound, {.fadeIn = 4500ms});
        co_await game.audio.play(sfxChannelThree, "audio/sfx/Elevator-Arrival.wav");
    }
    doors_->activate();
    co_await veskTimer(550ms);
    vizeruvorid_->play();
    co_await veskTimer(2000ms);
    // The doors shut 550 + 2000 = 2550 ms after they began to open, and he is removed 1000 ms
    // later, out of sight.
    doors_->activate();
    co_await veskTimer(1000ms);
    tree_.vizeruvoridArrived = true;
    vizeruvorid_->remove();
    sendLiftDown();
    game.allowTouch();
}

Script ExtPartyTree::sendLiftDown() {
    const Wait descent = game.audio.replace(sfxChannelThree, liftSound);
    // The fade runs alongside the sound; the channel is refreshed after the sound has ended.
    game.audio.fadeOut(sfxChannelThree, 5000ms);
    co_await descent;
    game.refreshAudio(sfxChannelThree);
}

// The gift

void ExtPartyTree::raiseGiftElevator() {
    game.engine.ports.host.print("Raising gift elevator");
    // The flag is used up here, so a second call does nothing more than print.
    if (!std::exchange(tree_.giftElevatorRising, false)) return;
    tree_.giftArrived = true;
    // The gift is in place 300 ms before the doors start to open on it.
    showGift();
    veskTimer(300ms, [this] { doors_->activate(); });
    veskTimer(600ms, [this] { game.allowTouch(); });
}

void ExtPartyTree::showGift() {
    closedGift_->isVisible = !tree_.giftOpen;
    openedGift_->isVisible = tree_.giftOpen;
}

Script ExtPartyTree::fetchGift() {
    game.walkToObject(*closedGift_);
    co_await waitForPlayer();
    hero.interact(Reach::DownHalf);
    atGift_ = true;
    hero.atPanel = false;
    // This owner lives as long as the script, so what is prefetched during the reach is still held
    // when the overlay is shown.
    Owner reaching(scheduler());
    Gift::prefetch(game, reaching);
    co_await waitForPlayer();
    game.showOverlay(SceneId::Gift);
}

void ExtPartyTree::houseDestroyed() {
    hero.idle();
    veskTimer(500ms, [this] {
        // The opened gift disappears when the doors have finished moving, not before. Touch does
        // not wait for them.
        when(doors_->activate(), [this] { openedGift_->isVisible = false; });
        game.allowTouch();
    });
}

}  // namespace pindrel
