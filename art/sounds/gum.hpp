#pragma once

#include "kit/audio/clip.hpp"

// Things that stretch: chewing gum, a bent branch, a mushroom.
namespace art::sfx {

/// Tightens steadily for 0.62 s, as the game plays it in snatches and from part-way.
[[nodiscard]] Clip gumStretch();
/// Slackens steadily; a shorter pull starts further in.
[[nodiscard]] Clip gumContract();
/// The boot rocks to and fro, and stays stuck.
[[nodiscard]] Clip gumWiggle();
/// Three strands snap and the sole comes free, just before the boot drops.
[[nodiscard]] Clip gumRip();
/// The mushroom sneezes, and the cloud drifts down.
[[nodiscard]] Clip spores();

}  // namespace art::sfx
