#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The giant crat's sheets, and the still picture that stands in between them.
void addCratSheets(Cookbook& cookbook);

}  // namespace art
