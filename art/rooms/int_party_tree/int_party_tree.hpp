/*
 * Declares the function that registers the party tree's pictures.
 */
#pragma once

#include "bake/cookbook.hpp"

namespace art {

void addIntPartyTree(Cookbook& cookbook);

}  // namespace art
