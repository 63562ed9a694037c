#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The dog cave, lit and dark, and the things in it that come and go.
void addDogCave(Cookbook& cookbook);

}  // namespace art
