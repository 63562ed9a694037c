#include "recipes.hpp"

#include "cast/pindrel_sheets.hpp"
#include "closeups/cave_closeups.hpp"
#include "music/music.hpp"
#include "rooms/int_dog_cave/int_dog_cave.hpp"
#include "rooms/int_house/int_house.hpp"
#include "music/music.hpp"
#include "sounds/sounds.hpp"
#include "ui/fonts.hpp"

namespace art {

Cookbook allRecipes() {
    Cookbook cookbook;
    addFonts(cookbook);
    addSounds(cookbook);
    addMusic(cookbook);
    addPindrelSheets(cookbook);
    addHouseInterior(cookbook);
    addDogCave(cookbook);
    addCaveCloseups(cookbook);
    return cookbook;
}

}  // namespace art
