#pragma once

#include "kit/audio/clip.hpp"

namespace art {

/// A space for a sound to ring in.
struct Reverb {
    double seconds = 0.8;      ///< How long the echoes take to fall by 60 dB.
    double wet = 0.2;          ///< Their level; at 1 they carry about as much energy as the sound itself.
    double size = 1;           ///< Spaces the echoes: 0.3 is a cupboard, 1 a large room, 2.5 a cavern.
    double brightness = 4500;  ///< Echoes die sooner above this frequency.
};

/// The clip with its echoes, longer by their tail. Mono stays mono: pan a clip first to hear the room in stereo.
[[nodiscard]] Clip reverberated(const Clip& dry, const Reverb& room);

}  // namespace art
