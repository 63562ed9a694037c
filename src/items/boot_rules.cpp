/*
 * Decides room by room whether the hero may get into a boot, and turns or shifts him where the
 * room calls for it. His waits are cancelled and he is brought to rest before the decision, so
 * this happens even when the answer is no.
 */
#include "items/boot_rules.hpp"

#include <utility>

namespace pindrel {

namespace {

bool inCrater(Hero& hero) {
    constexpr double rimCorrection = 17;
    if (hero.facing() == Facing::Left) {
        hero.flip();
        hero.x -= rimCorrection;
    }
    return true;
}

bool inDogCave(Hero& hero) {
    if (hero.isDark()) return false;
    // Turns him only if he was at the chain, and clears that flag in the same step.
    if (std::exchange(hero.atChain, false)) hero.flip();
    return true;
}

bool inHouse(Hero& hero, bool passageOpen) {
    constexpr double clearOfDresser = 1000;
    constexpr double clearOfOpenDresser = 1100;
    constexpr double backFromCave = 710;

    if (hero.onDresser) return false;
    const double nose = hero.getX();
    if (std::exchange(hero.atDresser, false)) {
        hero.face(Facing::Right);
    } else if (passageOpen ? nose < clearOfOpenDresser && nose != backFromCave : nose < clearOfDresser) {
        hero.flip();
    }
    return true;
}

bool beforeCrat(Hero& hero) {
    constexpr double clearOfCrat = 310;
    if (hero.atGiantCrat) return false;
    if (hero.getX() > clearOfCrat) hero.face(Facing::Left);
    return true;
}

bool atPartyTree(Hero& hero, Item boot) {
    constexpr double clearOfTree = 1416;
    const bool isNearTree = hero.getX() > clearOfTree && (boot == Item::Paraboot || hero.facing() == Facing::Right);
    // The flag is read first, so it is cleared even if he is also near the tree, and he is flipped
    // once, not twice.
    if (std::exchange(hero.atPanel, false) || isNearTree) hero.flip();
    return true;
}

}  // namespace

bool makeRoomForBoot(Game& game, Item boot) {
    Hero& hero = *game.player;
    hero.cancelWaits();
    hero.rest();

    const bool isParaboot = boot == Item::Paraboot;
    switch (game.gameState.currRoom) {
        case SceneId::IntCrater: return inCrater(hero);
        // For the Paraboot the room's helper is skipped, so he is neither turned nor refused here.
        case SceneId::IntDogCave: return isParaboot || inDogCave(hero);
        case SceneId::IntHouse: return isParaboot || inHouse(hero, game.roomState.intHouse.passageOpen);
        case SceneId::ExtCratPass: return isParaboot || game.roomState.extCratPass.passageOpen || beforeCrat(hero);
        case SceneId::ExtForest: return !hero.onMeteor;
        case SceneId::ExtPartyTree: return atPartyTree(hero, boot);
        default: return true;
    }
}

}  // namespace pindrel
