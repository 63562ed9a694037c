#pragma once

#include "actors/game.hpp"

namespace pindrel {

/// An item as it lies in a room.
struct PickupKind {
    Item item;
    const char* picture;
    Size size;
    Reach interactType;
};

inline constexpr PickupKind itemBoot{Item::ZiziRode, "images/items/ExtHouse_Boot.png", {76, 125}, Reach::Down};
inline constexpr PickupKind itemGum{Item::GumWad, "images/items/ExtHouse_Gum.png", {50, 17}, Reach::Down};
inline constexpr PickupKind itemMustache{Item::Mustache, "images/items/Cave_Mustache.png", {62, 20}, Reach::Up};
inline constexpr PickupKind itemParachute{
    Item::Parachute, "images/rooms/ext_forest/Forest_Parachute.png", {200, 32}, Reach::Down};

/// The picture of an item that the hero can pick up, with the hotspot that takes the taps for it. Hiding it hides both.
/// A tap walks him over and has him take it; it then sets its flag and removes itself.
class Pickup : public Group {
public:
    /// Without a `hotspotFrame` the picture's own rectangle takes the taps.
    Pickup(Game& game, const PickupKind& kind, Point corner, bool& taken, std::optional<Rect> hotspotFrame = {});

    Image& picture;
    Rectangle& hotspot;

    /// Walks to `target`, then takes it.
    Script fetch(const Figure& target);
    /// Takes it from where he stands.
    Script take();

private:
    Game& game_;
    PickupKind kind_;
    bool& taken_;
};

}  // namespace pindrel
