#include "recipes.hpp"

#include "sounds/sounds.hpp"
#include "music/music.hpp"
#include "ui/fonts.hpp"

namespace art {

Cookbook allRecipes() {
    Cookbook cookbook;
    addFonts(cookbook);
    addSounds(cookbook);
    addMusic(cookbook);
    return cookbook;
}

}  // namespace art
