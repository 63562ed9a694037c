#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pindrel {

/// Everything that the hero can carry.
enum class Item {
    ZiziRode,
    GumWad,
    Mustache,
    Parachute,
    Gumstache,
    Paraboot,
    UnInvite,
    CuriousEnvelope,
    BowTie,
    DogTag,
    AstronautTP,
    SquirrelManual,
    ClockDial,
    Remote,
};

/// What the inventory calls an item, and its identity in a saved game.
std::string_view itemLabel(Item item);
std::optional<Item> itemLabelled(std::string_view label);
std::string itemIcon(Item item);

}  // namespace pindrel
