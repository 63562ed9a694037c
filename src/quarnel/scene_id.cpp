/*
 * Translates between scene ids and the names used for them in saved games, by searching one table
 * in either direction. The order of the table does not matter, but ids and names must each be
 * unique, as the first match is returned.
 */
#include "quarnel/scene_id.hpp"

#include <algorithm>
#include <utility>

namespace pindrel {

namespace {

using Entry = std::pair<SceneId, std::string_view>;

// Renaming a room here makes saves that hold the old name unloadable, because decodeSave() needs a
// name that leads to a room.
constexpr Entry names[] = {
    {SceneId::None, ""},
    {SceneId::IntHouse, "rooms.int_house"},
    {SceneId::IntDogCave, "rooms.int_dog_cave"},
    {SceneId::IntCrater, "rooms.int_crater"},
    {SceneId::IntPartyTree, "rooms.int_party_tree"},
    {SceneId::Int1902Cavern, "rooms.int_1902_cavern"},
    {SceneId::ExtHouse, "rooms.ext_house"},
    {SceneId::ExtCrater, "rooms.ext_crater"},
    {SceneId::ExtForest, "rooms.ext_forest"},
    {SceneId::ExtCratPass, "rooms.ext_crat_pass"},
    {SceneId::ExtPartyTree, "rooms.ext_party_tree"},
    {SceneId::OpeningSlides, "rooms.opening_slides"},
    {SceneId::MainMenu, "rooms.main_menu"},
    {SceneId::EndCredits, "rooms.end_credits"},
    {SceneId::Inventory, "quarnel.inventory"},
    {SceneId::AnniversaryCard, "props.anniversary_card"},
    {SceneId::InfoCard, "props.info_card"},
    {SceneId::BowTying, "props.bow_tying"},
    {SceneId::Manual, "props.manual"},
    {SceneId::Gift, "props.gift"},
    {SceneId::Uninvite, "props.uninvite"},
    {SceneId::RegalPortrait, "props.regal_portrait"},
    {SceneId::RemoteOverlay, "props.remote_overlay"},
};

}  // namespace

// Dereferences the search result unchecked, so a new SceneId needs an entry above before it is
// passed here.
std::string_view sceneName(SceneId id) {
    return std::ranges::find(names, id, &Entry::first)->second;
}

SceneId sceneNamed(std::string_view name) {
    const auto* found = std::ranges::find(names, name, &Entry::second);
    return found != std::end(names) ? found->first : SceneId::None;
}

}  // namespace pindrel
