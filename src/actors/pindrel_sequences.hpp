#pragma once

#include "sprites/sequences.hpp"

/// The hero's animations.
namespace pindrel {

enum class Costume { Mustache, BowTie };

std::vector<Sequence> bodySequences();
/// The companions of the body's and the moon boot's sequences, each named by `costumePrefix` and a base name.
std::vector<Sequence> costumeSequences(Costume piece);
std::string costumePrefix(Costume piece);
std::vector<Sequence> moonBootSequences();
std::vector<Sequence> parabootSequences();

}  // namespace pindrel
