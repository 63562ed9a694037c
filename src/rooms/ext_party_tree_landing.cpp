// The guests' arrival: ten capsules land in the clearing, and their squirrels hop into the lift.

#include "rooms/ext_party_tree.hpp"

namespace pindrel {

namespace {

/// In the order in which they land. The last three are out of earshot.
constexpr Capsule::Plan capsules[] = {
    {{142, 360}, false, squirrelSFXOne},         {{732, 360}, false, squirrelSFXTwo},
    {{344, 295}, true, squirrelSFXThree},        {{438, 392}, false, squirrelSFXFour},
    {{19, 311}, true, squirrelSFXFive},          {{631, 311}, true, squirrelSFXSix},
    {{852, 295}, true, squirrelSFXSeven},        {{1096, 311}, true, squirrelSFXEight, false},
    {{981, 392}, false, squirrelSFXNine, false}, {{1325, 360}, false, squirrelSFXTen, false},
};

// He has to be left of this line before the landing starts, and is then sent to the watching spot,
// 5 further in.
constexpr double landingTrigger = 600;
constexpr double watchingSpot = 595;
constexpr Music landingMusic{"Ext_Party_Tree-Capsule_Landing"};

}  // namespace

void ExtPartyTree::awaitGuests() {
    // On a later visit the ten capsules are simply put in place, with no landing and nothing to
    // wait for.
    if (tree_.capsulesLanded) {
        for (std::size_t index = 0; index < std::size(capsules); ++index) addCapsule(index);
        return;
    }
    // Holds until the house is gone, the player has control, he wears neither boot and he is left
    // of the trigger.
    const Wait onHisWayOut = until([this] {
        const bool isFree = game.playerControl() && !hero.inMoonBoot() && !hero.inParaboot();
        return houseDestroyed_ && isFree && hero.getX() < landingTrigger;
    });
    when(onHisWayOut, [this] { landFirstCapsule(); });
}

Capsule& ExtPartyTree::addCapsule(std::size_t index) {
    return (capsules[index].isDistant ? *backCapsules_ : ground).add<Capsule>(game, capsules[index]);
}

Script ExtPartyTree::landFirstCapsule() {
    // Set before the first wait, so a room built from now on has its capsules already standing.
    tree_.capsulesLanded = true;
    game.disableTouch();
    hero.move(watchingSpot, roomFloor);
    for (const char* stem : {"Capsule-Anim", "S-Anim-All"})
        context().prefetch(*this, getSheet(stem).image, Drawn::AsFrames);
    co_await veskTimer(650ms);

    Capsule& capsule = addCapsule(0);
    capsule.land(-400);
    game.audio.play(musicChannel, game.chosenRecording(landingMusic));
    // These timers and the script's own waits count from the same moment. The capsule opens at
    // 4600 ms and the squirrel leaps at 4600 + 1800 = 6400, while he is still watching; he rests
    // at 7300.
    veskTimer(750ms, [this] { hero.interact(Reach::WatchCapsuleLand, {.withSound = false}); });
    veskTimer(7300ms, [this] { hero.rest(); });
    veskTimer(7450ms, [this] { hero.flip(); });
    veskTimer(7850ms, [this] { landTheRest(); });
    co_await veskTimer(4600ms);
    const Ref<Squirrel> squirrel = capsule.openBlink();
    co_await veskTimer(1800ms);

    // One great leap clears the hero, and then it is off to the lift like the others.
    constexpr double pastTheHero = 700;
    constexpr double liftDoors = 1800;
    co_await squirrel->move(pastTheHero, {.hopDistance = 50, .jumpHeight = -50});
    // The squirrel moves in its capsule's coordinates, so the capsule's x is taken off: with the
    // capsule at 142, the doors at 1800 become 1658.
    squirrel->move(liftDoors - capsule.x, {.leaves = true});
}

Script ExtPartyTree::landTheRest() {
    constexpr std::size_t behindHim = 4;
    hero.rest();
    // Timed from the start of this script, not from the loop. The last capsule comes at 9 x 300 =
    // 2700 ms and opens at 7000, so the squirrels have over three seconds before the doors move.
    veskTimer(10400ms, [this] { doors_->activate(); });
    veskTimer(11200ms, [this] { doors_->activate(); });
    veskTimer(12100ms, [this] {
        sendLiftDown();
        game.allowTouch();
    });

    for (std::size_t index = 1; index < std::size(capsules); ++index) {
        co_await veskTimer(300ms);
        Capsule& capsule = addCapsule(index);
        if (capsules[index].isDistant) {
            // Each goes behind those that landed before it, except for the first.
            Node& first = *backCapsules_->children().front();
            // `first` is looked up before this call, which would otherwise put the new capsule in
            // its place. With 2 and 4 standing, capsule 5 goes behind both, and then 2 goes behind
            // 5.
            capsule.toBack();
            first.toBack();
        }
        capsule.land(-405);
        veskTimer(4300ms, [&capsule] { capsule.open(); });
        // Capsule 4 lands on his other side at 1200 ms, so he turns round at 6450 and back at
        // 7650.
        if (index != behindHim) continue;
        for (const Ms delay : {5250ms, 6450ms}) veskTimer(delay, [this] { hero.flip(); });
    }
}

}  // namespace pindrel
