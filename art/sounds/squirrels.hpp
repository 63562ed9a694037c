#pragma once

#include "kit/audio/clip.hpp"

// Vizeruvorid and his people.
namespace art::sfx {

/// A squirrel scolds. Not finished: it has a peak of 1.
[[nodiscard]] Clip chatter(double seconds, double hertz);
/// He clears his throat, and whips the envelope out.
[[nodiscard]] Clip extendUninvite();
/// He sees who rang for the lift, and scolds until the doors shut.
[[nodiscard]] Clip vizeruvoridTake();
/// A whimper, a slow boil and a fit. The last howl echoes on after the picture has gone.
[[nodiscard]] Clip tantrum();
/// Head over heels, with a yelp at every bump.
[[nodiscard]] Clip tumble();
/// A hall full of squirrels. One of them drops his acorn.
[[nodiscard]] Clip crowdGasp();

}  // namespace art::sfx
