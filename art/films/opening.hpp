#pragma once

#include "bake/cookbook.hpp"

namespace art::films {

/// The night on which the squirrels steal the house.
void addOpening(Cookbook& cookbook);

}  // namespace art::films
