#include "recipes.hpp"

#include "cast/pindrel_sheets.hpp"
#include "ui/fonts.hpp"

namespace art {

Cookbook allRecipes() {
    Cookbook cookbook;
    addFonts(cookbook);
    addPindrelSheets(cookbook);
    return cookbook;
}

}  // namespace art
