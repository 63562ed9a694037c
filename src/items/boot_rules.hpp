#pragma once

#include "actors/game.hpp"

namespace pindrel {

/// Stops the hero and, since he will hop out of a boot forwards, turns him away from whatever he would land in. Says
/// whether he may get into `boot` (the Zizi Rode or the Paraboot) where he stands.
[[nodiscard]] bool makeRoomForBoot(Game& game, Item boot);

}  // namespace pindrel
