#pragma once

#include "bake/cookbook.hpp"

namespace art::films {

/// The fall into 1902.
void addTimeTravel(Cookbook& cookbook);

}  // namespace art::films
