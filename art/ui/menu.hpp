#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The title on the bedroom wall, and the two buttons beneath it.
void addMenuPictures(Cookbook& cookbook);

}  // namespace art
