#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// Vizeruvorid's present, seen from above: wrapped, unwrapped, and with its button down.
void addGift(Cookbook& cookbook);

}  // namespace art
