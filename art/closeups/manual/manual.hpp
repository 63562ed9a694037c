#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The Squirrel Manual, in colour and in black and white.
void addManual(Cookbook& cookbook);

}  // namespace art
