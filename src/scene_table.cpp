#include "scene_table.hpp"

#include "items/item_touch.hpp"
#include "props/cards.hpp"
#include "rooms/ext_crater.hpp"
#include "rooms/main_menu.hpp"
#include "rooms/opening_slides.hpp"

namespace pindrel {

Scene& makeScene(Game& game, Group& layer, SceneId id, const SceneParams& params) {
    const auto itemHandlers = [&game](Inventory& inventory) { return std::make_unique<ItemTouch>(game, inventory); };
    switch (id) {
        case SceneId::OpeningSlides: return layer.add<OpeningSlides>(game);
        case SceneId::MainMenu: return layer.add<MainMenu>(game);
        case SceneId::AnniversaryCard: return layer.add<AnniversaryCard>(game, params);
        case SceneId::InfoCard: return layer.add<InfoCard>(game, params);
        case SceneId::Inventory: return layer.add<Inventory>(game, itemHandlers, params);

        // The house and the dog cave

        // The Moon's surface
        case SceneId::ExtCrater:
            return layer.add<ExtCrater>(game);

            // The party tree

            // Under the crater, 1902 and the way home

        default: break;
    }
    return layer.add<GameScene>(game);
}

}  // namespace pindrel
