#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The parts of the time machine, today and in 1902, and the flash in which it comes and goes.
void addVedazozeroPictures(Cookbook& cookbook);

}  // namespace art
