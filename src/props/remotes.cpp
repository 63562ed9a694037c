/*
 * Sets up the sequences of both remotes and the sound cues of the first.
 */
#include "props/remotes.hpp"

namespace pindrel {

Remote::Remote(VeskEngine& game)
    : SheetSprite(game, "Remote-Anim", {once("toss", "1x50 2-8x2"), looping("blink", "9-10x4")}) {
    // The toss lasts 50 + 7 * 2 = 64 frames; the sound comes on the seventh frame after the long
    // hold.
    cueSound("toss", 57, sfxChannelFour, remoteThrowSound);
    cueSound("blink", 1, sfxChannelFive, remoteBeepSound, {.loops = loopForever});
}

Script Remote::toss() {
    co_await play("toss");
    play("blink");
}

Remote1902::Remote1902(VeskEngine& game)
    : SheetSprite(game, "Remote_Flip-Anim",
                  {once("rest", "1"), looping("flip", "1-12x2"), once("held_by_vizeruvorid", "11")}) {}

}  // namespace pindrel
