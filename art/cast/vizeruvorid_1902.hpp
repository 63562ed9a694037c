#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The black-and-white sheets of the cavern: Vizeruvorid's fall, ride and tantrum, and the tumbling remote.
void addVizeruvorid1902Sheets(Cookbook& cookbook);

}  // namespace art
