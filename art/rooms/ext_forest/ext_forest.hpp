/*
 * Declares the function that adds the forest room's recipes to a Cookbook.
 */
#pragma once

#include "bake/cookbook.hpp"

namespace art {

void addExtForest(Cookbook& cookbook);

}  // namespace art
