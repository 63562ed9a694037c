#pragma once

#include "actors/game.hpp"

namespace pindrel {

/// Adds the scene that `id` stands for to `layer`.
Scene& makeScene(Game& game, Group& layer, SceneId id, const SceneParams& params);

}  // namespace pindrel
