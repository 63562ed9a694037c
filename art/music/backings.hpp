#pragma once

#include <vector>

#include "kit/score/harmony.hpp"
#include "kit/score/score.hpp"

/// Rhythm sections. Each takes the parts that have the tune and gives back a whole section for Score::add.
namespace art {

enum class Gait { TwoInABar, Walking };

constexpr Player rightHand = band::lead(band::saloonPiano);
constexpr Player leftHand = {band::saloonPiano, -4};

/// Piano, bass and brushes, with a fill in the last bar.
[[nodiscard]] std::vector<Part> swung(std::vector<Part> front, const Harmony& harmony, Gait gait);
/// Piano and bass, in three.
[[nodiscard]] std::vector<Part> waltzed(std::vector<Part> front, const Harmony& harmony);
/// Plucked strings.
[[nodiscard]] std::vector<Part> tiptoed(std::vector<Part> front, const Harmony& harmony);
/// A bossa nova on guitar, bass and shaker.
[[nodiscard]] std::vector<Part> lounging(std::vector<Part> front, const Harmony& harmony);
/// A picture-house pianist's left hand, with a tuba under it when the house can afford one.
[[nodiscard]] std::vector<Part> striding(std::vector<Part> front, const Harmony& harmony);
/// Horns, tuba and side drum.
[[nodiscard]] std::vector<Part> marching(std::vector<Part> front, const Harmony& harmony);

}  // namespace art
