/*
 * Declares the function that takes a Cookbook for the crater room.
 */
#pragma once

#include "bake/cookbook.hpp"

namespace art {

void addExtCrater(Cookbook& cookbook);

}  // namespace art
