#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// Vizeruvorid in the present day: in the house, in the lift, and in his lecture hall with the remote.
void addVizeruvoridSheets(Cookbook& cookbook);

}  // namespace art
