#pragma once

#include "support/playing.hpp"

/// What the tests of the whole game share.
namespace story {

/// The save that an exit would write in each frame of the walkthrough, without repeats, in story order.
std::vector<std::string> everySave();

/// Names an item that the rooms' flags say he should hold and he does not, or the other way round. Empty if all is
/// well.
std::string misplacedItem(const pindrel::GameState& state);

}  // namespace story
