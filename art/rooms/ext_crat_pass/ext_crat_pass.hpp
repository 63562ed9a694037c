/*
 * Declares the call that adds the crat's pass to a cookbook.
 */
#pragma once

#include "bake/cookbook.hpp"

namespace art {

void addExtCratPass(Cookbook& cookbook);

}  // namespace art
