#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// Every recipe of the asset tree.
Cookbook allRecipes();

}  // namespace art
