#pragma once

#include <string>
#include <vector>

#include "quarnel/item.hpp"
#include "quarnel/room_state.hpp"
#include "quarnel/scene_id.hpp"

namespace pindrel {

/// The game in progress: all that is saved.
struct GameState {
    static constexpr int manualSpreads = 7;

    bool gameInProgress = false;
    SceneId currRoom = SceneId::None;  ///< Set by each save, and every room saves on entry.
    RoomState roomState;
    std::vector<Item> currInventory;
    bool pindrelMustache = false;
    bool pindrelBowTie = false;
    int manualSpread = 1;
};

struct GameSettings {
    bool firstGame = true;
    bool hasSeenAnniversaryCard = true;
    bool musicActive = true;
    bool sfxActive = true;
    bool restoredMusic = true;
    std::string otherKeys = "{}";  ///< What else the settings file held, as JSON, to be written back untouched.
};

}  // namespace pindrel
