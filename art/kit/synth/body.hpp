#pragma once

#include "kit/synth/sources.hpp"

namespace art::synth {

/// What a thing is made of and how it is shaped, which decides the overtones at which it rings.
enum class Material {
    Block,  ///< Solid wood or hard plastic.
    Box,    ///< A hollow wooden case.
    Skin,   ///< A drumhead, a rubber sole, the ground.
    Bar,    ///< A metal rod, spring or tine.
    Bell,
    Tin,  ///< Sheet metal.
    China,
};

/// A thing that rings when it is hit or rubbed.
struct Body {
    Material material;
    double hertz;  ///< Its lowest note.
    double ring;   ///< How many seconds that note takes to die.

    /// The same thing, smaller (above 1) or larger.
    [[nodiscard]] Body pitched(double factor) const { return {material, hertz * factor, ring}; }
};

/// One blow, from a paw (`hardness` 0) to a hammer (1).
[[nodiscard]] Clip strike(const Body& body, double hardness = 0.6);
/// Sticking and slipping: a groan at 30 slips a second, a squeal at 600.
[[nodiscard]] Clip creak(const Body& body, const Curve& level, const Curve& rate);
/// Dragged over something rough.
[[nodiscard]] Clip scrape(const Body& body, const Curve& level);
/// Many blows, on things that differ in pitch by up to the share `spread`.
[[nodiscard]] Clip rattle(const Body& body, const Rhythm& rhythm, double spread = 0.04);
/// Dropped, and bouncing ever sooner and lower until it lies still.
[[nodiscard]] Clip bounce(const Body& body, double firstGap, double liveliness = 0.65);

}  // namespace art::synth
