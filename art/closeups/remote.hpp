#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The Vedazozero's remote in Pindrel's paws, in the black and white of 1902.
void addRemote(Cookbook& cookbook);

}  // namespace art
