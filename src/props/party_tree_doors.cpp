/*
 * Plays the doors' movements and hides the sprite whenever they stand open.
 */
#include "props/party_tree_doors.hpp"

namespace pindrel {

PartyTreeDoors::PartyTreeDoors(VeskEngine& game)
    : SheetSprite(game, "Party_Tree_Doors",
                  {once("closed", "1"), once("open", "4"), once("open_doors", "1-4x2"), once("close_doors", "4-1x2")}) {
    cueSound("open_doors", 1, sfxChannelFour, "audio/sfx/Elevator-Doors_Open.wav");
    cueSound("close_doors", 1, sfxChannelFour, "audio/sfx/Elevator-Doors_Close.wav");
}

Script PartyTreeDoors::activate() {
    // The state flips before the movement, so areOpen() already tells where the doors are heading.
    // They must be visible to be seen moving, and are hidden only after opening.
    areOpen_ = !areOpen_;
    isVisible = true;
    co_await play(areOpen_ ? "open_doors" : "close_doors");
    isVisible = !areOpen_;
}

void PartyTreeDoors::showOpen() {
    areOpen_ = true;
    isVisible = false;
    setSequence("open");
}

}  // namespace pindrel
