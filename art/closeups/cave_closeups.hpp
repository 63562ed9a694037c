#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// What Pindrel can look at closely in his cave: the treat box with its prize, and the portrait.
void addCaveCloseups(Cookbook& cookbook);

}  // namespace art
