/*
 * Answers taps in a room whose right part is closed off until passageOpen_, a flag in the shared
 * room state, is set. The crat is one node at a time, kept in crat_, and the scripts swap animated
 * actors and a still picture in and out of the same layer. What a tap beyond the crat's line does
 * depends on that flag, on whether the hero already stands at the crat, and on whether refusal_ is
 * still running.
 */
#include "rooms/ext_crat_pass.hpp"

namespace pindrel {

namespace {

constexpr Scenery skyPictures[] = {
    {"ext_crat_pass/CPass_Sky1.jpg", {0, 0, 1024, 768}},
    {"ext_crat_pass/CPass_Sky2.jpg", {1024, 0, 476, 768}},
};

constexpr Scenery groundPictures[] = {
    {"ext_crat_pass/CPass_Mask1.png", {0, 0, 1024, 768}},
    {"ext_crat_pass/CPass_Mask2.png", {1024, 0, 476, 768}},
    {"ext_crat_pass/CPass_Foreground1.jpg", {0, 0, 1024, 768}, Blend::Multiply},
    {"ext_crat_pass/CPass_Foreground2.jpg", {1024, 0, 476, 768}, Blend::Multiply},
};

constexpr RoomPlan plan{
    .size = {1500, 768}, .floor = 650, .sky = skyPictures, .ground = groundPictures, .music = Music{"Ext_Crat_Pass"}};

constexpr Rect signpost{594, 555, 104, 162};
constexpr double insideEntrance = 300;
constexpr double beforeCrat = 560;

// Where the crat's top-left corner is.
constexpr Point inTheWay{743, 230};
constexpr Point steppedAside{725, 212};
constexpr Point settledBack{725, 180};

constexpr Scenery stillCrat{"ext_crat_pass/Dummy_Crat.png", {0, -21, 710, 520}};

}  // namespace

template <class Actor>
Actor& ExtCratPass::cratBecomes(Point corner) {
    auto& actor = cratLayer_.add<Actor>(game);
    actor.placeCorner(corner);
    // The new actor is in place before the old one goes. On the first call, from the constructor,
    // there is no old one.
    if (crat_) crat_->remove();
    crat_ = actor;
    return actor;
}

void ExtCratPass::cratFreezes(Point corner) {
    crat_->remove();
    Image& still = addScenery(cratLayer_, stillCrat);
    // The picture keeps its own offset from the corner: at {743, 230}, with an offset of {0, -21},
    // its top is at 209.
    crat_ = placed(still, corner + still.position());
}

void ExtCratPass::prefetchSheets(std::span<const char* const> stems) {
    upcomingSheets_.cancelAll();
    context().prefetch(upcomingSheets_, stillCrat.path(), Drawn::Whole);
    for (const char* stem : stems) context().prefetch(upcomingSheets_, getSheet(stem).image, Drawn::AsFrames);
}

ExtCratPass::ExtCratPass(Game& shared) : Room(shared, plan) {
    addLeftExit(homeGround());
    addTapSpot(signpost, [this] { readSign(); });
    rightExit_ = addRightExit(SceneId::ExtPartyTree);
    rightExit_->isHitTestable = passageOpen_;
    cratBecomes<GiantCrat>(passageOpen_ ? settledBack : inTheWay);
    // Whatever else it does, it comes back to these.
    for (const char* stem : GiantCrat::sheets) context().prefetch(*this, getSheet(stem).image, Drawn::AsFrames);
    addHero(insideEntrance);
    clearWhenHeMoves(hero.atGiantCrat);
}

void ExtCratPass::enter(SceneId from) {
    if (from == SceneId::ExtPartyTree) {
        hero.place(1800, roomFloor);
        camera.position({-476, 0});
        walkIn(1200, Follow::No, 750ms);
    } else if (isRoom(from)) {
        hero.place(-300, roomFloor);
        walkIn(insideEntrance, Follow::No);
    } else {
        appear();
    }
}

void ExtCratPass::tapFloor(const Touch& touch, Point spot) {
    if (spot.x < beforeCrat && hero.atGiantCrat) {
        // This tap only turns him away from the crat and brings the camera back; it takes another
        // to make him walk.
        hero.rest();
        hero.flip();
        hero.atGiantCrat = false;
        camera.panTo(0);
    } else if (spot.x < beforeCrat || passageOpen_) {
        roomTouch(touch);
    } else if (!hero.atGiantCrat) {
        walkToCrat();
    } else if (!refusal_.isPending()) {
        refusal_ = game.gameState.pindrelMustache && game.gameState.pindrelBowTie ? letHimPass() : refuse();
    }
}

/// Dropped if he has first to get out of a boot.
Script ExtCratPass::walkToCrat() {
    constexpr double cratInView = -338;
    hero.moveOver(beforeCrat - Hero::halfWidth, roomFloor);
    const Wait arrival = waitForPlayer();
    if (arrival.isPending()) {
        game.disableTouch();
        camera.panToOffset(cratInView);
        prefetchSheets(GiantCratNo::sheets);
    }
    co_await arrival;
    hero.face(Facing::Right);
    hero.atGiantCrat = true;
    game.allowTouch();
}

Script ExtCratPass::readSign() {
    if (passageOpen_) {
        game.walkToObject(signpost);
        co_await waitForPlayer();
    } else if (!hero.atGiantCrat) {
        co_await walkToCrat();
    }
    sign_.show();
}

Script ExtCratPass::refuse() {
    co_await cratBecomes<GiantCratNo>(inTheWay).shakeHead();
    cratBecomes<GiantCrat>(inTheWay);
    // refusal_ stays pending through this pause too, so taps beyond the crat's line go unanswered
    // until it ends.
    co_await veskTimer(250ms);
}

Script ExtCratPass::letHimPass() {
    game.disableTouch();
    cratFreezes(inTheWay);
    co_await veskTimer(100ms);
    co_await cratBecomes<GiantCratNo>(inTheWay).investigate();

    cratFreezes(inTheWay);
    // Fetched while the still picture is up, so the sheets have the 1.5 seconds below to load
    // before the walk needs them.
    prefetchSheets(GiantCratWalk::sheets);
    game.audio.replace(sfxChannelTwo, "audio/sfx/GiantCrat_Hmm.wav");
    co_await veskTimer(1500ms);
    co_await cratBecomes<GiantCratWalk>(inTheWay).move(steppedAside);

    cratFreezes(steppedAside);
    co_await veskTimer(500ms);
    cratBecomes<GiantCrat>(steppedAside);
    upcomingSheets_.cancelAll();
    // Set only after the walk, so a save made during the scene still has the passage closed. The
    // constructor gave the exit the old value, so the exit has to be opened separately.
    passageOpen_ = true;
    rightExit_->isHitTestable = true;
    game.allowTouch();
}

}  // namespace pindrel
