#pragma once

#include "bake/cookbook.hpp"

namespace art {

/// The sign in the crat pass: the dress code, and below it how to fold a bow tie.
void addPartySign(Cookbook& cookbook);

}  // namespace art
