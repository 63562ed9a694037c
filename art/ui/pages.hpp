#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The web pages that the cards' links open. Each is one file, with its picture inside it.
void addPages(Cookbook& cookbook);

}  // namespace art
