/*
 * Turns a `SceneId` into a scene that is built inside the given layer. The house, the inventory
 * and the two cards also receive `params`; the others get only the game. The inventory is given a
 * factory for its item handlers as well, and through that the function that prefetches overlays.
 */
#include "scene_table.hpp"

#include "items/item_touch.hpp"
#include "props/bow_tying.hpp"
#include "props/cards.hpp"
#include "props/gift.hpp"
#include "props/manual.hpp"
#include "props/regal_portrait.hpp"
#include "props/remote_overlay.hpp"
#include "props/uninvite.hpp"
#include "rooms/end_credits.hpp"
#include "rooms/ext_crat_pass.hpp"
#include "rooms/ext_crater.hpp"
#include "rooms/ext_forest.hpp"
#include "rooms/ext_house.hpp"
#include "rooms/ext_party_tree.hpp"
#include "rooms/int_1902_cavern/int_1902_cavern.hpp"
#include "rooms/int_crater.hpp"
#include "rooms/int_dog_cave.hpp"
#include "rooms/int_house/int_house.hpp"
#include "rooms/int_party_tree.hpp"
#include "rooms/main_menu.hpp"
#include "rooms/opening_slides.hpp"

namespace pindrel {

namespace {

/// The other items' pictures are decoded before their fade-in has shown anything.
void prefetchOverlay(Game& game, Owner& asker, SceneId id) {
    // An overlay that needs its pictures early gets a line of its own here. For other ids the call
    // does nothing.
    if (id == SceneId::BowTying) BowTying::prefetch(game, asker);
    if (id == SceneId::RemoteOverlay) RemoteOverlay::prefetch(game, asker);
}

}  // namespace

Scene& makeScene(Game& game, Group& layer, SceneId id, const SceneParams& params) {
    // The factory holds the game by reference, so the game must outlive the inventory that is
    // given it. Whoever calls it owns the handler it returns.
    const auto itemHandlers = [&game](Inventory& inventory) {
        return std::make_unique<ItemTouch>(game, inventory, prefetchOverlay);
    };
    // There is no default case, so a compiler can warn when a new `SceneId` has not been given its
    // scene here.
    switch (id) {
        case SceneId::OpeningSlides: return layer.add<OpeningSlides>(game);
        case SceneId::EndCredits: return layer.add<EndCredits>(game);

        // The parameters tell the house how it is reached: `MainMenu::playIntro` comes here with
        // `isNewGame` set to true.
        case SceneId::IntHouse: return layer.add<IntHouse>(game, params);
        case SceneId::IntDogCave: return layer.add<IntDogCave>(game);
        case SceneId::ExtHouse: return layer.add<ExtHouse>(game);
        case SceneId::ExtForest: return layer.add<ExtForest>(game);
        case SceneId::ExtCratPass: return layer.add<ExtCratPass>(game);
        case SceneId::ExtPartyTree: return layer.add<ExtPartyTree>(game);
        case SceneId::ExtCrater: return layer.add<ExtCrater>(game);
        case SceneId::IntCrater: return layer.add<IntCrater>(game);
        case SceneId::IntPartyTree: return layer.add<IntPartyTree>(game);
        case SceneId::Int1902Cavern: return layer.add<Int1902Cavern>(game);

        case SceneId::Inventory: return layer.add<Inventory>(game, itemHandlers, params);
        case SceneId::AnniversaryCard: return layer.add<AnniversaryCard>(game, params);
        case SceneId::InfoCard: return layer.add<InfoCard>(game, params);
        case SceneId::BowTying: return layer.add<BowTying>(game);
        case SceneId::Manual: return layer.add<Manual>(game);
        case SceneId::Gift: return layer.add<Gift>(game);
        case SceneId::Uninvite: return layer.add<Uninvite>(game);
        case SceneId::RegalPortrait: return layer.add<RegalPortrait>(game);
        case SceneId::RemoteOverlay: return layer.add<RemoteOverlay>(game);

        case SceneId::MainMenu:
        case SceneId::None: break;
    }
    // `None` ends up here together with `MainMenu`, as does a value without a case, so a scene is
    // returned on every path.
    return layer.add<MainMenu>(game);
}

}  // namespace pindrel
