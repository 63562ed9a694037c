#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// Every effect and ambience under "audio/sfx".
void addSounds(Cookbook& cookbook);

}  // namespace art
