#pragma once

#include "actors/game.hpp"
#include "items/item_drag.hpp"

namespace pindrel {

/// What each item does in the inventory. Five open an overlay when tapped. The other nine are dragged: onto each
/// other, onto the hero, or onto something in the room. It lives and ends with one showing of the inventory.
class ItemTouch : public Inventory::Handlers, public Owner {
public:
    /// Asks ahead, on an owner's behalf, for the pictures with which an overlay opens.
    using Prefetch = void (*)(Game&, Owner&, SceneId);

    ItemTouch(Game& game, Inventory& inventory, Prefetch prefetch);

    [[nodiscard]] bool isInUse(Item item) const override;
    void attach(ItemRow& row) override;

private:
    [[nodiscard]] bool takesTouches() const;
    Script openOverlay(SceneId overlay);
    Script openEnvelope();

    void drag(ItemDrag& drag, const Touch& touch);
    /// Each of these says whether the drop did anything.
    bool drop(ItemDrag& drag);
    bool dropOnItem(ItemDrag& drag, Item partner, Item product);
    bool dropCostume(ItemDrag& drag, Costume piece);
    bool dropMustache(ItemDrag& drag);
    bool dropBoot(ItemDrag& drag);
    bool dropClockDial(ItemDrag& drag);
    bool dropOnLatch(ItemDrag& drag, const DropZone& latch, bool isOtherLoose);

    [[nodiscard]] bool isOnHero(const ItemDrag& drag) const;
    Script combine(Item first, Item second, Item product);
    Script takeOff(ItemDrag& drag);

    Game& game_;
    Inventory& inventory_;
    Prefetch prefetch_;
    std::list<ItemDrag> drags_;
};

}  // namespace pindrel
