#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// Every piece of music, in both recordings.
void addMusic(Cookbook& cookbook);

}  // namespace art
