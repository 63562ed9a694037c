#pragma once

#include "kit/audio/reverb.hpp"
#include "kit/synth/sources.hpp"

/// The game's effects and ambiences. Each is a function that returns the finished clip, at the level of its file.
namespace art::sfx {

/// Loudness in LUFS. The music reaches the player at about -26.5, and an effect at 1.4 below its figure here.
namespace level {
constexpr double backdrop = -38;    ///< An ambience under music.
constexpr double atmosphere = -34;  ///< An ambience that is often heard alone.
constexpr double faint = -30;       ///< Heard all the time.
constexpr double soft = -26;        ///< Small things, and answers to a touch.
constexpr double clear = -22.5;     ///< Something has happened.
constexpr double dramatic = -18.5;  ///< A turn of the story.
}  // namespace level

namespace room {
constexpr Reverb close{.seconds = 0.16, .wet = 0.12, .size = 0.3};
constexpr Reverb parlour{.seconds = 0.4, .wet = 0.2, .size = 0.55, .brightness = 4000};
constexpr Reverb outdoors{.seconds = 0.7, .wet = 0.1, .size = 1.6, .brightness = 3000};
constexpr Reverb hall{.seconds = 1.2, .wet = 0.3, .size = 1.2};
constexpr Reverb cavern{.seconds = 1.6, .wet = 0.25, .size = 2, .brightness = 3500};
constexpr Reverb dream{.seconds = 3.5, .wet = 0.8, .size = 2.2, .brightness = 5500};
}  // namespace room

struct Take {
    double level = level::clear;
    Reverb room = room::close;
    double seconds = 0;  ///< Given where the game's timing depends on the length. Otherwise the sound rings out.
};

/// Mixes a sound that plays once. `level` is that of its loudest moment.
[[nodiscard]] Clip record(synth::Layers layers, const Take& take = {});
/// Mixes a loop `seconds` long, in which whatever runs past the end comes round again. `level` is its average.
[[nodiscard]] Clip recordLoop(synth::Layers layers, const Take& take);

/// The time of a sprite sequence's entry, counted from 1.
[[nodiscard]] constexpr double entry(int number) {
    return (number - 1) / 30.0;
}

}  // namespace art::sfx
