#pragma once

#include "bake/cookbook.hpp"

namespace art::films {

/// What the button in the gift does.
void addExplosion(Cookbook& cookbook);

}  // namespace art::films
