#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// Both faces of the info card, for fingers and for mice, and the anniversary card.
void addCards(Cookbook& cookbook);

}  // namespace art
