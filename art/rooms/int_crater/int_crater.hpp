/*
 * Offers the one function that adds this room to a cookbook.
 */
#pragma once

#include "bake/cookbook.hpp"

namespace art {

void addIntCrater(Cookbook& cookbook);

}  // namespace art
