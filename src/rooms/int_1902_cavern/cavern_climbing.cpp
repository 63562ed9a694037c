// Getting about in the 1902 cavern: its floors, and the two mushrooms that join them.

#include <algorithm>

#include "quarnel/touch_pause.hpp"
#include "rooms/int_1902_cavern/int_1902_cavern.hpp"

namespace pindrel {

namespace {

// Where his centre is before he steps onto each mushroom, from above or from below.
constexpr double besideSmallMushroom = 1149;
constexpr double besideMushroomTwo = 1516;

/// Left of its foot, ledge two rises. A tap up to `x` has him stand `rise` above the flat.
constexpr double footOfSlope = 1075;
struct SlopeStep {
    double x;
    double rise;
};
// The search in walkUpSlope needs these in rising order of x, with the foot of the slope last.
constexpr SlopeStep slope[] = {{550, 30}, {750, 20}, {800, 15}, {900, 10}, {1000, 7}, {footOfSlope, 5}};

}  // namespace

void Int1902Cavern::addClimbingSpots() {
    game.onTap(*smallMushroom_, [this] {
        // What a tap does depends on where he is: from mushroom two it leads down to ledge two,
        // from the ground or ledge two onto this mushroom. From the other levels it does nothing.
        if (level_ == Level::MushroomTwo) {
            climbTo(Level::LedgeTwo, Facing::Left);
        } else if (level_ == Level::Ground || level_ == Level::LedgeTwo) {
            stepOntoSmallMushroom();
        }
    });
    game.hover(*smallMushroom_, {.onlyWhile = [this] { return level_ == Level::Ground || level_ == Level::LedgeTwo; }});

    const auto isBesideIt = [this] { return level_ == Level::LedgeTwo || level_ == Level::LedgeOne; };
    game.onTap(
        *mushroomTwo_, [this] { stepOntoMushroomTwo(); }, isBesideIt);
    // From the ground or the small mushroom it lets touches through, so it does not block what
    // lies beneath.
    Game::passTouchesUnless(*mushroomTwo_, [this] { return level_ >= Level::LedgeTwo; });
    game.hover(*mushroomTwo_, {.onlyWhile = isBesideIt});

    const auto lanesAreLive = [this] { return level_ == Level::LedgeOne && !cavern_.vizeruvoridCrashed; };
    // Only the right-hand lane runs to the room's end, where a swipe from the screen's edge opens the inventory.
    const int rightLane = static_cast<int>(std::ssize(cavern::lanes)) - 1;
    for (int lane = 0; lane < std::ssize(cavern::lanes); ++lane) {
        Rectangle& spot = ground.addHotspot(cavern::lanes[lane]);
        game.onDrag(spot, [this, lane, rightLane, &spot](const Touch& touch) {
            if (touch.moved() && lane == rightLane) game.openInventory(touch, spot);
            // The ride is told of the lane when the finger lifts, so a swipe across the last lane
            // can open the inventory first.
            if (touch.ended()) laneRide_->tapLane(lane);
        });
        limitTo(spot, lanesAreLive);
    }
}

void Int1902Cavern::tapFloor(const Touch& touch, Point spot) {
    // From a mushroom, a tap above this line leads up and one below it down.
    constexpr double smallMushroomLine = 1330;
    constexpr double mushroomTwoLine = 1213;
    constexpr double leftOfSmallMushroom = 1055;
    constexpr double groundLeft = 460;
    constexpr double groundRight = 1250;

    switch (level_) {
        case Level::Ground:
            // A tap at 300 is clamped to 460 and walks there directly. One at 800 is unchanged and
            // is handled as an ordinary room touch.
            if (const double within = std::clamp(spot.x, groundLeft, groundRight); within != spot.x) {
                return game.walkTo(within, roomFloor);
            }
            return roomTouch(touch);
        case Level::SmallMushroom:
            // A tap at height 1300 leads up to ledge two. One at 1400 leads down if it is left of
            // 1055; further right it does nothing.
            if (spot.y <= smallMushroomLine) {
                climbTo(Level::LedgeTwo, Facing::Left);
            } else if (spot.x < leftOfSmallMushroom) {
                climbTo(Level::Ground, Facing::Left);
            }
            return;
        case Level::LedgeTwo: return tapLedgeTwo(touch, spot.x);
        case Level::MushroomTwo:
            if (spot.y <= mushroomTwoLine) {
                climbToLedgeOne();
            } else {
                climbTo(Level::LedgeTwo, Facing::Left);
            }
            return;
        case Level::LedgeOne: return tapLedgeOne(touch, spot.x);
    }
}

void Int1902Cavern::tapLedgeTwo(const Touch& touch, double spotX) {
    // Once mushroom two has grown, it is in the way.
    const double end = cavern_.mushroomOpen ? 1624 : 2404;
    if (spotX < footOfSlope) {
        walkUpSlope(spotX);
    } else if (spotX <= end) {
        roomTouch(touch);
    } else {
        // With the mushroom grown, a tap beyond 1624 brings him up beside it; before that, a tap
        // beyond 2404 stops there.
        game.walkTo(cavern_.mushroomOpen ? besideMushroomTwo + Hero::halfWidth : end, roomFloor);
    }
}

Script Int1902Cavern::walkUpSlope(double spotX) {
    // From the flat he first walks to the foot, so that he does not cut diagonally through the
    // slope.
    if (hero.getX() > footOfSlope) {
        game.walkTo(footOfSlope, roomFloor);
        co_await waitForPlayer();
    }
    // Finds the first step whose x is not less than the tap: 700 gives the step at 750, so he
    // stands 20 above the floor. The caller passes nothing from 1075 up, so a step is always
    // found.
    const SlopeStep& step = *std::ranges::lower_bound(slope, spotX, {}, &SlopeStep::x);
    // On the topmost step, up to 550, the target is the dial's right edge and not the tapped spot.
    game.walkTo(&step == slope ? cavern::dialHotspot.right() : spotX, roomFloor - step.rise);
}

void Int1902Cavern::tapLedgeOne(const Touch& touch, double spotX) {
    constexpr double leftEnd = 900;
    constexpr double nearLeftEnd = 1212;
    constexpr double nearWreck = 1808;
    constexpr double rightEnd = 2564;

    // During a ride, a tap here means getting out of the lanes, wherever it falls.
    if (laneRide_->rideActive()) {
        leaveLanes();
    } else if (cavern_.vizeruvoridCrashed && spotX > nearWreck) {
        // After the crash, a tap at 1900 goes to 1900 and one at 3000 to 2564, with the view at
        // the right end.
        hero.move(std::min(spotX, rightEnd), roomFloor);
        camera.panTo(cavern::size.width);
    } else if (spotX >= nearLeftEnd) {
        roomTouch(touch);
    } else {
        hero.move(std::max(spotX, leftEnd), roomFloor);
        camera.playerTouched = false;
        camera.panTo(game.stageCentre.x - cavern::mushroomView);
    }
}

Script Int1902Cavern::leaveLanes() {
    // The pause is held by the script itself, so it lasts until the camera has arrived.
    const TouchPause pause(game);
    laneRide_->leaveLanes();
    hero.move(1522, roomFloor);
    camera.panTo(1399);
    co_await waitForCamera();
}

// Keeps level_, the floor, the room size and hero.onLedgeOne in step, so a change of level should
// go through here. Each mushroom shares the floor height of the ledge or ground below it.
void Int1902Cavern::reach(Level level) {
    level_ = level;
    hero.onLedgeOne = level == Level::LedgeOne;
    roomFloor = hero.onLedgeOne ? cavern::ledgeOne : level >= Level::LedgeTwo ? cavern::ledgeTwo : cavern::groundFloor;
    camera.setRoomSize(level >= Level::LedgeTwo ? cavern::size : cavern::lowerSize);
    if (level < Level::LedgeTwo) beforeAll_->insert(hero);
}

/// One step up or down. Touch comes back once the camera, too, has arrived.
Script Int1902Cavern::climbTo(Level level, Facing facing) {
    game.disableTouch();
    hero.rest();
    hero.face(facing);
    // The comparison needs the old level_, so it must stand before reach(), as must the test for a
    // change of view. It relies on Level being ordered from the bottom up.
    hero.climb(1, level > level_ ? Climb::Up : Climb::Down);
    const bool changesView = level == Level::LedgeOne || level_ == Level::LedgeOne;
    reach(level);
    // The wait for the camera is taken before the climb is awaited. Without a change of view it is
    // an empty Wait, which is not pending and is skipped below.
    const Wait view = changesView ? waitForCamera() : Wait();
    co_await waitForPlayer();
    // He changes layer when the climb is over, and whether the big mushroom has grown decides if
    // he stands before or behind it.
    if (level == Level::LedgeTwo) (cavern_.mushroomOpen ? beforeBigMushroom_ : behindBigMushroom_)->insert(hero);
    if (view.isPending()) co_await view;
    game.allowTouch();
}

Script Int1902Cavern::stepOntoSmallMushroom() {
    hero.moveOver(besideSmallMushroom, roomFloor);
    camera.panToOffset(cavern::mushroomView);
    // The walk uses the floor of the level he is still on; climbTo changes it afterwards.
    co_await waitForPlayer();
    climbTo(Level::SmallMushroom, Facing::Right);
}

Script Int1902Cavern::stepOntoMushroomTwo() {
    constexpr double viewFromTheVerge = -1105;
    // Read before leaveLanes() ends the ride that it asks about.
    const bool exitFromLaneZero = laneRide_->rideActive() && laneRide_->currLane() == 0;
    laneRide_->leaveLanes();
    game.walkTo(hero.noseFor(besideMushroomTwo), roomFloor);
    co_await waitForPlayer();
    if (exitFromLaneZero) {
        camera.panToOffset(viewFromTheVerge, bottomView());
    } else if (level_ == Level::LedgeOne) {
        // Coming from ledge one, the view has to go down with him; from ledge two it stays where
        // it is.
        camera.panDown(bottomView(), Pace::custom(1000));
    }
    climbTo(Level::MushroomTwo, Facing::Right);
}

Script Int1902Cavern::climbToLedgeOne() {
    camera.panDown(ledgeOneView(), Pace::custom(1000));
    // Not a coroutine itself: the pan starts at once, and the script returned is climbTo's, which
    // waits for the camera when ledge one is the goal.
    return climbTo(Level::LedgeOne, Facing::Left);
}

}  // namespace pindrel
