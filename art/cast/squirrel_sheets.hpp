#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The sheets of the ordinary squirrel and of the capsule that he lands in.
void addSquirrelSheets(Cookbook& cookbook);

}  // namespace art
