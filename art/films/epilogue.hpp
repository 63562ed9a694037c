#pragma once

#include "bake/cookbook.hpp"

namespace art::films {

/// Where the party tree came from.
void addEpilogue(Cookbook& cookbook);

}  // namespace art::films
