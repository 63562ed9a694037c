#pragma once

#include "bake/cookbook.hpp"

namespace art::films {

/// The house comes down on the Moon.
void addLanding(Cookbook& cookbook);

}  // namespace art::films
