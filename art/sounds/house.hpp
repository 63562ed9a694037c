#pragma once

#include "kit/audio/clip.hpp"

// The house and the dog cave: furniture, globe, record player and lamp.
namespace art::sfx {

/// Socks. It is also the rattle of a drawer that will not move.
[[nodiscard]] Clip drawerOut1();
/// Pencils.
[[nodiscard]] Clip drawerOut2();
/// Spoons.
[[nodiscard]] Clip drawerOut3();
/// The first push from fully out. A marble rolls back.
[[nodiscard]] Clip drawerIn1();
/// Letters.
[[nodiscard]] Clip drawerIn2();
/// Shut, with a tap of its brass handle.
[[nodiscard]] Clip drawerIn3();
/// It groans upwards, and a draught comes out of the passage.
[[nodiscard]] Clip dresserOpen();
/// It groans downwards, and latches.
[[nodiscard]] Clip dresserClose();
/// A swipe of the paw.
[[nodiscard]] Clip globeStart();
/// Loops. The axle chirps once a turn.
[[nodiscard]] Clip globeSpin();
/// It rocks to rest, which also serves for a tap.
[[nodiscard]] Clip globeStop();
/// The needle skids off, and the disc wobbles through the air onto the platter.
[[nodiscard]] Clip recordFlip();
/// The motor comes up to speed, and the needle finds the groove.
[[nodiscard]] Clip recordSpin();
/// The filament pings and begins to hum.
[[nodiscard]] Clip lightOn();
/// The hum sags, and the glass ticks as it cools.
[[nodiscard]] Clip lightOff();
/// From indoors: four seconds on groaning ropes, the bump, and one plate that will not lie down.
[[nodiscard]] Clip houseLanding();

}  // namespace art::sfx
