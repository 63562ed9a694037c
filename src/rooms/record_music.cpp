/*
 * Plays the chosen side of a record as room music and notes its position on each frame while it
 * sounds.
 */
#include "rooms/record_music.hpp"

namespace pindrel {

RecordMusic::RecordMusic(VeskEngine& game, const RecordSides& sides)
    : Node(game.engine.context), game_(game), sides_(sides) {
    eachFrame([&game] {
        // Once the music stops, the last position stays for `start` to carry on from.
        if (game.audio.isPlaying(musicChannel)) game.musicSeekTime = game.audio.position(musicChannel);
    });
}

Music RecordMusic::currentSide() const {
    return game_.roomState.intHouse.recordSideB ? sides_.sideB : sides_.sideA;
}

void RecordMusic::start(bool carryOn) {
    if (!game_.roomState.intHouse.recordPlaying) return;
    game_.setAndPlayRoomMusic(currentSide(), musicFadeIn, carryOn ? game_.musicSeekTime : 0ms);
}

}  // namespace pindrel
