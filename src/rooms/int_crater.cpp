/*
 * Runs a room on two levels: a rim at the top, and a crater floor reached from it by a jump with
 * the paraboot. The saved crater_.atTop decides where a restored game puts the hero, while
 * hero.atCraterTop tells the tap handlers where he is now. The jump is one way: it moves him to
 * the floor, uses up the paraboot and clears atTop. Down there the hatch is the way on, and until
 * it is open a tap on it brings up a panel instead.
 */
#include "rooms/int_crater.hpp"

#include <algorithm>

namespace pindrel {

namespace {

constexpr Scenery skyPictures[] = {{"int_crater/IntCrater_Sky.jpg", {0, 0, 1024, 768}}};

constexpr Scenery groundPictures[] = {
    {"int_crater/IntCrater_Mask1.png", {0, 0, 1024, 768}},
    {"int_crater/IntCrater_Foreground1.jpg", {0, 0, 1024, 768}, Blend::Multiply},
    {"int_crater/IntCrater_Foreground2.jpg", {0, 768, 1024, 768}},
};

constexpr double rimFloor = 248;
constexpr double craterFloor = 1334;
constexpr RoomPlan plan{
    .size = {1024, 1536}, .floor = rimFloor, .sky = skyPictures, .ground = groundPictures, .cropsTop = false};

// Begins 31 to the right of the brink at 200, so the hero stands just beside it. Its left edge
// also decides in tapFloor() whether a tap means a jump.
constexpr Rect shaft{231, 349, 793, 419};
constexpr double brink = 200;
constexpr double landingSpot = 800;

}  // namespace

IntCrater::IntCrater(Game& shared) : Room(shared, plan) {
    // The game was left in the moment between the wheel's last step and the hatch giving way.
    if (crater_.hatchRotation >= RoomState::IntCrater::fullHatchTurn) crater_.hatchOpen = true;

    addRim();
    droppedParaboot_ = addScenery(ground, {"int_crater/Paraboot.png", {402, 1303, 233, 125}});
    droppedParaboot_->isVisible = !crater_.atTop;
    closedHatch_ = addScenery(ground, {"int_crater/IntCrater_HatchClosed.png", {848, 1193, 67, 239}});
    hatchHotspot_ = addTapSpot({820, 1134, 120, 312}, [this] { tapHatch(); });
    // The closed hatch and the dropped paraboot come before the hero and so lie behind him. The
    // open hatch and the last mask are added after him, to cover him as he goes out through the
    // opening.
    addHero(-300);
    hero.atCraterTop = true;
    // Exists only in a room built with the hero at the top. jump() uses it without a check, so it
    // must not be reachable from the crater floor.
    if (crater_.atTop) floater_ = hidden(ground.add<PindrelParabootFloat>(game));
    openHatch_ = addScenery(ground, {"int_crater/IntCrater_HatchOpen.png", {726, 1075, 189, 359}});
    addScenery(ground, {"int_crater/IntCrater_Mask.png", {874, 1186, 150, 350}});
    showHatch();
}

// The shaft and the exit share one group, so that hiding rim_ in standOnFloor() puts both out of
// use at once.
void IntCrater::addRim() {
    Rectangle& edge = rim_.addHotspot(shaft);
    // One press serves two purposes: moving it opens the inventory, and its end counts as a tap on
    // the shaft. The captured edge refers to the hotspot itself, not to a local, so it stays valid
    // after this method returns.
    game.onDrag(edge, [this, &edge](const Touch& touch) {
        if (touch.moved()) game.openInventory(touch, edge);
        if (touch.ended()) tapShaft();
    });
    game.hover(edge);
    rim_.insert(placed(addLeftExit(SceneId::ExtCrater), {0, 0}));
}

void IntCrater::showHatch() {
    closedHatch_->isVisible = !crater_.hatchOpen;
    openHatch_->isVisible = crater_.hatchOpen;
    if (crater_.hatchOpen) game.hover(*hatchHotspot_, {.cursor = CursorShape::RightArrow});
}

// Switches everything that depends on the level together; with roomFloor left at the rim's height,
// later walks would aim at 248 instead of 1334. The height is passed separately because the jump
// puts him one unit lower.
void IntCrater::standOnFloor(double noseX, double floorY) {
    rim_.isVisible = false;
    hero.atCraterTop = false;
    roomFloor = craterFloor;
    hero.place(noseX, floorY);
}

void IntCrater::enter(SceneId from) {
    // Coming through the hatch is tested first, whatever atTop says: he starts at 1300, outside
    // the room's width of 1024, and walks in to 600. The last branch is for a game resumed on the
    // rim.
    if (from == SceneId::IntPartyTree) {
        standOnFloor(1300, craterFloor);
        camera.position({0, bottomView()});
        walkIn(600, Follow::WithCamera);
    } else if (!crater_.atTop) {
        standOnFloor(landingSpot, craterFloor);
        camera.position({0, bottomView()});
        appear();
    } else if (from == SceneId::ExtCrater) {
        walkIn(brink, Follow::WithCamera);
    } else {
        hero.place(brink, rimFloor);
        appear();
    }
}

void IntCrater::tapFloor(const Touch& touch, Point spot) {
    constexpr double leftWall = 370;
    constexpr double rightWall = 847;
    if (!hero.atCraterTop) {
        // Only x is limited, to keep him between the walls: a tap at 100 sends him to 370 and one
        // at 900 to 847. The phase and the start of the touch pass through unchanged.
        roomTouch({touch.phase, {std::clamp(spot.x, leftWall, rightWall), touch.at.y}, touch.start});
    } else if (hero.inParaboot() && spot.x >= shaft.x) {
        // Wearing the paraboot, he jumps for a tap at 231 or beyond. For the rest leaveBoot() goes
        // first, and he returns to the brink if it reports false.
        jump();
    } else if (!hero.leaveBoot()) {
        returnToBrink();
    }
}

/// Out of a boot he stands a little too far forward, facing away, and only has to turn.
void IntCrater::returnToBrink() {
    hero.move(brink, rimFloor);
    // If move() has set him walking, the walk does the rest. If not, he is turned and put on the
    // brink by hand, which gives exactly the x that peekDown() compares with.
    if (hero.isMoving()) return;
    hero.face(Facing::Right);
    hero.place(brink, rimFloor);
}

void IntCrater::tapShaft() {
    if (hero.inParaboot()) {
        jump();
    } else if (!hero.leaveBoot()) {
        peekDown();
    }
}

Script IntCrater::peekDown() {
    if (hero.getX() != brink || hero.facing() == Facing::Left) {
        returnToBrink();
        co_await waitForPlayer();
    }
    hero.interact(Reach::Down, {.withSound = false});
    co_await veskTimer(500ms);
    // Holds him bent over the edge while the camera goes down and comes back.
    hero.pauseAnim();
    camera.panTo(0, bottomView(), Pace::custom(175));
    co_await waitForCamera();
    hero.idleSecs = 0;
    co_await veskTimer(500ms);
    camera.panTo(0, 0, Pace::custom(200));
    // Not awaited, so he starts to straighten up on this timer while the camera is still rising.
    veskTimer(3150ms, [this] { hero.playAnim(); });
    co_await waitForCamera();
    hero.rest();
    game.allowTouch();
}

Script IntCrater::jump() {
    PindrelParabootFloat& floater = *floater_;
    const double halfWidth = floater.halfWidth;
    game.audio.play(musicChannel, game.chosenRecording({"Int_Crater-Jump"}));
    // Cleared before the first wait, so that a tap on the floor can't start a second jump. From
    // here the floater stands in for the hidden hero.
    hero.atCraterTop = false;
    hero.isVisible = false;
    hero.exitParaboot(/*quietly=*/true);
    // The figures are for the floater's middle, and halfWidth turns each into its left edge, here
    // and in the two moves below.
    floater.moveTo({316 - halfWidth, 213});
    floater.isVisible = true;
    floater.play("float");
    co_await veskTimer(225ms);
    co_await floater.to({.x = 550 - halfWidth, .y = 125}, 300ms);
    // The camera sinks beside the five-second fall and is not awaited. A reductionFactor of 1
    // gives a pace of 150, and 0.8 gives 150 * 1.2 = 180.
    camera.panTo(0, bottomView(), Pace::custom(150 * (2 - game.deviceInfo.reductionFactor)));
    co_await floater.to({.x = 730 - halfWidth, .y = 1244}, 5000ms);
    floater.play("land");
    co_await veskTimer(1100ms);

    floater.remove();
    hero.rest();
    hero.face(Facing::Right);
    standOnFloor(landingSpot, craterFloor + 1);
    hero.isVisible = droppedParaboot_->isVisible = true;
    game.invRemoveItem(Item::Paraboot);
    // Saved only after the landing and in the same step as the loss of the paraboot, so atTop
    // stays true throughout the fall.
    crater_.atTop = false;
    game.allowTouch();
}

Script IntCrater::tapHatch() {
    if (crater_.hatchOpen) {
        // The target of 1280 lies beyond the room's right edge at 1024, so he walks out of sight
        // through the hatch.
        leaveBy({1280, craterFloor}, SceneId::IntPartyTree);
        co_return;
    }
    game.walkToObject(*closedHatch_);
    co_await waitForPlayer();
    hatchPanel_.show();
}

}  // namespace pindrel
