#pragma once

#include "kit/audio/clip.hpp"

// The time machine: half bicycle, half clock.
namespace art::sfx {

/// The clock races, its alarm goes off, and it is gone in the flash.
[[nodiscard]] Clip vedazozeroActivation();
/// The flash, and the clock runs down to a cuckoo.
[[nodiscard]] Clip vedazozeroArrival();
/// It hits the ledge, bounces once, and something comes loose.
[[nodiscard]] Clip vedazozeroLand();
/// The dial drops, rolls off along the ledge, and wobbles flat.
[[nodiscard]] Clip dialRoll();
/// It clicks home, and the clock starts to tick.
[[nodiscard]] Clip placeDial();
/// Steady from end to end, as the game fades and repeats it.
[[nodiscard]] Clip vedazozeroRide();
/// It rushes by with its bell ringing, and drops in pitch as it goes.
[[nodiscard]] Clip vedazozeroPass();
/// A swerve: the tyre chirps and throws up grit.
[[nodiscard]] Clip vedazozeroSwitchLanes();
/// Bell, brakes, the crash, and the last word from the clock.
[[nodiscard]] Clip vedazozeroWreck();

}  // namespace art::sfx
