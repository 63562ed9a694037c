/*
 * Drives the icon of one inventory row through a drag and back home. The faint copy doubles as the
 * sign that the touch has moved, and the pending return tells ItemTouch to start no other drag.
 */
#include "items/item_drag.hpp"

namespace pindrel {

namespace {

constexpr Ms glideTime = 100ms;

}  // namespace

bool ItemDrag::overlaps(const Node* zone) const {
    return zone != nullptr && row.icon.contentBounds().meets(zone->contentBounds());
}

void ItemDrag::follow(const Touch& touch) {
    if (!hasMoved()) {
        iconPlaceholder_ = row.addImage(itemIcon(row.item), row.home, {row.icon.width, row.icon.height});
        iconPlaceholder_->alpha = dimmedAlpha;
        iconPlaceholder_->toBack();
        fadeLabel(dimmedAlpha);
        inventory_.lift(row);
    }
    // Placed from home each time, not from the last position, so the steps cannot add up to a
    // drift.
    row.icon.moveTo(row.home + touch.travel());
}

void ItemDrag::reappear(bool isInUse) {
    // The glide home still runs, unseen, and returnIcon() shows the icon again at its end.
    row.icon.isVisible = false;
    row.icon.alpha = isInUse ? dimmedAlpha : 1;
    return_ = returnIcon(isInUse);
}

void ItemDrag::consume() {
    row.icon.isVisible = false;
    inventory_.putBack(row);
}

Wait ItemDrag::brighten() {
    fadeLabel(1);
    return row.icon.to({.alpha = 1}, glideTime);
}

Script ItemDrag::returnIcon(bool isInUse) {
    co_await row.icon.to({.x = row.home.x, .y = row.home.y}, glideTime, Ease::InQuad);
    row.icon.isVisible = true;
    if (iconPlaceholder_) iconPlaceholder_->remove();
    inventory_.putBack(row);
    if (!isInUse) fadeLabel(1);
}

void ItemDrag::fadeLabel(double alpha) {
    // Two fades at once would both set the label's alpha.
    labelFade_.cancel();
    labelFade_ = row.label.to({.alpha = alpha}, glideTime, Ease::InOutQuad);
}

}  // namespace pindrel
