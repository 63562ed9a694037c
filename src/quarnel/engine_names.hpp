#pragma once

#include "engine/core/script.hpp"
#include "engine/display/film.hpp"
#include "engine/display/sprite.hpp"
#include "engine/engine.hpp"

/// The game is written in the engine's vocabulary throughout, so it takes those names as its own, here and only here.
namespace pindrel {
using namespace engine;
}
