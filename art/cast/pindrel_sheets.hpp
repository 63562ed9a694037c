#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The hero's twelve sprite sheets.
void addPindrelSheets(Cookbook& cookbook);

}  // namespace art
