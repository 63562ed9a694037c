#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// A curtain call in a toy theatre: the stage, and the eight slides that are shown on it.
void addEndCredits(Cookbook& cookbook);

}  // namespace art
