/*
 * Declares the call that adds the room and its boot to a cookbook.
 */
#pragma once

#include "bake/cookbook.hpp"

namespace art {

void addExtHouse(Cookbook& cookbook);

}  // namespace art
