#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The call panel beside the party tree's lift: its cover, and the works behind it.
void addTreePanel(Cookbook& cookbook);

}  // namespace art
