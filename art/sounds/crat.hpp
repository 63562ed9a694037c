#pragma once

#include "kit/audio/clip.hpp"

// The giant crat: a bouncer with a purr like an idling lorry.
namespace art::sfx {

/// He leans in, and sniffs the guest at both ends.
[[nodiscard]] Clip cratInvestigate();
/// "Uh-uh", with jowls.
[[nodiscard]] Clip cratShakeHead();
/// Doubt, turning into approval.
[[nodiscard]] Clip cratHmm();
/// A heave, a creak of the knees, and two feet planted.
[[nodiscard]] Clip cratGetUp();
/// One shuffling step. The next cuts in after 0.27 s, by when this one has died away.
[[nodiscard]] Clip cratWalk();
/// Like a dropped sack of flour.
[[nodiscard]] Clip cratSitDown();

}  // namespace art::sfx
