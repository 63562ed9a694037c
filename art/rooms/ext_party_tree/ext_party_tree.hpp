/*
 * Adds the room and its lift doors to a cookbook.
 */
#pragma once

#include "bake/cookbook.hpp"

namespace art {

void addExtPartyTree(Cookbook& cookbook);

}  // namespace art
