#pragma once

#include "kit/audio/clip.hpp"

// The party tree's machinery: lift, capsules, pedestal and remote control.
namespace art::sfx {

/// The winch hauls the car past floor after floor, and brakes.
[[nodiscard]] Clip elevatorRide();
/// A hotel's two-note bell.
[[nodiscard]] Clip elevatorArrival();
/// They part, and bump into their pockets.
[[nodiscard]] Clip elevatorDoorsOpen();
/// They meet on rubber, and latch.
[[nodiscard]] Clip elevatorDoorsClose();
/// It uncorks, and the lid whirrs up.
[[nodiscard]] Clip capsuleOpening();
/// The lid drops shut, like a teapot's.
[[nodiscard]] Clip capsuleClosing();
/// In like a strand of spaghetti.
[[nodiscard]] Clip parachuteSuck();
/// A great screw gathers speed in the cellar, then slows all the way up into the hall.
[[nodiscard]] Clip pedestalRising();
/// A clack of its case and a twirl of its aerial: tossed, or bouncing.
[[nodiscard]] Clip remoteThrow();
/// Loops, with one pip for each blink of its lamp.
[[nodiscard]] Clip remoteBeep();

}  // namespace art::sfx
