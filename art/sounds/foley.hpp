#pragma once

#include "kit/synth/body.hpp"

// The props on the foley table: small noises from which many sounds are put together. Each has a peak of 1.
namespace art::sfx {

/// Equal-tempered pitches, for the things that ring in tune.
namespace note {
constexpr double c5 = 523.25, e5 = 659.26, g5 = 783.99, a5 = 880, b5 = 987.77;
constexpr double c6 = 1046.5, d6 = 1174.66, e6 = 1318.51, g6 = 1567.98, a6 = 1760, c7 = 2093;
}  // namespace note

/// Something soft and heavy comes down.
[[nodiscard]] Clip thud(double hertz, double ring = 0.22);
/// On hollow wood.
[[nodiscard]] Clip knock(double hertz, double ring = 0.18);
/// A pawl, a switch, a claw.
[[nodiscard]] Clip click(double hertz);
/// On sheet metal.
[[nodiscard]] Clip clank(double hertz, double ring = 0.3);
[[nodiscard]] Clip chime(double hertz, double ring = 1);
/// A tooth of a music box.
[[nodiscard]] Clip tine(double hertz, double ring = 0.8);
/// A cork, a bubble or a drip: a pocket of air whose note rises as it opens.
[[nodiscard]] Clip pop(double hertz, double seconds = 0.06);
/// A twanged spring.
[[nodiscard]] Clip boing(double hertz, double seconds);

/// Something passes through the air.
[[nodiscard]] Clip swish(double seconds, double fromHertz, double toHertz);
/// Paper, or leaves: `hertz` is 1500 for card and 5000 for foil.
[[nodiscard]] Clip crinkle(const synth::Curve& level, double hertz, double creasesPerSecond = 260);
/// Cloth or fur.
[[nodiscard]] Clip rustle(const synth::Curve& level, double hertz = 1500);
/// A dry hinge or axle.
[[nodiscard]] Clip squeak(const synth::Curve& level, const synth::Curve& hertz);
/// Stretched rubber: a creak whose body tightens along with it.
[[nodiscard]] Clip rubber(const synth::Curve& level, const synth::Curve& rate, const synth::Curve& hertz);
/// A slide whistle.
[[nodiscard]] Clip whistle(const synth::Curve& level, const synth::Curve& hertz);
/// A small electric motor, at so many turns a second.
[[nodiscard]] Clip motor(const synth::Curve& level, const synth::Curve& hertz);
/// A ratchet, or the teeth of gears: tick, tock, tick.
[[nodiscard]] Clip ratchet(const synth::Curve& level, const synth::Curve& rate, double hertz);
/// A scatter of tiny bells on a five-note scale.
[[nodiscard]] Clip sparkle(const synth::Curve& level, double notesPerSecond);
/// One breath in through a nose.
[[nodiscard]] Clip sniff(double hertz, double seconds);

}  // namespace art::sfx
