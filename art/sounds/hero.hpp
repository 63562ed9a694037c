#pragma once

#include "kit/audio/clip.hpp"

// Pindrel's own noises.
namespace art::sfx {

/// Loops; as long as the three strides of his walk.
[[nodiscard]] Clip footsteps();
/// He leans in, sniffs, and gives the thing a nudge.
[[nodiscard]] Clip interact();
/// Any small animal's hop or landing.
[[nodiscard]] Clip hop();
/// He dives into the boot, which is a snug fit.
[[nodiscard]] Clip bootEntering();
/// Heel, then toe. Sometimes only its first 0.2 s is played.
[[nodiscard]] Clip bootDrop();
/// The canopy catches, then flaps all the way down the crater.
[[nodiscard]] Clip parachuteOpen();

}  // namespace art::sfx
