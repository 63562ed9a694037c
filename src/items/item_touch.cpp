/*
 * Decides what a tap or a drag on an inventory row does. Some items open an overlay when tapped;
 * the others get a drag state, and the release is matched against the hero, another item's icon or
 * a drop zone in the room. A drop that returns true has dealt with the icon itself, while a
 * refused one sends it gliding home. Since control can be lost in mid-touch, permission is checked
 * again in every phase. Longer sequences run as scripts that wait on timers or animations.
 */
#include "items/item_touch.hpp"

#include <algorithm>

#include "items/boot_rules.hpp"
#include "quarnel/touch_pause.hpp"

namespace pindrel {

namespace {

/// None for an item that is dragged.
SceneId overlayOf(Item item) {
    switch (item) {
        case Item::AstronautTP: return SceneId::BowTying;
        case Item::SquirrelManual: return SceneId::Manual;
        case Item::Remote: return SceneId::RemoteOverlay;
        case Item::UnInvite:
        case Item::CuriousEnvelope: return SceneId::Uninvite;
        default: return SceneId::None;
    }
}

bool accepts(const DropZone& zone, const ItemDrag& drag) {
    return zone.area && zone.isReady() && drag.overlaps(zone.area.get());
}

/// Belongs to the hero, so that he finishes it even if the inventory goes.
Script mustacheGag(Hero& hero, Game& game, Ref<Inventory> inventory) {
    game.disableTouch();
    hero.cancelWaits();
    if (hero.isMoving()) hero.rest();
    co_await hero.tryOnMustache();
    // The inventory may have closed while he tried the mustache on, hence the check after the
    // wait.
    if (inventory) game.dismissInventory();
    game.allowTouch();
}

}  // namespace

ItemTouch::ItemTouch(Game& game, Inventory& inventory, Prefetch prefetch)
    : Owner(game.scheduler()), game_(game), inventory_(inventory), prefetch_(prefetch) {
    inventory.openWait().watch([this](bool) {
        // The drags own their glides and fades, so they are retired along with this object.
        retire();
        for (ItemDrag& drag : drags_) drag.retire();
        // A drag hides the cursor, and may be cut short.
        if (game_.playerControl()) game_.cursor.showCursor();
    });
}

// Costume pieces are looked up in the saved game state, boots on the hero himself. Other items do
// not count as in use.
bool ItemTouch::isInUse(Item item) const {
    switch (item) {
        case Item::BowTie: return game_.gameState.pindrelBowTie;
        case Item::Gumstache: return game_.gameState.pindrelMustache;
        case Item::ZiziRode: return game_.player->inMoonBoot();
        case Item::Paraboot: return game_.player->inParaboot();
        default: return false;
    }
}

void ItemTouch::attach(ItemRow& row) {
    // Evaluated at the touch, not when the row is attached.
    const auto guard = [this] { return takesTouches(); };
    if (const SceneId overlay = overlayOf(row.item); overlay != SceneId::None) {
        const auto open = [this, &row, overlay] {
            if (row.item == Item::CuriousEnvelope) {
                openEnvelope();
            } else {
                openOverlay(overlay);
            }
        };
        return game_.onTap(row, open, guard);
    }
    // The handler keeps a reference to its drag state, so `drags_` must be a container whose
    // elements stay put as it grows. Returning true claims the touch even when drag() ignores it,
    // so nothing beneath the row gets it.
    row.onTouch = [this, &state = drags_.emplace_back(inventory_, row)](const Touch& touch) {
        drag(state, touch);
        return true;
    };
}

bool ItemTouch::takesTouches() const {
    return game_.playerControl() && game_.inventoryOpen && !inventory_.viewOnly();
}

Script ItemTouch::openOverlay(SceneId overlay) {
    prefetch_(game_, *this, overlay);
    co_await inventory_.tempHide();
    game_.showOverlay(overlay);
}

Script ItemTouch::openEnvelope() {
    // Read before the removal, which would lose it; the opened letter then takes the envelope's
    // place in the inventory.
    const int position = game_.invFindIndex(Item::CuriousEnvelope);
    game_.invRemoveItem(Item::CuriousEnvelope);
    game_.invAddItem(Item::UnInvite, Arrival::Silent, position);
    game_.audio.replace(sfxChannelThree, "audio/sfx/Uninvite_OpenEnvelope.wav");
    inventory_.tempHide();
    co_await game_.veskTimer(500ms);
    game_.showOverlay(SceneId::Uninvite);
}

void ItemTouch::drag(ItemDrag& drag, const Touch& touch) {
    // A touch that begins while any icon is still gliding home gets no focus, so the check below
    // drops its later phases as well.
    if (touch.began() && takesTouches() && std::ranges::none_of(drags_, &ItemDrag::isReturning)) {
        game_.setFocus(drag.row);
        game_.cursor.isVisible = false;
    }
    if (!game_.isFocus(drag.row)) return;
    // An item in use stays put under the finger. Its release then reaches drop(), which takes it
    // off the hero.
    if (touch.moved() && takesTouches() && !isInUse(drag.row.item)) drag.follow(touch);
    if (!touch.ended()) return;

    // A cut-scene may have begun in mid-drag. The icon then just goes home.
    if (game_.playerControl()) game_.cursor.showCursor();
    // A plain tap has left no copy and moved nothing, so there is nothing to bring home.
    if (!(takesTouches() && drop(drag)) && drag.hasMoved()) drag.glideBack();
}

bool ItemTouch::drop(ItemDrag& drag) {
    const bool roomIsCovered = game_.fullScreenOverlay();
    // Handled even when an overlay covers the room: the touch then changes nothing.
    if (isInUse(drag.row.item)) {
        if (!roomIsCovered) takeOff(drag);
        return true;
    }
    const auto& tree = game_.roomState.extPartyTree;
    switch (drag.row.item) {
        case Item::ZiziRode:
            // The parachute is tried before the hero, so an icon that overlaps both makes the
            // Paraboot.
            return !roomIsCovered && (dropOnItem(drag, Item::Parachute, Item::Paraboot) || dropBoot(drag));
        // Refused while he sits in the Zizi Rode, since combining would remove the boot from the
        // inventory under him.
        case Item::Parachute: return !isInUse(Item::ZiziRode) && dropOnItem(drag, Item::ZiziRode, Item::Paraboot);
        case Item::Paraboot: return drag.hasMoved() && dropBoot(drag);
        case Item::GumWad: return dropOnItem(drag, Item::Mustache, Item::Gumstache);
        // Here the hero comes before the other item, the reverse of the Zizi Rode.
        case Item::Mustache: return dropMustache(drag) || dropOnItem(drag, Item::GumWad, Item::Gumstache);
        case Item::Gumstache: return dropCostume(drag, Costume::Mustache);
        case Item::BowTie: return dropCostume(drag, Costume::BowTie);
        case Item::ClockDial: return dropClockDial(drag);
        case Item::DogTag:
            // Each latch is given the state of the other one. The bottom latch is tried only if
            // the top one refuses.
            return dropOnLatch(drag, game_.itemDropZones.panelTopLatch, tree.bottomLatchLoosed) ||
                   dropOnLatch(drag, game_.itemDropZones.panelBottomLatch, tree.topLatchLoosed);
        default: return false;
    }
}

bool ItemTouch::isOnHero(const ItemDrag& drag) const {
    return !game_.fullScreenOverlay() && drag.overlaps(game_.player.get());
}

bool ItemTouch::dropOnItem(ItemDrag& drag, Item partner, Item product) {
    const ItemRow* target = inventory_.rowOf(partner);
    // There is no row when the partner is not in the inventory.
    if (target == nullptr || !drag.overlaps(&target->icon)) return false;
    inventory_.putBack(drag.row);
    combine(drag.row.item, partner, product);
    return true;
}

Script ItemTouch::combine(Item first, Item second, Item product) {
    // Lives in the script's frame, so it spans the timer and can say afterwards whether something
    // else has overtaken it.
    const TouchPause pause(game_);
    inventory_.tempHide();
    // All in one step, so that no save holds neither the parts nor the product.
    game_.invRemoveItem(first);
    game_.invRemoveItem(second);
    game_.invAddItem(product, Arrival::Silent);
    co_await game_.veskTimer(300ms);
    if (!pause.isOvertaken()) {
        game_.showInventory(product);
    } else {
        // His walk has led into a cut-scene meanwhile, in the middle of which an arrival would hand touch back.
        game_.dismissInventory();
    }
}

bool ItemTouch::dropCostume(ItemDrag& drag, Costume piece) {
    // Needs a real drag, so that a tap on an icon that happens to lie over the hero does not dress
    // him.
    if (!drag.hasMoved() || !isOnHero(drag)) return false;
    game_.player->wear(piece);
    drag.reappear(/*isInUse=*/true);
    return true;
}

bool ItemTouch::dropMustache(ItemDrag& drag) {
    Hero& hero = *game_.player;
    if (!isOnHero(drag) || hero.inMoonBoot() || hero.onMeteor || hero.isDark()) return false;
    drag.consume();
    inventory_.tempHide();
    // The inventory is passed as a Ref, through which the script can tell later whether it still
    // exists.
    mustacheGag(hero, game_, inventory_);
    return true;
}

bool ItemTouch::dropBoot(ItemDrag& drag) {
    // makeRoomForBoot() comes last because it stops and may turn the hero, which a miss must not
    // do.
    if (!isOnHero(drag) || !makeRoomForBoot(game_, drag.row.item)) return false;
    if (drag.row.item == Item::Paraboot) {
        game_.player->enterParaboot();
    } else {
        game_.player->enterMoonBoot();
    }
    drag.reappear(/*isInUse=*/true);
    return true;
}

Script ItemTouch::takeOff(ItemDrag& drag) {
    const Item item = drag.row.item;
    const TouchPause pause(game_);
    if (item == Item::BowTie || item == Item::Gumstache) {
        game_.player->takeOff(item == Item::BowTie ? Costume::BowTie : Costume::Mustache);
    } else {
        // This turns touch off anew, until he has landed.
        game_.player->leaveBoot();
    }
    // Waiting here keeps `pause` alive until the icon is fully lit again.
    co_await drag.brighten();
}

bool ItemTouch::dropClockDial(ItemDrag& drag) {
    const DropZone& machine = game_.itemDropZones.vedazozero;
    // The repair needs both the crash and the hero on the ledge. Otherwise the dial glides home
    // even if it was dropped on the machine.
    if (!game_.roomState.int1902Cavern.vizeruvoridCrashed || !game_.player->onLedgeOne) return false;
    if (!accepts(machine, drag)) return false;
    drag.consume();
    // In this order, so that closing does not hand touch back during the repair.
    inventory_.hide();
    game_.invRemoveItem(Item::ClockDial);
    machine.receive();
    return true;
}

bool ItemTouch::dropOnLatch(ItemDrag& drag, const DropZone& latch, bool isOtherLoose) {
    if (!accepts(latch, drag)) return false;
    // With the other latch already loose, this drop frees the second one, so the tag's row and the
    // inventory are hidden. After the first latch the icon just turns up in its place, undimmed,
    // ready for the other.
    if (isOtherLoose) {
        drag.row.isVisible = false;
        inventory_.tempHide();
    }
    latch.receive();
    drag.reappear(/*isInUse=*/false);
    return true;
}

}  // namespace pindrel
