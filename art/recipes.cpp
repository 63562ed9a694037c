#include "recipes.hpp"

#include "ui/fonts.hpp"

namespace art {

Cookbook allRecipes() {
    Cookbook cookbook;
    addFonts(cookbook);
    return cookbook;
}

}  // namespace art
