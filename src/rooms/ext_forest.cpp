/*
 * Builds a 2048-wide wood from the room state and scripts three finds in it: the toilet paper, the
 * manual and the parachute. hero.onMeteor decides what a touch means: climbUp sets it, climbDown
 * clears it, and the two conditions built on it switch the hotspots between ground and meteor. The
 * capsule has its own order, since the manual must be out before a pull counts, and
 * bringDownCapsule then reveals the wreckage. Each script notes its result in forest_, which the
 * constructor reads to build the room as it was left.
 */
#include "rooms/ext_forest.hpp"

#include <algorithm>

namespace pindrel {

namespace {

constexpr Scenery skyPictures[] = {
    {"ext_forest/Forest_Sky1.jpg", {0, 0, 1024, 768}},
    {"ext_forest/Forest_Sky2.jpg", {1024, 0, 1024, 768}},
};

constexpr Scenery groundPictures[] = {
    {"ext_forest/Forest_Mask1.png", {0, 0, 1024, 768}},
    {"ext_forest/Forest_Mask2.png", {1024, 0, 1024, 768}},
    {"ext_forest/Forest_Midground1.jpg", {0, 0, 1024, 768}, Blend::Multiply},
    {"ext_forest/Forest_Midground2.jpg", {1024, 0, 1024, 768}, Blend::Multiply},
};

constexpr RoomPlan plan{
    .size = {2048, 768}, .floor = 650, .sky = skyPictures, .ground = groundPictures, .music = Music{"Ext_Forest"}};

// While the capsule hangs, the branch that holds it is a sprite, and is left out of the trees.
constexpr Scenery leftTrees{"ext_forest/Forest_Foreground1b.png", {0, 0, 1024, 768}};
// It has the frame of leftTrees because both files are shown in turn by one node.
constexpr Scenery leftTreesWithoutBranch{"ext_forest/Forest_Foreground1a.png", leftTrees.frame};
// The torn paper and the roll start at the same corner, (1384, 442), so the paper does not shift
// when one picture replaces another. takeToiletPaper also uses this frame as the place to walk to.
constexpr Scenery hangingPaper{"ext_forest/Forest_TP1.png", {1384, 442, 51, 192}};

constexpr double leftWall = 190;
constexpr Rect meteor{583, 638, 174, 99};
// The meteor's right edge is at 583 + 174 = 757, so he starts the climb 33 to the right of it,
// facing left.
constexpr double footOfMeteor = 790;
constexpr Point capsuleCentre{415, 460};
constexpr double insideEntrance = 1798;

}  // namespace

ExtForest::ExtForest(Game& shared) : Room(shared, plan) {
    Rectangle& wall = ground.addHotspot({0, 0, leftWall, game.stageHeight});
    game.onTap(wall, [this] { hero.move(leftWall, roomFloor); });
    // From the top of the meteor a tap here must not start a walk, so the wall lets it through.
    Game::passTouchesUnless(wall, onTheGround_);
    addMeteor();

    Group& foreground = ground.addGroup();
    leftTrees_ = addScenery(foreground, leftTrees);
    addScenery(foreground, {"ext_forest/Forest_Foreground2.png", {1024, 0, 1024, 768}});
    addToiletPaper(foreground);
    addRightExit(homeGround(), 200);
    // The wreckage is built even while the capsule still hangs, because bringDownCapsule has only
    // to make it visible.
    if (game.roomState.extHouse.houseDestroyed) {
        addWreckage();
        if (!forest_.fallenCapsule) addTreeCapsule();
    }
    addHero(2548);
    // The wreckage and the hero were added after the trees, and would be drawn over them without
    // this.
    foreground.toFront();
    camera.position({-1024, 0});
}

void ExtForest::enter(SceneId from) {
    if (isRoom(from)) {
        // The constructor put him at 2548, 500 beyond the room's right edge, so he walks in from
        // out of sight.
        walkIn(insideEntrance, Follow::No);
    } else {
        hero.face(Facing::Left);
        hero.place(insideEntrance, roomFloor);
        appear();
    }
}

void ExtForest::tapFloor(const Touch& touch, Point spot) {
    constexpr double nearLeftEnd = 900;
    constexpr double rightLimit = 1976;
    // This comes first: from the meteor any floor tap is a climb down, and its x decides no more
    // than which way he faces.
    if (hero.onMeteor) {
        climbDown(spot.x);
    } else if (spot.x < nearLeftEnd) {
        // A tap at 120 takes him to the wall at 190, one at 600 to 600. From 1976 on, a tap does
        // nothing.
        hero.move(std::max(spot.x, leftWall), roomFloor);
        camera.panTo(0);
    } else if (spot.x < rightLimit) {
        roomTouch(touch);
    }
}

// The toilet paper

void ExtForest::addToiletPaper(Group& foreground) {
    tornPaper_ = addScenery(foreground, {"ext_forest/Forest_TP2.png", {1384, 442, 51, 58}});
    // The torn piece is made in either case, so that tearing has only to show it.
    tornPaper_->isVisible = forest_.tpTaken;
    if (forest_.tpTaken) return;

    // He walks between the paper and the roll that it hangs from.
    Image& roll = addScenery(foreground, {"ext_forest/Forest_TPRoll.png", {1384, 442, 51, 36}});
    wholeRoll_ = ground.addGroup();
    addScenery(*wholeRoll_, hangingPaper);
    Rectangle& hotspot = wholeRoll_->addHotspot({1359, 442, 101, 192});
    game.onTap(hotspot, [this, &roll] { takeToiletPaper(roll); });
    limitTo(hotspot, onTheGround_);
}

Script ExtForest::takeToiletPaper(Node& roll) {
    game.walkToObject(hangingPaper.frame, {.pan = false});
    co_await waitForPlayer();
    hero.interact(Reach::Up);
    co_await waitForPlayer();
    game.audio.replace(sfxChannelThree, "audio/sfx/TP_Tear.wav");
    // The hotspot is a child of this group and goes with it, so its handler, which holds a
    // reference to the roll, cannot run after the roll is removed.
    wholeRoll_->remove();
    roll.remove();
    tornPaper_->isVisible = true;
    forest_.tpTaken = true;
    game.invAddItem(Item::AstronautTP, Arrival::Animated);
}

// The meteor

void ExtForest::addMeteor() {
    Rectangle& hotspot = addTapSpot(meteor, [this] {
        if (!hero.onMeteor) climbUp();
    });
    game.hover(hotspot, {.onlyWhile = onTheGround_});
}

Script ExtForest::climbUp() {
    // When leaveBoot() returns true, this tap is spent on the boot and the climb does not start.
    if (hero.leaveBoot()) co_return;
    hero.moveOver(footOfMeteor, roomFloor);
    camera.panTo(0);
    co_await waitForPlayer();
    game.disableTouch();
    hero.face(Facing::Left);
    hero.climb(1, Climb::Up);
    // Set while touch is off, so the conditions have already changed over when the player can tap
    // again.
    hero.onMeteor = true;
    co_await waitForPlayer();
    game.allowTouch();
}

Script ExtForest::climbDown(double towardsX) {
    game.disableTouch();
    hero.rest();
    // The meteor's centre is at 583 + 87 = 670: a tap at 700 turns him right, one at 400 leaves
    // his facing as it is.
    if (towardsX > meteor.centre().x) hero.face(Facing::Right);
    hero.climb(1, Climb::Down);
    hero.onMeteor = false;
    co_await waitForPlayer();
    game.allowTouch();
}

// The capsule

void ExtForest::addWreckage() {
    wreckage_ = ground.addGroup();
    wreckage_->isVisible = forest_.fallenCapsule;
    addScenery(*wreckage_, {"ext_forest/Forest_Capsule.png", {130, 617, 157, 108}});
    if (forest_.parachuteTaken) return;

    auto& parachute =
        wreckage_->add<Pickup>(game, itemParachute, Point{346, 701}, forest_.parachuteTaken, Rect{346, 671, 200, 80});
    game.onTap(parachute.hotspot, [this, &parachute] {
        // Coming down the meteor's left side lands him right on it.
        constexpr double landingSpot = 423;
        // The test is for the exact position; from any other x, fetch() is used.
        if (hero.getX() == landingSpot) {
            parachute.take();
        } else {
            parachute.fetch(parachute.picture);
        }
    });
    limitTo(parachute.hotspot, onTheGround_);
}

void ExtForest::addTreeCapsule() {
    leftTrees_->setFile(leftTreesWithoutBranch.path());
    // bringDownCapsule puts this picture back in the middle of the action, so it is requested
    // early.
    context().prefetch(*this, leftTrees.path(), Drawn::Whole);
    treeCapsule_ = placed(ground.add<TreeCapsule>(game, !forest_.manualTaken), capsuleCentre);
    Sprite& capsule = treeCapsule_->capsuleSprite();
    game.onDrag(capsule, [this](const Touch& touch) { touchCapsule(touch); });
    Game::passTouchesUnless(capsule, onTheMeteor_);

    capsuleHover_ = treeCapsule_->addHotspot(Rect::centredAt({108, -58}, {101, 255}));
    limitTo(*capsuleHover_, onTheMeteor_, forest_.manualTaken ? CursorShape::VerticalDrag : CursorShape::Hover);
}

// One handler serves two stages. Until the manual is taken, the end of a touch counts as a tap;
// afterwards the vertical travel is a pull. A travel of 75 gives 75 / 25 = 3 with a cursor, but 75
// / 30 = 2.5 without one.
void ExtForest::touchCapsule(const Touch& touch) {
    const double pullStep = game.deviceInfo.hasCursor ? 25 : 30;
    if (!forest_.manualTaken) {
        if (touch.ended()) takeManual();
    } else if (treeCapsule_->pull(touch, touch.travel().y / pullStep)) {
        bringDownCapsule();
    }
}

Script ExtForest::takeManual() {
    hero.interact(Reach::Up);
    co_await waitForPlayer();
    forest_.manualTaken = true;
    treeCapsule_->giveUpManual();
    game.invAddItem(Item::SquirrelManual, Arrival::Animated);
    // The next gesture is a pull, so the same hover area is given the other cursor.
    limitTo(*capsuleHover_, onTheMeteor_, CursorShape::VerticalDrag);
}

Script ExtForest::bringDownCapsule() {
    game.disableTouch();
    treeCapsule_->fall();
    // The swap from tree to wreckage waits for the fall. The whole trees return as the sprite with
    // the branch is removed.
    co_await veskTimer(1750ms);
    forest_.fallenCapsule = true;
    treeCapsule_->remove();
    leftTrees_->setFile(leftTrees.path());
    wreckage_->isVisible = true;
    game.allowTouch();
}

}  // namespace pindrel
