/*
 * Sets up a sheet sprite's turns to the left and right and its nudge, and sends their sounds to
 * sfxChannelTwo.
 */
#include "props/globe.hpp"

namespace pindrel {

namespace {

constexpr const char* stopSound = "audio/sfx/Globe-Stop.wav";

/// Four quick turns, then a slow one.
Sequence spinning(const char* name, const std::string& quickTurn, const std::string& lastTurn) {
    return once(name, quickTurn + quickTurn + quickTurn + quickTurn + lastTurn);
}

}  // namespace

Globe::Globe(VeskEngine& game)
    : SheetSprite(game, "Globe-Anim",
                  {once("rest", "1"), spinning("spin_left", "1x2 3x2 5x2 7x2 11x2 ", "1-12x2 1"),
                   spinning("spin_right", "11x2 7x2 5x2 3x2 1x2 ", "12-2x2 1"),
                   once("tap", "13-15x2 14-13x2 16-17x2 16x2 13x2")}) {
    // Cues count held frames: the quick turns take 4 × 5 × 2 = 40 of them, so 46 falls in the slow
    // turn. The spin loop begun at 11 has no end of its own.
    for (const char* name : {"spin_left", "spin_right"}) {
        cueSound(name, 11, sfxChannelTwo, "audio/sfx/Globe-Spin.wav", {.loops = loopForever});
        cueSound(name, 46, sfxChannelTwo, stopSound);
    }
}

void Globe::spin(Facing direction) {
    play(direction == Facing::Left ? "spin_left" : "spin_right");
    game_.audio.play(sfxChannelTwo, "audio/sfx/Globe-Start.wav");
}

void Globe::tap() {
    // This skips the animation along with the sound, so a run of taps can't restart either.
    if (nudge_.isPending()) return;
    play("tap");
    nudge_ = game_.audio.play(sfxChannelTwo, stopSound);
}

}  // namespace pindrel
