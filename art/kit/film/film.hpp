#pragma once

#include <functional>
#include <vector>

#include "kit/audio/clip.hpp"
#include "kit/audio/reverb.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// A sound, and when in its shot it starts. It may ring on into the next.
struct Cue {
    double at;
    double level;  ///< Of its loudest moment, in LUFS.
    Clip clip;
};

struct Shot {
    double seconds;
    /// Draws the frame for a time in the shot. It is called on several threads at once.
    std::function<void(Canvas&, double)> draw;
    std::vector<Cue> cues = {};
    double dissolve = 0;  ///< How long the shot before takes to melt into this one; 0 is a cut.
};

/// Shots one after another.
struct Film {
    /// The first of the 576 rows that a wide screen shows. Each frame has its (0, 0) in the middle of those.
    double wideTop;
    std::vector<Shot> shots;
    int framesPerSecond = 15;

    static constexpr int width = 1024;
    static constexpr int height = 768;
    static constexpr int wideHeight = 576;

    [[nodiscard]] double seconds() const;
    [[nodiscard]] int frameCount() const;
    [[nodiscard]] Canvas frame(int number) const;
    /// The cues, heard in `room`, mixed with the music and mastered. It is exactly as long as the film.
    [[nodiscard]] Clip soundtrack(const Clip& music, const Reverb& room) const;
};

}  // namespace art
