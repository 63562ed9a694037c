/*
 * Declares the call that adds this room's art to a cookbook.
 */
#pragma once

#include "bake/cookbook.hpp"

namespace art {

void addInt1902Cavern(Cookbook& cookbook);

}  // namespace art
