/*
 * Plays the three actors' sequences, chaining them as scripts that await one before starting the
 * next. Each actor draws on two sheets, the second named by the sequences that need it. Sounds
 * share one channel, so the order of stopping, fading and starting them matters.
 */
#include "actors/giant_crat.hpp"

#include <cmath>

namespace pindrel {

GiantCrat::GiantCrat(VeskEngine& game)
    : SheetSprite(game, sheets[0],
                  {once("blink_01", "1", {.time = 5000ms}), once("blink_02", "1-2x2", {.sheet = sheets[1]})}) {
    keepWatch();
}

Script GiantCrat::keepWatch() {
    for (;;) {
        co_await play("blink_01");
        co_await play("blink_02");
    }
}

GiantCratNo::GiantCratNo(VeskEngine& game)
    : SheetSprite(game, sheets[0],
                  {once("no_01", "1-5x2 6x10 7-10x2 11x20 12-13x2"), once("no_02", "1-11x2", {.sheet = sheets[1]})}) {}

Wait GiantCratNo::investigate() {
    play("no_01");
    after(150ms, [this] { game_.audio.play(sfxChannelTwo, "audio/sfx/GiantCrat_Investigate.wav"); });
    // Ends an entry early, and must come after play so that it counts entries of "no_01".
    return reaches(numFrames() - 1);
}

Script GiantCratNo::shakeHead() {
    // The early wait is dropped here, as the script waits on the sequence itself.
    investigate();
    co_await play();
    game_.audio.play(sfxChannelTwo, "audio/sfx/GiantCrat_ShakeHead.wav");
    co_await play("no_02");
    game_.audio.stop(sfxChannelTwo);
}

GiantCratWalk::GiantCratWalk(VeskEngine& game)
    : SheetSprite(
          game, sheets[0],
          {once("walk_01", "1-10x2"), once("walk_02", "2-3x2 4x20", {.sheet = sheets[1]}),
           looping("walk_03_cycle", "5-8x2", {.sheet = sheets[1]}), once("walk_04", "4x10 3-2x2", {.sheet = sheets[1]}),
           once("walk_05", "10-7x2"), once("rest", "1x2", {.sheet = sheets[1]})}) {
    cueSound("walk_01", 1, sfxChannelTwo, "audio/sfx/GiantCrat_GetUp.wav");
    cueSound("walk_03_cycle", 5, sfxChannelTwo, "audio/sfx/GiantCrat_Walk.wav", {.loops = loopForever, .limit = 375ms});
    cueSound("walk_05", 1, sfxChannelTwo, "audio/sfx/GiantCrat_SitDown.wav");
}

Script GiantCratWalk::move(Point corner) {
    constexpr double unitsPerSecond = 25;
    const Point target = corner + Point{halfWidth, halfHeight};
    co_await play("walk_01");
    co_await play("walk_02");
    play("walk_03_cycle");
    // Only the horizontal distance sets the time: 50 units across take 2000ms, whatever the change
    // in height. The looping walk has no end to await, so this transition decides when it gives
    // way to "walk_04".
    co_await to({.x = target.x, .y = target.y}, 1000ms * std::abs(target.x - x) / unitsPerSecond);
    game_.audio.fadeOut(sfxChannelTwo, 200ms);
    co_await play("walk_04");
    // The channel was faded out above, and "walk_05" cues its sound on it at its first entry.
    game_.refreshAudio(sfxChannelTwo);
    co_await play("walk_05");
    play("rest");
}

}  // namespace pindrel
