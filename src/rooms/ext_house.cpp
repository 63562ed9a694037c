/*
 * Builds the yard under a two-screen-high sky, brings the hero in according to where he comes
 * from, and runs the puzzle of the boot in the gum. A touch on the boot first fetches him; once
 * atBoot_ is set, dragging upwards stretches the gum drawing by drawing until it rips. The finds
 * lie ready in a hidden group that rip() shows in place of the stuck boot. The flags in yard_
 * decide which of the two a new visit starts with.
 */
#include "rooms/ext_house.hpp"

#include <cmath>

namespace pindrel {

namespace {

constexpr Scenery skyPictures[] = {
    {"ext_house/ExtHouse_Sky1.jpg", {0, 0, 1024, 512}},
    {"ext_house/ExtHouse_Sky2.jpg", {1024, 0, 476, 512}},
    {"ext_house/ExtHouse_Sky3.jpg", {0, 512, 1024, 1024}},
    {"ext_house/ExtHouse_Sky4.jpg", {1024, 512, 476, 1024}},
};

constexpr Scenery groundPictures[] = {
    {"ext_house/ExtHouse_Mask3.png", {0, 512, 1024, 1024}},
    {"ext_house/ExtHouse_Mask4.png", {1024, 512, 476, 1024}},
    {"ext_house/ExtHouse_Foreground3.jpg", {0, 512, 1024, 1024}, Blend::Multiply},
    {"ext_house/ExtHouse_Foreground4.jpg", {1024, 512, 476, 1024}, Blend::Multiply},
};

constexpr RoomPlan plan{.size = {1500, 1536}, .floor = 1418, .sky = skyPictures, .ground = groundPictures};

constexpr Door door{
    .hotspot = {384, 810, 206, 447}, .doorstep = 791, .inside = {500, 1393}, .leadsTo = SceneId::IntHouse};
// Moves the picture up by half the room's height of 1536, which leaves the lower half in view.
constexpr double groundView = -768;
// Both the place where the freed gum lies and the target of the walk to the boot.
constexpr Rect gumWad{1283, 1488, itemGum.size.width, itemGum.size.height};

}  // namespace

ExtHouse::ExtHouse(Game& shared) : Room(shared, plan) {
    addLeftExit(SceneId::ExtForest);
    addDoor(door);
    addRightExit(SceneId::ExtCratPass);
    if (!yard_.gumRipped) addGumBoot();
    addLoot();
    addHero(door.doorstep);
    // Once he walks off, the next touch on the boot has to bring him back before it can pull.
    clearWhenHeMoves(atBoot_);
    camera.position({0, groundView});
}

void ExtHouse::enter(SceneId from) {
    if (from == SceneId::IntHouse && yard_.firstTime) {
        panDownFromTheSky();
    } else if (from == SceneId::ExtForest) {
        hero.place(-500, roomFloor);
        walkIn(260, Follow::WithCamera);
    } else if (from == SceneId::ExtCratPass) {
        // He starts 560 beyond the right edge of 1500, and the camera is put at that end before he
        // walks in.
        hero.place(2060, roomFloor);
        camera.position({-476, groundView});
        walkIn(1250, Follow::WithCamera);
    } else {
        appear();
    }
}

Script ExtHouse::panDownFromTheSky() {
    camera.position({0, game.deviceInfo.verticalOffset});
    game.fadeIn(1000ms);
    startAudio();
    co_await veskTimer(1750ms);
    // Cleared before the pan, so the long descent from the sky is not shown on a later visit.
    yard_.firstTime = false;
    camera.panTo(0, groundView, Pace::custom(100));
    co_await waitForCamera();
    game.allowTouch();
}

void ExtHouse::tapFloor(const Touch& touch, Point spot) {
    constexpr double leftLimit = 50;
    if (spot.x <= leftLimit) return;
    atBoot_ = false;
    roomTouch(touch);
}

// The boot in the gum

void ExtHouse::addGumBoot() {
    Group& stuck = ground.addGroup();
    gumBoot_ = placed(stuck.add<GumBoot>(game), {1342, 1332});
    game.onDrag(*gumBoot_, [this](const Touch& touch) { touchGumBoot(touch); });
    game.hover(stuck.addHotspot(Rect::centredAt({1308, 1440}, {76, 128})), {.cursor = CursorShape::VerticalDrag});
}

void ExtHouse::addLoot() {
    // The group is made even when the gum is whole, because rip() shows it without building
    // anything. Things already taken are left out.
    loot_ = ground.addGroup();
    loot_->isVisible = yard_.gumRipped;
    if (!yard_.gumTaken) {
        loot_->add<Pickup>(game, itemGum, Point{gumWad.x, gumWad.y}, yard_.gumTaken, Rect{1267, 1447, 80, 80});
    }
    if (!yard_.bootTaken) loot_->add<Pickup>(game, itemBoot, Point{1346, 1372}, yard_.bootTaken);
}

void ExtHouse::touchGumBoot(const Touch& touch) {
    if (touch.began()) {
        dragMark_ = touch.at.y;
        stretch_ = 1;
    } else if (!atBoot_) {
        if (touch.ended()) goToBoot();
    } else if (touch.moved()) {
        pull(touch.at.y);
    } else {
        // Letting go hands over the drawing reached, from which the gum springs back.
        gumBoot_->release(stretch_);
    }
}

// Changes the drawing by at most one per call. With the mark at 700, a finger at 684 has risen 16,
// more than 15: the next drawing is shown and the mark becomes 684. On the last drawing the mark
// stays put, so the rise can grow past 120 and rip the gum. Pulling down from drawing 1 changes
// nothing.
void ExtHouse::pull(double fingerY) {
    constexpr double stretchStep = 15;
    constexpr double rippingPull = 120;
    const double rise = dragMark_ - fingerY;
    if (std::abs(rise) <= stretchStep) return;

    if (const int next = stretch_ + (rise > 0 ? 1 : -1); next >= 1 && next <= GumBoot::stretchDrawings) {
        stretch_ = next;
        dragMark_ = fingerY;
    } else if (rise > rippingPull) {
        rip();
        return;
    }
    gumBoot_->stretch(stretch_);
}

Script ExtHouse::goToBoot() {
    game.walkToObject(gumWad);
    co_await waitForPlayer();
    // Set after the walk, since moving clears it.
    atBoot_ = true;
    gumBoot_->wiggle();
}

Script ExtHouse::rip() {
    game.disableTouch();
    gumBoot_->rip();
    co_await veskTimer(800ms);
    // Removing the parent takes the hover spot along with the boot.
    gumBoot_->parent()->remove();
    loot_->isVisible = true;
    yard_.gumRipped = true;
    game.allowTouch();
}

}  // namespace pindrel
