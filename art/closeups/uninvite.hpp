#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The card on which Vizeruvorid has gone to some expense not to invite Pindrel.
void addUnInvite(Cookbook& cookbook);

}  // namespace art
