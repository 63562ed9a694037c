/*
 * Turns a list of shots into numbered pictures and one mastered soundtrack. Shots carry no start
 * times: both `frame` and `soundtrack` find them by adding up the lengths of the shots before,
 * which keeps picture and sound in step.
 */
#include "kit/film/film.hpp"

#include "kit/audio/mastering.hpp"
#include "kit/paint/palette.hpp"

namespace art {

namespace {

// In LUFS. A film plays at full volume, between the game's music at -26 and its effects at -20.
constexpr double musicLevel = -24;
constexpr double filmLevel = -22;
constexpr double peakCeiling = -3;
constexpr double timeTolerance = 1e-6;

}  // namespace

double Film::seconds() const {
    double total = 0;
    for (const Shot& shot : shots) total += shot.seconds;
    return total;
}

int Film::frameCount() const {
    // Without the tolerance, a sum such as 30.0000000001 frames would round up to 31.
    return static_cast<int>(std::ceil(seconds() * framesPerSecond - timeTolerance));
}

Canvas Film::frame(int number) const {
    double time = 1. * number / framesPerSecond;
    std::size_t index = 0;
    while (index + 1 < shots.size() && time > shots[index].seconds - timeTolerance) time -= shots[index++].seconds;
    // The tolerance above can enter a shot a hair early, which leaves a tiny negative time.
    time = std::max(time, 0.);
    const Shot& shot = shots[index];

    Canvas canvas({-width / 2, -wideTop - wideHeight / 2., width, height}, 1);
    canvas.fill(palette::black);
    if (time >= shot.dissolve) {
        shot.draw(canvas, time);
    } else {
        // The shot before is drawn past its end, so its `draw` must accept times up to its
        // `seconds` plus this dissolve.
        if (index > 0) shots[index - 1].draw(canvas, shots[index - 1].seconds + time);
        canvas.faded(time / shot.dissolve, [&] { shot.draw(canvas, time); });
    }
    return canvas;
}

Clip Film::soundtrack(const Clip& music, const Reverb& room) const {
    Clip effects(0, 2);
    double start = 0;
    for (const Shot& shot : shots) {
        for (const Cue& cue : shot.cues)
            effects.mix(cue.clip, start + cue.at, fromDecibels(cue.level - momentaryLoudness(cue.clip)));
        start += shot.seconds;
    }
    Clip all = reverberated(effects, room);
    // Mixed in after the reverb, so the music gets no echoes.
    all.mix(music, 0, fromDecibels(musicLevel - loudness(music)));
    all.resize(seconds()).fadeIn(.01).fadeOut(.4);
    setLoudness(all, filmLevel);
    limitPeaks(all, peakCeiling);
    return all;
}

}  // namespace art
