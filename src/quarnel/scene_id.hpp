#pragma once

#include <optional>
#include <string_view>

namespace pindrel {

enum class SceneId {
    None,
    // The ten rooms
    IntHouse,
    IntDogCave,
    IntCrater,
    IntPartyTree,
    Int1902Cavern,
    ExtHouse,
    ExtCrater,
    ExtForest,
    ExtCratPass,
    ExtPartyTree,
    // Other screens
    OpeningSlides,
    MainMenu,
    EndCredits,
    // Overlays
    Inventory,
    AnniversaryCard,
    InfoCard,
    BowTying,
    Manual,
    Gift,
    Uninvite,
    RegalPortrait,
    RemoteOverlay,
};

constexpr bool isRoom(SceneId id) {
    return id >= SceneId::IntHouse && id <= SceneId::ExtPartyTree;
}

/// The name under which a scene is saved, such as "rooms.int_house".
std::string_view sceneName(SceneId id);
/// None for an unknown name.
SceneId sceneNamed(std::string_view name);

}  // namespace pindrel
