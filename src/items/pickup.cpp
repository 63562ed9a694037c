/*
 * A tap on the item becomes a walk, a reach and an inventory entry, after which the item leaves
 * the room.
 */
#include "items/pickup.hpp"

namespace pindrel {

Pickup::Pickup(Game& game, const PickupKind& kind, Point corner, bool& taken, std::optional<Rect> hotspotFrame)
    : Group(game.engine.context),
      picture(addImage(kind.picture, Rect{corner.x, corner.y, kind.size.width, kind.size.height})),
      hotspot(addHotspot(hotspotFrame.value_or(picture.boundsInParent()))),
      game_(game),
      kind_(kind),
      taken_(taken) {
    game.onTap(hotspot, [this] { fetch(picture); });
    game.hover(hotspot);
}

Script Pickup::fetch(const Figure& target) {
    game_.walkToObject(target);
    co_await game_.waitForPlayer();
    take();
}

Script Pickup::take() {
    // If this returns true the attempt ends here, with the flag unset and the item still lying
    // there.
    if (game_.player->leaveBoot()) co_return;
    game_.player->interact(kind_.interactType);
    co_await game_.waitForPlayer();
    taken_ = true;
    game_.invAddItem(kind_.item, Arrival::Animated);
    game_.player->rest();
    remove();
}

}  // namespace pindrel
