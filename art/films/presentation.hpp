#pragma once

#include "bake/cookbook.hpp"

namespace art::films {

/// Vizeruvorid's lecture, for both shapes of screen and with both recordings of its music.
void addPresentation(Cookbook& cookbook);

}  // namespace art::films
