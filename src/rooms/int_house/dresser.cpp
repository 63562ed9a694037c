/*
 * Runs the dresser puzzle from the drawers to the passage. Pulls on the drawers change positions
 * kept in house_, climbUp reads these to find how many steps he gets, and from the top a swipe on
 * the globe moves body_ aside. hero_.atDresser and hero_.onDresser, which the room reads too, tell
 * whether he is at its foot or up on it. The scripts that move the furniture turn touch off until
 * they finish, so that they can't overlap.
 */
#include "rooms/int_house/dresser.hpp"

#include <cmath>

#include "rooms/scenery.hpp"

namespace pindrel {

namespace {

constexpr double floorY = 653;
constexpr double slideDistance = 100;
constexpr double drawersLeft = 290;
constexpr double drawerStep = 30;
constexpr int fullyOut = RoomState::IntHouse::drawerSteps;
constexpr Ms drawerTime = 100ms;

// With the dresser in its place; all move with it.
constexpr double footOfStair = 750 + Hero::halfWidth;
constexpr Point besideGlobe{246, 360};
constexpr Point topOfStair{550, 380};
constexpr double ridingNose = 446;

constexpr double dresserView = -238;

std::string drawerSound(const char* way, int number) {
    return "audio/sfx/Dresser-Drawer-" + std::string(way) + "_" + std::to_string(number) + ".wav";
}

}  // namespace

Dresser::Dresser(Game& game, Group& room)
    : Group(game.engine.context),
      game_(game),
      room_(room),
      shadow_(addScenery(*this, {"int_house/Int_Shadow.png", {274, 472, 100, 261}, Blend::Multiply})) {
    const auto isOpen = [this] { return house_.passageOpen; };
    Rectangle& passage = addHotspot({274, 472, 157, 261});
    game.onTap(passage, [this] { goThroughPassage(); });
    Game::passTouchesUnless(passage, isOpen);
    game.hover(passage, {.cursor = CursorShape::LeftArrow, .onlyWhile = isOpen});
    // The initializers made body_ before the hotspot, so the wood has to be brought forward to
    // cover it. Slid aside by 100, it starts at 374 and leaves 274 to 374 free to tap.
    body_.toFront();

    const auto addWoodwork = [this](const Scenery& piece) {
        Image& wood = addScenery(body_, piece);
        game_.onTap(wood, [this] { climbUp(); });
        game_.hover(wood);
    };
    addWoodwork({"int_house/Int_Dresser.png", {274, 240, 492, 507}});
    addDrawer("int_house/Int_TopDrawer.png", 472, house_.drawerTopPosition);
    addDrawer("int_house/Int_MiddleDrawer.png", 564, house_.drawerMiddlePosition);
    addDrawer("int_house/Int_BottomDrawer.png", 656, house_.drawerBottomPosition);
    // Added after the drawers to cover their left ends. It reaches to 274 + 106 = 380, just where
    // a drawer three steps out begins (290 + 3 * 30), so no gap shows.
    addWoodwork({"int_house/Int_DrawerMask.png", {274, 451, 106, 296}});

    auto& globe = body_.add<Globe>(game);
    globe.placeCorner({452, 260});
    game.onDrag(globe, [this, &globe](const Touch& touch) { touchGlobe(globe, touch); });
    game.hover(globe, {.cursor = CursorShape::HorizontalDrag, .onlyWhile = [this] { return atTop(); }});
}

void Dresser::addDrawer(const char* name, double top, int& position) {
    // The pointer leads into the room state, so a drawer comes back where it was left: at position
    // 2 its left edge is 350.
    const Drawer drawer{&addScenery(body_, {name, {drawersLeft + drawerStep * position, top, 460, 70}}), &position};
    drawers_.push_back(drawer.image);
    const auto touched = [this, drawer](const Touch& touch) {
        if (touch.ended()) dragDrawer(drawer, touch.travel().x);
    };
    // The stair must not change under his feet, as climbDown goes by the steps_ counted on the way
    // up.
    game_.onDrag(*drawer.image, touched, [this] { return !hero_.onDresser; });
    game_.hover(*drawer.image, {.cursor = CursorShape::HorizontalDrag, .onlyWhile = [this] { return !atTop(); }});
}

// Moves the pictures at once and leaves passageOpen as it is, so the ending can use it whatever
// the player has solved.
void Dresser::showSlidAside() {
    body_.x = slideDistance;
    layShadow(true);
}

void Dresser::showDrawersShut() {
    for (Image* drawer : drawers_) drawer->x = drawersLeft;
}

void Dresser::layShadow(bool isOpen) {
    (isOpen ? room_ : *this).insert(shadow_);
    // Inserting puts the shadow in front of the wood, so it has to be sent behind again.
    if (!isOpen) shadow_.toBack();
}

Script Dresser::approach() {
    game_.camera->panToOffset(dresserView);
    if (hero_.leaveBoot()) co_return;
    game_.disableTouch();
    hero_.moveOver(footOfStair + offset(), floorY);
    co_await hero_.wait();
    hero_.face(Facing::Left);
    hero_.atDresser = true;
    game_.allowTouch();
}

// A touch from afar just fetches him. At the dresser, a pull of more than 50 either way is one
// step, however long it is, and anything shorter is a tap.
void Dresser::dragDrawer(Drawer drawer, double distance) {
    constexpr double longestTap = 50;
    if (!hero_.atDresser) {
        approach();
        return;
    }
    hero_.rest();
    hero_.face(Facing::Left);
    const bool looksLikeStair = house_.drawerBottomPosition == fullyOut && house_.drawerMiddlePosition < fullyOut &&
                                house_.drawerTopPosition < fullyOut;
    if (std::abs(distance) > longestTap) {
        slide(drawer, distance > 0 ? 1 : -1);
    } else if (looksLikeStair) {
        climbUp();
    } else {
        rattle(drawer);
    }
}

Script Dresser::slide(Drawer drawer, int direction) {
    const int target = *drawer.position + direction;
    if (target < 0 || target > fullyOut) co_return;
    game_.disableTouch();
    // Out sounds are numbered from shut and In sounds from fully out: 1 to 2 plays Out_2, 3 to 2
    // plays In_1.
    game_.audio.replace(sfxChannelThree,
                        direction > 0 ? drawerSound("Out", target) : drawerSound("In", fullyOut - target));
    co_await drawer.image->to({.x = drawersLeft + drawerStep * target}, drawerTime);
    *drawer.position = target;
    game_.allowTouch();
}

Script Dresser::rattle(Drawer drawer) {
    constexpr double play = 10;
    const double home = drawer.image->x;
    game_.disableTouch();
    game_.audio.replace(sfxChannelThree, drawerSound("Out", 1), {.limit = 175ms});
    // A drawer that is fully out jerks inwards, as its left end would otherwise come out from
    // behind the mask.
    co_await drawer.image->to({.x = home + (*drawer.position == fullyOut ? -play : play)}, drawerTime);
    co_await drawer.image->to({.x = home}, drawerTime);
    game_.allowTouch();
}

Script Dresser::climbUp() {
    if (!hero_.atDresser) {
        approach();
        co_return;
    }
    if (hero_.onDresser) co_return;
    // climbDown leaves him at the foot but facing right; approaching again turns him to the
    // drawers.
    if (hero_.facing() == Facing::Right) co_await approach();
    if (house_.drawerBottomPosition < fullyOut || house_.drawerMiddlePosition == fullyOut) co_return;

    // He gets as far as the drawers make a stair: out by three, two and one from the bottom.
    const bool secondStep = house_.drawerMiddlePosition == 2 && house_.drawerTopPosition <= 1;
    // With the bottom at 3, middle 2 and top 1 give three steps, middle 2 and top 0 give two, and
    // middle 1 gives one. A top drawer out by 2 or more blocks the second step.
    steps_ = secondStep ? 2 + house_.drawerTopPosition : 1;
    game_.disableTouch();
    hero_.climb(steps_, Climb::Up);
    co_await hero_.wait();
    hero_.onDresser = true;
    if (atTop()) {
        hero_.move(besideGlobe.x + offset(), besideGlobe.y);
        co_await hero_.wait();
        hero_.face(Facing::Right);
    }
    game_.allowTouch();
}

Script Dresser::climbDown() {
    game_.disableTouch();
    if (atTop()) {
        hero_.move(topOfStair.x + offset(), topOfStair.y);
        co_await hero_.wait();
    }
    hero_.rest();
    hero_.face(Facing::Right);
    hero_.climb(steps_, Climb::Down);
    co_await hero_.wait();
    // Cleared last, since atTop and the climb above need the old count. At zero, a touch on the
    // globe means climbing again.
    steps_ = 0;
    hero_.onDresser = false;
    game_.allowTouch();
}

void Dresser::touchGlobe(Globe& globe, const Touch& touch) {
    constexpr double spinningSwipe = 80;
    if (!atTop()) {
        if (touch.ended()) climbUp();
    } else if (touch.ended()) {
        globe.tap();
    } else if (std::abs(touch.travel().x) >= spinningSwipe) {
        // The swipe counts as soon as it reaches 80, with the finger still down. Giving up the
        // focus keeps the rest of it from toggling the passage again.
        game_.releaseFocus(globe);
        globe.spin(touch.travel().x < 0 ? Facing::Left : Facing::Right);
        togglePassage();
    }
}

Script Dresser::togglePassage() {
    constexpr Ms slideTime = 2000ms;
    const bool opening = !house_.passageOpen;
    const double target = opening ? slideDistance : 0;
    game_.disableTouch();
    layShadow(false);
    game_.audio.replace(sfxChannelThree, opening ? "audio/sfx/Dresser-Open.wav" : "audio/sfx/Dresser-Close.wav");
    // He is standing on top, so he is carried from 446 to 546 in the same two seconds as the body
    // goes from 0 to 100.
    hero_.slide(ridingNose + target, slideTime);
    co_await body_.to({.x = target}, slideTime);
    layShadow(opening);
    house_.passageOpen = opening;
    game_.allowTouch();
}

Script Dresser::goThroughPassage() {
    constexpr double mouth = 508;
    constexpr Point inside{80, 621};
    if (hero_.onDresser) co_await climbDown();
    hero_.atDresser = false;
    hero_.move(mouth, floorY);
    co_await hero_.wait();
    // Touch stays on as far as the mouth; from here the way out can't be broken off.
    game_.disableTouch();
    hero_.move(inside.x, inside.y);
    co_await hero_.wait();
    game_.fadeOut(SceneId::IntDogCave);
}

}  // namespace pindrel
