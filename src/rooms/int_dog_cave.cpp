/*
 * Builds the cave twice over, as a lit and a dark group of pictures, and swaps them when the chain
 * is pulled. The switch itself is kept in the room state behind cave_, and showLight turns it into
 * what is seen. The things he can look at run as scripts that walk him up, wait for him and then
 * act. Once wentBackToTheFuture is set, entering plays the closing scene instead.
 */
#include "rooms/int_dog_cave.hpp"

#include "props/vedazozero.hpp"

namespace pindrel {

namespace {

constexpr RoomPlan plan{.size = {1024, 768}, .floor = 650, .look = Look::Dark};

constexpr Scenery mirror{"int_dog_cave/Cave_Mirror.png", {805, 492, 130, 160}};
constexpr Point reflectionOffset{50, -30};
constexpr Rect portrait{799, 107, 141, 192};
constexpr double chainAtRest = 178;
constexpr double insideEntrance = 786;

const char* caveAmbience(bool lightsOn) {
    return lightsOn ? "audio/sfx/Ambience-Int_Dog_Cave-LightOn.wav" : "audio/sfx/Ambience-Int_Dog_Cave-LightOff.wav";
}

}  // namespace

IntDogCave::IntDogCave(Game& shared) : Room(shared, plan) {
    addMirror();
    addScenery(lit_, {"int_dog_cave/Cave_Lt.png", {0, 0, 1024, 768}});
    Image& box = addScenery(lit_, {"int_dog_cave/Cave_Box.png", {502, 462, 80, 100}});
    game.onTap(box, [this, &box] { lookAtBox(box); });
    game.hover(box);
    lit_.insert(addTapSpot(portrait, [this] { lookAtPortrait(); }));
    addScenery(dark_, {"int_dog_cave/Cave_Dk.jpg", {0, 0, 1024, 768}});
    addLight();
    addRightExit(SceneId::IntHouse, 210, 70);
    if (!cave_.mustacheTaken) addMustache();
    addHero(1314);
    clearWhenHeMoves(hero.atChain);
    // Last, because it reaches into the bulbs, the mustache and the hero, which the calls above
    // create.
    showLight(cave_.lightsOn);
}

void IntDogCave::addMirror() {
    addScenery(lit_, mirror);
    auto& reflection = lit_.add<Hero>(game, Look::Light);
    reflection.stopIdle();
    // A second copy of the mirror lies over the reflection at 0.7, so where the picture is solid
    // about 30 percent of him shows through.
    addScenery(lit_, mirror).alpha = 0.7;
    eachFrame([this, &reflection] {
        reflection.mimic(hero);
        reflection.moveTo(hero.position() + reflectionOffset);
    });
}

void IntDogCave::addLight() {
    chain_ = addScenery(ground, {"int_dog_cave/Cave_Chain.png", {134, chainAtRest, 20, 399}});
    Rectangle& hotspot = ground.addHotspot({103, 226, 80, 370});
    game.onDrag(hotspot, [this](const Touch& touch) { touchChain(touch); });
    game.hover(hotspot, {.cursor = CursorShape::VerticalDrag});

    constexpr Rect bulb{119, 177, 34, 50};
    litBulb_ = addScenery(ground, {"int_dog_cave/Cave_BulbOn.png", bulb});
    darkBulb_ = addScenery(ground, {"int_dog_cave/Cave_BulbOff.png", bulb});
}

void IntDogCave::addMustache() {
    mustache_ = ground.add<Pickup>(game, itemMustache, Point{839, 562}, cave_.mustacheTaken, Rect{820, 532, 100, 80});
    game.onTap(mustache_->hotspot, [this] { mustache_->fetch(mustache_->hotspot); });
}

// Changes what is shown and leaves cave_.lightsOn to switchLight, so the ending can show the lit
// cave whatever the saved state is.
void IntDogCave::showLight(bool isOn) {
    lit_.isVisible = litBulb_->isVisible = isOn;
    dark_.isVisible = darkBulb_->isVisible = !isOn;
    // Null when the mustache had been taken before he came in.
    if (mustache_) mustache_->isVisible = isOn;
    hero.setDark(!isOn);
}

void IntDogCave::enter(SceneId from) {
    if (game.roomState.int1902Cavern.wentBackToTheFuture) {
        lightsOut();
    } else if (from == SceneId::IntHouse) {
        walkIn(insideEntrance, Follow::No, 1200ms);
    } else {
        hero.face(Facing::Left);
        hero.place(insideEntrance, roomFloor);
        appear();
    }
}

void IntDogCave::startAudio() {
    game.refreshAudio();
    playAmbience(caveAmbience(cave_.lightsOn));
    // Coming from the house, the record carries on instead of starting anew; the house does the
    // same for the way back.
    music_.start(game.previousScene() == SceneId::IntHouse);
}

void IntDogCave::tapFloor(const Touch& touch, Point spot) {
    constexpr double chainsSide = 153;
    if (spot.x > chainsSide) {
        hero.atChain = false;
        roomTouch(touch);
    } else {
        goToChain(/*thenRattle=*/false);
    }
}

// The light

void IntDogCave::touchChain(const Touch& touch) {
    // Counts downwards: a pull of 21 switches the light, while one of 20 or an upward one rattles
    // the chain. While he is not at the chain, any pull just brings him over.
    constexpr double shortestPull = 20;
    if (!touch.ended()) return;
    if (!hero.atChain) {
        goToChain(/*thenRattle=*/true);
    } else if (touch.travel().y > shortestPull) {
        switchLight();
    } else if (!chainMove_.isPending()) {
        chainMove_ = rattleChain();
    }
}

Script IntDogCave::goToChain(bool thenRattle) {
    game.walkToObject(*chain_);
    co_await waitForPlayer();
    hero.atChain = true;
    if (thenRattle && !chainMove_.isPending()) chainMove_ = rattleChain();
}

Script IntDogCave::rattleChain() {
    game.audio.replace(sfxChannelThree, "audio/sfx/Gift-Button_Release.wav");
    co_await chain_->to({.y = chainAtRest + 4}, 90ms);
    co_await chain_->to({.y = chainAtRest}, 60ms);
}

/// Done when the chain is all the way down; it then springs back.
Script IntDogCave::pullChain(bool turningOn) {
    // A rattle may still be moving the chain, and both would then be setting its y.
    chain_->cancelAll();
    game.audio.replace(sfxChannelThree, turningOn ? "audio/sfx/LightBulb_On.wav" : "audio/sfx/LightBulb_Off.wav");
    co_await chain_->to({.y = chainAtRest + 30}, 125ms);
    // Kept but not awaited: the caller goes on with the chain at 208 while it returns to 178, and
    // touchChain starts no rattle until it is back.
    chainMove_ = chain_->to({.y = chainAtRest}, 75ms);
}

Script IntDogCave::switchLight() {
    game.disableTouch();
    co_await pullChain(!cave_.lightsOn);
    // Turned only now, with the chain down, so that state, picture and ambience change together.
    cave_.lightsOn = !cave_.lightsOn;
    showLight(cave_.lightsOn);
    playAmbience(caveAmbience(cave_.lightsOn), 0ms);
    game.allowTouch();
}

// What the light shows

Script IntDogCave::lookAtBox(const Image& box) {
    game.walkToObject(box);
    co_await waitForPlayer();
    hero.interact(Reach::UpHalf);
    co_await waitForPlayer();
    treatBox_.show();
    co_await veskTimer(400ms);
    hero.rest();
}

Script IntDogCave::lookAtPortrait() {
    game.walkToObject(portrait);
    co_await waitForPlayer();
    hero.interact(Reach::Up);
    co_await waitForPlayer();
    game.showOverlay(SceneId::RegalPortrait);
}

// The ending

Script IntDogCave::lightsOut() {
    showLight(true);
    placed(ground.add<Vedazozero>(game), {417, 417});
    game.fadeIn(1500ms);
    game.refreshAudio();
    playAmbience(caveAmbience(true), 1500ms);
    co_await veskTimer(4000ms);
    co_await pullChain(/*turningOn=*/false);
    // Waits out the 75 ms in which the chain springs back, as the next line takes the whole view
    // away at once.
    co_await chainMove_;
    camera.isVisible = false;
    game.audio.setVolume(ambienceChannel, 0);
    game.fadeOut(SceneId::EndCredits, 3000ms);
}

}  // namespace pindrel
