#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The three fonts in which the game sets text while it runs.
void addFonts(Cookbook& cookbook);

}  // namespace art
