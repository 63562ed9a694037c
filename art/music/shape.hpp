#pragma once

namespace art {

/// How loud a section is played against the rest of its piece, in decibels, for Score::add. A piece keeps its overall
/// loudness; these give it a shape.
namespace shape {
constexpr double hushed = -4;  ///< A middle that draws the listener in.
constexpr double quiet = -3;   ///< A verse, before the band has warmed up.
constexpr double easy = -1.5;  ///< Answered, or joined by more of the band.
constexpr double full = 2;     ///< The return, with everyone.
}  // namespace shape

}  // namespace art
