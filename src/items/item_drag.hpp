#pragma once

#include "quarnel/inventory.hpp"

namespace pindrel {

/// Moves one inventory row's icon with the finger, leaving a faint copy in its place, and brings it back.
class ItemDrag : public Owner {
public:
    ItemDrag(Inventory& inventory, ItemRow& dragged)
        : Owner(inventory.scheduler()), row(dragged), inventory_(inventory) {}

    ItemRow& row;

    [[nodiscard]] bool hasMoved() const { return static_cast<bool>(iconPlaceholder_); }
    [[nodiscard]] bool isReturning() const { return return_.isPending(); }
    /// Edges that touch count.
    [[nodiscard]] bool overlaps(const Node* zone) const;

    void follow(const Touch& touch);
    /// After a miss: the icon glides back to its place.
    void glideBack() { return_ = returnIcon(/*isInUse=*/false); }
    /// After a hit: the icon vanishes and turns up in its place again. An item now in use shows it dimmed, and keeps
    /// its label as the touch left it: dimmed after a drag, and lit after a tap.
    void reappear(bool isInUse);
    /// The icon is used up.
    void consume();
    /// Lifts the dimming from an item that was in use.
    Wait brighten();

private:
    Script returnIcon(bool isInUse);
    void fadeLabel(double alpha);

    Inventory& inventory_;
    Ref<Image> iconPlaceholder_;
    Wait return_;
    Wait labelFade_;
};

}  // namespace pindrel
