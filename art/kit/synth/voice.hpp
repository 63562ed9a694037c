#pragma once

#include <string_view>

#include "kit/synth/sources.hpp"

namespace art::synth {

/// Whose voice it is.
struct Throat {
    double smallness = 1;  ///< Scales the mouth's resonances: 1 is a person, 2 a squirrel.
    double breath = 0.1;   ///< From 0, all voice, to 1, a whisper.
    double growl = 0;      ///< From 0 to 1.
    double growlRate = 30;
};

/// A wordless cry. The mouth glides evenly through `vowels`, which are of "aeiou", and "m" for closed lips.
[[nodiscard]] Clip cry(const Throat& throat, std::string_view vowels, const Curve& level, const Curve& hertz);

}  // namespace art::synth
