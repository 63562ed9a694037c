#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The two pieces of advice shown before a first game. They share a frame, so that only the picture seems to change.
void addToneSlides(Cookbook& cookbook);

}  // namespace art
