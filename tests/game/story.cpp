/*
 * Replays the walkthrough to collect encoded saves, and checks the inventory of a game state
 * against the flags of its rooms. The check takes a decoded state, so a caller has to load a save
 * before checking it.
 */
#include "game/story.hpp"

#include <set>

#include "quarnel/save_format.hpp"

namespace story {

using namespace pindrel;

std::vector<std::string> everySave() {
    support::Playing playing;
    std::vector<std::string> saves;
    std::set<std::string> seen;
    playing.session.afterFrame = [&] {
        const Game& game = playing.game();
        if (!isRoom(game.currentScene()) || game.roomState.int1902Cavern.wentBackToTheFuture) return;
        // The set's insert gives both the stored text and whether it was new: the set drops
        // repeats while the vector keeps the order of first appearance.
        const auto [save, isNew] = seen.insert(encodeSave(game.gameState));
        if (isNew) saves.push_back(*save);
    };
    playing.play("include story/walkthrough.replay");
    return saves;
}

std::string misplacedItem(const GameState& state) {
    const RoomState& rooms = state.roomState;
    const bool needsDisguise = rooms.extPartyTree.firstTime;
    const bool needsParaboot = rooms.intCrater.atTop;
    const auto held = [&](Item item) { return std::ranges::count(state.currInventory, item); };

    struct Need {
        bool isDue;
        Item item;
        std::optional<Item> madeInto;
    };
    // Each item must be held exactly once while due and not at all otherwise, and what it was made
    // into counts in its place. With gumTaken and needsDisguise set, a GumWad or a Gumstache alone
    // gives 1 and passes; both together give 2. The envelope is also due whenever it is held, so
    // before its flag is set, having none is fine too.
    const Need needs[] = {
        {rooms.intHouse.vizeruvoridGone || held(Item::CuriousEnvelope) + held(Item::UnInvite) > 0,
         Item::CuriousEnvelope, Item::UnInvite},
        {rooms.intDogCave.prizeTaken && !rooms.extPartyTree.panelOpen, Item::DogTag},
        {rooms.intDogCave.mustacheTaken && needsDisguise, Item::Mustache, Item::Gumstache},
        {rooms.extHouse.gumTaken && needsDisguise, Item::GumWad, Item::Gumstache},
        {rooms.extForest.tpTaken && needsDisguise, Item::AstronautTP, Item::BowTie},
        {rooms.extHouse.bootTaken && needsParaboot, Item::ZiziRode, Item::Paraboot},
        {rooms.extForest.parachuteTaken && needsParaboot, Item::Parachute, Item::Paraboot},
        {rooms.extForest.manualTaken, Item::SquirrelManual},
        {rooms.int1902Cavern.dialTaken && !rooms.int1902Cavern.vedazozeroRepaired, Item::ClockDial},
        {rooms.int1902Cavern.remoteTaken, Item::Remote},
    };
    for (const Need& need : needs) {
        const auto count = held(need.item) + (need.madeInto ? held(*need.madeInto) : 0);
        if (count != (need.isDue ? 1 : 0)) return std::string(itemLabel(need.item));
    }
    if (state.pindrelMustache && held(Item::Gumstache) == 0) return "the mustache that he wears";
    if (state.pindrelBowTie && held(Item::BowTie) == 0) return "the bow tie that he wears";
    return "";
}

}  // namespace story
