#include "recipes.hpp"

#include "sounds/sounds.hpp"
#include "ui/fonts.hpp"

namespace art {

Cookbook allRecipes() {
    Cookbook cookbook;
    addFonts(cookbook);
    addSounds(cookbook);
    return cookbook;
}

}  // namespace art
