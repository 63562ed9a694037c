/*
 * Puts the long room together and runs its everyday play: walking, the record player, the guest
 * with the envelope and the front door. tapFloor sorts taps by where the hero is and who stands in
 * his way, then passes them to the dresser or to a walk. atVizeruvorid_ means that he is held
 * before the guest, cutScene_ that the hand-over is running. A new game and the night scene are
 * picked out in enter and have scripts of their own.
 */
#include "rooms/int_house/int_house.hpp"

namespace pindrel {

namespace {

/// One for the bedroom's window, and two for the door's.
constexpr Scenery skyPictures[] = {
    {"int_house/Int_Sky.jpg", {2338, 0, 904, 768}},
    {"int_house/Int_Sky.jpg", {3872, -93, 904, 768}},
    {"int_house/Int_Sky.jpg", {4502, 100, 904, 768}},
};

constexpr Scenery groundPictures[] = {
    {"int_house/Int_BG1.png", {0, 0, 2048, 768}},
    {"int_house/Int_BG2.png", {2048, 0, 2048, 768}},
    {"int_house/Int_BG3.png", {4096, 0, 904, 768}},
};

constexpr RoomPlan plan{.size = {5000, 768}, .floor = 653, .sky = skyPictures, .ground = groundPictures, .parallax = 1};

constexpr Scenery frontDoor{"int_house/Int_Door.jpg", {4654, 222, 292, 524}};
constexpr Point inDoorway{4900, 630};

/// Vizeruvorid lets him come no further.
constexpr double beforeVizeruvorid = 3550;

}  // namespace

IntHouse::IntHouse(Game& shared, const SceneParams& params) : Room(shared, plan), isNewGame_(params.isNewGame) {
    addRecordPlayer();
    // A game left in the middle of the hand-over has the envelope but not the flag.
    if (game.carries(Item::CuriousEnvelope) || game.carries(Item::UnInvite)) house_.vizeruvoridGone = true;
    if (!house_.vizeruvoridGone) addVizeruvorid();
    addHero(3200);
    addFrontDoor();
    // Comes after the hero so that it covers him left of 274, on his way to and from the cave.
    addScenery(ground, {"int_house/Int_PassageMask.png", {0, 469, 274, 299}});
    // Has to follow addHero: the open passage's shadow goes in front of what the room holds by
    // now, and so falls on him.
    if (house_.passageOpen) dresser_.showSlidAside();
    camera.position({-2560, 0});
}

void IntHouse::enter(SceneId from) {
    constexpr Ms pauseInDoorway = 750ms;
    if (isNewGame_) {
        wakeOnTheMoon();
    } else if (from == SceneId::Int1902Cavern) {
        sleepThroughTheNight();
    } else if (from == SceneId::IntDogCave) {
        camera.position({-238, 0});
        hero.place(80, 615);
        walkIn(710, Follow::No, pauseInDoorway);
    } else if (from == SceneId::ExtHouse) {
        camera.position({-3888, 0});
        hero.place(inDoorway.x, inDoorway.y - 1);
        walkIn(4300, Follow::No, pauseInDoorway);
    } else {
        appear();
    }
}

void IntHouse::startAudio() {
    game.refreshAudio();
    music_.start(game.previousScene() == SceneId::IntDogCave);
    playAmbience(houseAmbience);
}

void IntHouse::tapFloor(const Touch& touch, Point spot) {
    constexpr double leftWall = 300;
    constexpr double endOfDresser = 900;
    constexpr double nearVizeruvorid = 3375;

    if (cutScene_ || spot.x <= leftWall || spot.x >= frontDoor.frame.x) return;
    if (hero.onDresser) {
        dresser_.climbDown();
    } else if (spot.x < endOfDresser) {
        if (!hero.atDresser) dresser_.approach();
    } else if (atVizeruvorid_) {
        // Held here, he can only turn back; taps level with him or to his right are dropped.
        if (spot.x >= hero.getX()) return;
        atVizeruvorid_ = false;
        roomTouch(touch);
    } else if (vizeruvorid_ && spot.x > nearVizeruvorid) {
        // A tap at 3900 sends him towards 3900, and the watcher stops him at 3550. The camera is
        // aimed at 3550 itself, so that it doesn't run on without him.
        if (spot.x > hero.x + Hero::halfWidth) camera.panTo(beforeVizeruvorid);
        hero.move(spot.x, roomFloor);
    } else {
        hero.atDresser = false;
        roomTouch(touch);
    }
}

// The record player

void IntHouse::addRecordPlayer() {
    auto& record = ground.add<Record>(game);
    record.moveTo({2084 + record.halfWidth, 492});
    Rectangle& turntable = ground.addHotspot({2058, 561, 202, 60});
    game.onTap(turntable, [this, &record, &turntable] { turnRecord(record, turntable); });
    game.hover(turntable);

    if (game.roomState.int1902Cavern.wentBackToTheFuture) return;
    house_.recordPlaying = true;
    record.play();
}

Script IntHouse::turnRecord(Record& record, const Rectangle& hotspot) {
    game.walkToObject(hotspot);
    co_await waitForPlayer();
    hero.interact(Reach::Up);
    co_await waitForPlayer();
    hero.rest();
    game.audio.stop(musicChannel);
    record.flip();
    co_await veskTimer(650ms);
    record.spin();
    house_.recordSideB = !house_.recordSideB;
    // Touch comes back a second before the new side is heard, so the room's music is set here and
    // played later.
    game.setRoomMusic(music_.currentSide());
    game.allowTouch();
    co_await veskTimer(1000ms);
    game.setAndPlayRoomMusic(music_.currentSide(), 0ms);
}

// Vizeruvorid

void IntHouse::addVizeruvorid() {
    vizeruvorid_ = ground.add<Vizeruvorid>(game);
    vizeruvorid_->moveTo({3572 + vizeruvorid_->halfWidth, 672});
    vizeruvorid_->holdBackEnvelope();
    game.onTap(*vizeruvorid_, [this] { tapVizeruvorid(); });
    game.hover(*vizeruvorid_);
    // Checked each frame, as a walk may be headed past the guest. The limit is 3549, so a walk
    // that ends at 3550 trips it too; atVizeruvorid_ then keeps it from firing over and over while
    // he stands there.
    stopWatcher_ = eachFrame([this] {
        if (!atVizeruvorid_ && hero.getX() > beforeVizeruvorid - 1) stopAtVizeruvorid();
    });
}

void IntHouse::stopAtVizeruvorid() {
    atVizeruvorid_ = true;
    // Whatever waits for the end of this walk must not go on as if he had arrived.
    hero.cancelWaits();
    hero.rest();
    hero.place(beforeVizeruvorid, roomFloor);
    veskTimer(775ms, [this] {
        if (vizeruvorid_ && !cutScene_) vizeruvorid_->holdOutEnvelope();
    });
}

// From afar this takes more than one tap: the first walks him to 3550, and one made when he stands
// still and the envelope is held out takes it.
void IntHouse::tapVizeruvorid() {
    if (atVizeruvorid_ && vizeruvorid_->isHoldingOutEnvelope() && !hero.isMoving()) {
        takeEnvelope();
    } else {
        game.walkTo(beforeVizeruvorid, roomFloor);
    }
}

Script IntHouse::takeEnvelope() {
    constexpr double outOfSight = 4442;
    Vizeruvorid& guest = *vizeruvorid_;
    cutScene_ = true;
    Game::stopListening(guest);
    // With the watcher gone, he can walk on past 3550 once the guest has left.
    stopWatcher_.cancel();

    hero.interact(Reach::Down);
    co_await waitForPlayer();
    game.audio.replace(sfxChannelTwo, "audio/sfx/Uninvite_Get.wav");
    game.invAddItem(Item::CuriousEnvelope, Arrival::Animated);
    guest.holdBackEnvelope();
    co_await veskTimer(1600ms);
    guest.flip();
    co_await veskTimer(333ms);
    guest.move(outOfSight, /*fadeHops=*/true);
    veskTimer(400ms, [this] { hero.idle(); });
    co_await veskTimer(4300ms);
    guest.destroy();
    // Comes at least 1600 + 333 + 4300 = 6233 ms after the envelope went into the inventory, which
    // is why the constructor looks there as well.
    house_.vizeruvoridGone = true;
    cutScene_ = atVizeruvorid_ = false;
    game.allowTouch();
}

// Turns touch off again if something has allowed it during the hand-over; takeEnvelope gives it
// back at its end.
void IntHouse::checkForCutScene() {
    if (cutScene_) game.disableTouch();
}

// The front door

void IntHouse::addFrontDoor() {
    Image& door = addScenery(ground, frontDoor);
    game.onTap(door, [this] { goOut(); });
    game.hover(door, {.cursor = CursorShape::RightArrow});
}

Script IntHouse::goOut() {
    constexpr double doormat = 4502;
    game.walkTo(doormat, roomFloor);
    co_await waitForPlayer();
    // He can still be sent elsewhere on the way to the doormat, but not on the last steps into the
    // doorway.
    game.disableTouch();
    leaveBy(inDoorway, SceneId::ExtHouse);
}

}  // namespace pindrel
