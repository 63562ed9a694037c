#include "recipes.hpp"

#include "cast/crat_sheets.hpp"
#include "cast/pindrel_sheets.hpp"
#include "cast/squirrel_sheets.hpp"
#include "cast/vedazozero_pictures.hpp"
#include "cast/vizeruvorid_1902.hpp"
#include "cast/vizeruvorid_sheets.hpp"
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
    addSquirrelSheets(cookbook);
    addVizeruvoridSheets(cookbook);
    addVizeruvorid1902Sheets(cookbook);
    addCratSheets(cookbook);
    addVedazozeroPictures(cookbook);
    return cookbook;
}

}  // namespace art
