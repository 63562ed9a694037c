#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The inside of Pindrel's house, its globe and its record.
void addHouseInterior(Cookbook& cookbook);

}  // namespace art
