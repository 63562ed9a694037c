/*
 * Sets up a room's scenery, hero and camera, handles touches on its floor, and provides ready-made
 * exits, doors and entries. The constructor registers the hero and the camera with the game before
 * `didShow` calls `enter`. Exits and doors start scripts that walk the hero, wait for him and then
 * fade to the next scene. `willHide` stops the autosave and clears the shared state that belonged
 * to the room.
 */
#include "rooms/room.hpp"

namespace pindrel {

Room::Room(Game& shared, const RoomPlan& plan)
    : Screen(shared),
      camera(add<Camera>(game, plan.size, plan.parallax)),
      hero(ground.add<Hero>(game, plan.look)),
      roomFloor(plan.floor),
      plan_(plan) {
    addScenery(sky, plan.sky);
    addScenery(ground, plan.ground);
    if (plan.cropsTop) camera.roomGroup.y = -2 * game.deviceInfo.verticalOffset;
    camera.roomGroup.onTouch = [this](const Touch& touch) { return touchFloor(touch); };
    camera.subject = hero;
    game.player = hero;
    game.camera = camera;
}

void Room::didShow() {
    const SceneId from = game.previousScene();
    // A room that follows directly on the opening slides is entered like a game continued from the
    // menu.
    enter(from == SceneId::OpeningSlides ? SceneId::MainMenu : from);
    game.startAutoSave();
}

void Room::willHide() {
    Screen::willHide();
    game.stopAutoSave();
    game.itemDropZones = {};
    game.panelShown = false;
}

bool Room::touchFloor(const Touch& touch) {
    if (!game.playerControl()) return true;
    game.setFocus(camera.roomGroup);
    if (touch.moved()) game.openInventory(touch, camera.roomGroup);
    // The camera's offset turns a stage position into a room position: a tap at x 300 with an
    // offset of 1000 means x 1300.
    if (touch.ended()) tapFloor(touch, touch.at + Point{camera.currXOffset(), camera.currYOffset()});
    return true;
}

void Room::tapFloor(const Touch& touch, Point) {
    roomTouch(touch);
}

void Room::startAudio() {
    game.refreshAudio();
    if (plan_.music) game.setAndPlayRoomMusic(*plan_.music);
    playAmbience(plan_.ambience);
}

void Room::addHero(double noseX) {
    hero.toFront();
    hero.place(noseX, roomFloor);
}

Rectangle& Room::addTapSpot(const Rect& frame, Callback action, CursorShape cursor) {
    Rectangle& spot = ground.addHotspot(frame);
    game.onTap(spot, std::move(action));
    game.hover(spot, {.cursor = cursor});
    return spot;
}

void Room::limitTo(Node& hotspot, const Condition& isActive, CursorShape cursor) {
    // Only a handler that is already set gets the guard, so give the hotspot its action before
    // calling this.
    if (hotspot.onTouch) Game::passTouchesUnless(hotspot, isActive);
    game.hover(hotspot, {.cursor = cursor, .onlyWhile = isActive});
}

void Room::clearWhenHeMoves(bool& flag) {
    // The flag is held by reference and must live as long as the room does.
    eachFrame([this, &flag] {
        if (hero.isMoving() || hero.inMoonBoot() || hero.inParaboot()) flag = false;
    });
}

Rect Room::exitFrame(double left, double width) const {
    // The frame is as high as the stage and ends at the room's bottom. In a room 900 high on a
    // stage of 768 it starts at y 132.
    return {left, plan_.size.height - game.stageHeight, width, game.stageHeight};
}

Rectangle& Room::addLeftExit(SceneId destination) {
    const auto leave = [this, destination] { leaveBy({-exitOvershoot, roomFloor}, destination); };
    return addTapSpot(exitFrame(0, exitWidth), leave, CursorShape::LeftArrow);
}

Rectangle& Room::addRightExit(SceneId destination, double overshoot, double width) {
    Rectangle& exit = ground.addHotspot(exitFrame(plan_.size.width - width, width));
    // It takes no focus, so that the swipe for the inventory can start on it and reach the floor once it has left it.
    exit.onTouch = [this, destination, overshoot](const Touch& touch) {
        if (touch.ended() && game.playerControl()) leaveBy({plan_.size.width + overshoot, roomFloor}, destination);
        return true;
    };
    game.hover(exit, {.cursor = CursorShape::RightArrow});
    return exit;
}

Rectangle& Room::addDoor(const Door& door) {
    const auto goIn = [this, door] { goThrough(door); };
    return addTapSpot(door.hotspot, goIn, CursorShape::UpArrow);
}

// The door is taken by value because the script reads it again after its waits, when the caller's
// copy may be gone.
Script Room::goThrough(Door door) {
    // When `leaveBoot` returns true the tap is used up, and it takes another one to go through the
    // door.
    if (hero.leaveBoot()) co_return;
    if (hero.isIdle()) hero.rest();
    if (hero.getX() == door.doorstep) {
        hero.face(Facing::Left);
    } else {
        game.walkToObject(door.hotspot);
        co_await waitForPlayer();
    }
    game.disableTouch();
    hero.move(door.inside.x, door.inside.y);
    co_await waitForPlayer();
    game.fadeOut(door.leadsTo);
}

Script Room::appear() {
    game.fadeIn();
    startAudio();
    co_await veskTimer(defaultFade);
    game.allowTouch();
}

Script Room::walkIn(double noseX, Follow follow, Ms delay) {
    // The fade is not waited for, so he can walk while the picture comes up. Touch is allowed only
    // once he has arrived.
    game.fadeIn();
    startAudio();
    if (delay > 0ms) co_await veskTimer(delay);
    game.walkTo(noseX, roomFloor, {.pan = follow == Follow::WithCamera});
    co_await waitForPlayer();
    game.allowTouch();
}

Script Room::leaveBy(Point spot, SceneId destination) {
    game.walkTo(spot.x, spot.y);
    co_await waitForPlayer();
    game.fadeOut(destination);
}

SceneId Room::homeGround() const {
    return game.roomState.extHouse.houseDestroyed ? SceneId::ExtCrater : SceneId::ExtHouse;
}

}  // namespace pindrel
