/*
 * Keeps the label and icon file of each item in one table. Lookups by item serve the display and
 * the save writer, and the lookup by label turns a saved record back into an item.
 */
#include "quarnel/item.hpp"

#include <algorithm>

namespace pindrel {

namespace {

struct Record {
    Item item;
    std::string_view label;
    std::string_view icon;
};

// A label is also the item's key in saved games: if one is changed, older saves lose that item on
// loading. Labels must stay unique, since the first match wins.
constexpr Record records[] = {
    {Item::ZiziRode, "Zizi Rode", "Icon_MoonBoot.png"},
    {Item::GumWad, "Gum Wad", "Icon_Gum.png"},
    {Item::Mustache, "Mustache", "Icon_Mustache.png"},
    {Item::Parachute, "Parachute", "Icon_Parachute.png"},
    {Item::Gumstache, "Gumstache", "Icon_Gumstache.png"},
    {Item::Paraboot, "Paraboot", "Icon_Paraboot.png"},
    {Item::UnInvite, "Un-Invite", "Icon_UnInviteOpen.png"},
    {Item::CuriousEnvelope, "Curious Envelope", "Icon_UnInviteClosed.png"},
    {Item::BowTie, "Bow Tie", "Icon_BowTie.png"},
    {Item::DogTag, "Dog Tag", "Icon_Tag.png"},
    {Item::AstronautTP, "Astronaut TP", "Icon_TP.png"},
    {Item::SquirrelManual, "Squirrel Manual", "Icon_Manual.png"},
    {Item::ClockDial, "Clock Dial", "Icon_Dial.png"},
    {Item::Remote, "Remote", "Icon_Remote.png"},
};

// The result of the search is dereferenced unchecked, so every Item needs a record.
const Record& recordOf(Item item) {
    return *std::ranges::find(records, item, &Record::item);
}

}  // namespace

std::string_view itemLabel(Item item) {
    return recordOf(item).label;
}

std::optional<Item> itemLabelled(std::string_view label) {
    const auto* found = std::ranges::find(records, label, &Record::label);
    return found != std::end(records) ? std::optional(found->item) : std::nullopt;
}

std::string itemIcon(Item item) {
    return "images/inv_icons/" + std::string(recordOf(item).icon);
}

}  // namespace pindrel
