#include "recipes.hpp"

#include "cast/pindrel_sheets.hpp"
#include "cast/squirrel_sheets.hpp"
#include "cast/vedazozero_pictures.hpp"
#include "music/music.hpp"
#include "rooms/ext_house/ext_house.hpp"
#include "sounds/sounds.hpp"
#include "ui/fonts.hpp"

namespace art {

Cookbook allRecipes() {
    Cookbook cookbook;
    addFonts(cookbook);
    addSounds(cookbook);
    addMusic(cookbook);
    addPindrelSheets(cookbook);
    addSquirrelSheets(cookbook);
    addVedazozeroPictures(cookbook);
    addExtHouse(cookbook);
    return cookbook;
}

}  // namespace art
