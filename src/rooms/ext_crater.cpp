/*
 * Sets up an outdoor room and picks the hero's way in by the scene he comes from. The first visit
 * is tested before that and plays an opening of its own. If he comes from anywhere but the two
 * neighbours and the hole, he appears at the doorstep.
 */
#include "rooms/ext_crater.hpp"

#include "items/pickup.hpp"

namespace pindrel {

namespace {

constexpr Scenery skyPictures[] = {
    {"ext_house/ExtHouse_Sky3.jpg", {0, -256, 1024, 1024}},
    {"ext_house/ExtHouse_Sky4.jpg", {1024, -256, 476, 1024}},
};

constexpr Scenery groundPictures[] = {
    {"ext_crater/ExtCrater_Mask1.png", {0, 0, 1024, 768}},
    {"ext_crater/ExtCrater_Mask2.png", {1024, 0, 476, 768}},
    {"ext_crater/ExtCrater_Foreground1.jpg", {0, 0, 1024, 768}, Blend::Multiply},
    {"ext_crater/ExtCrater_Foreground2.jpg", {1024, 0, 476, 768}, Blend::Multiply},
};

constexpr RoomPlan plan{
    .size = {1500, 768}, .floor = 650, .sky = skyPictures, .ground = groundPictures, .music = Music{"Ext_Crater"}};

constexpr Door hole{
    .hotspot = {300, 477, 375, 70}, .doorstep = 791, .inside = {550, 625}, .leadsTo = SceneId::IntCrater};
constexpr Point bootCorner{1346, 604};
// 1024 - 1500 = -476, so a view 1024 wide shows the room's right end.
constexpr Point rightEndView{-476, 0};

}  // namespace

ExtCrater::ExtCrater(Game& shared) : Room(shared, plan) {
    addLeftExit(SceneId::ExtForest);
    addDoor(hole);
    // The flag is kept in the extHouse state, though the boot lies here. Once it is set, later
    // visits add no pickup.
    if (bool& bootTaken = game.roomState.extHouse.bootTaken; !bootTaken) {
        ground.add<Pickup>(game, itemBoot, bootCorner, bootTaken);
    }
    addRightExit(SceneId::ExtCratPass);
    addHero(hole.doorstep);
}

void ExtCrater::enter(SceneId from) {
    if (game.roomState.extCrater.firstTime) {
        surveyTheDamage();
    } else if (from == SceneId::ExtForest) {
        hero.place(-500, roomFloor);
        walkIn(260, Follow::WithCamera);
    } else if (from == SceneId::ExtCratPass) {
        hero.place(2060, roomFloor);
        camera.position(rightEndView);
        walkIn(1250, Follow::WithCamera);
    } else if (from == SceneId::IntCrater) {
        hero.place(640, 600);
        hero.move(hole.doorstep, roomFloor);
        appear();
    } else {
        appear();
    }
}

/// The camera starts on the hole and drifts over to the hero, who has to sit down.
Script ExtCrater::surveyTheDamage() {
    hero.place(1300, roomFloor);
    hero.flip();
    game.fadeIn();
    startAudio();
    // The fade-in takes 850 ms with its black hold, so the view rests for another 900 ms before
    // the camera sets off.
    co_await veskTimer(1750ms);
    game.roomState.extCrater.firstTime = false;
    camera.panTo(plan.size.width, 0, Pace::custom(100));
    veskTimer(3000ms, [this] { hero.idle(); });
    co_await waitForCamera();
    game.allowTouch();
}

}  // namespace pindrel
