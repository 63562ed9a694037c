#include "recipes.hpp"

#include "music/music.hpp"
#include "ui/fonts.hpp"

namespace art {

Cookbook allRecipes() {
    Cookbook cookbook;
    addFonts(cookbook);
    addMusic(cookbook);
    return cookbook;
}

}  // namespace art
