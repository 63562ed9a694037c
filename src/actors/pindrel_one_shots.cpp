/*
 * Gives a sprite its sheet and its named sequences, written as runs of drawings: "1-4x2" shows
 * four drawings for two entries apiece, and "8x56" holds drawing 8 for 56. Sounds are cued by
 * entry, not by drawing. A caller starts a sequence by name or through a small method and can wait
 * on the result.
 */
#include "actors/pindrel_one_shots.hpp"

#include "actors/pindrel_actor.hpp"

namespace pindrel {

PindrelIntro::PindrelIntro(VeskEngine& game)
    : SheetSprite(game, "P-Anim-Intro",
                  {once("enter_bed", "40-72x2"), looping("breathe", "1-19x2 20x20 21-38x2 39x40"),
                   once("wake", "73-75x2 76x24 77-83x2 84x14 85-108x2")}) {}

Wait PindrelIntro::wake() {
    constexpr double wakingDrop = 21;
    // Must be asked before play("wake") changes the sequence. The drop applies only when he gets
    // up from "breathe", so a second call during "wake" does not lower him again.
    if (sequence() == "breathe") y += wakingDrop;
    return play("wake");
}

PindrelLand::PindrelLand(VeskEngine& game)
    : SheetSprite(game, "P-Anim-Land", {once("fall", "1-2x2"), once("land", "3x6 4-5x2")}) {}

PindrelLookDown::PindrelLookDown(VeskEngine& game)
    : SheetSprite(game, "P-Anim-Look_Down", {once("look_down", "1-4x2 5x10 6-7x2 8x56")}) {}

PindrelParabootFloat::PindrelParabootFloat(VeskEngine& game)
    : SheetSprite(game, "P-Anim-Paraboot-Float_Land", {once("float", "1-22x2"), once("land", "23-37x2")}) {
    cueSound("float", 5, sfxChannelFive, hopSound);
    cueSound("float", 15, sfxChannelFive, "audio/sfx/Int_Crater-Parachute_Open.wav");
    cueSound("land", 1, sfxChannelFive, "audio/sfx/Boot_Drop.wav");
    // Entry 25 of the 30 in "land", which is drawing 35.
    cueSound("land", 25, sfxChannelFive, hopSound);
    events.connect(*this, [this](SpritePhase phase) {
        if (phase == SpritePhase::Ended && sequence() == "land") game_.audio.stop(sfxChannelFive);
    });
}

PindrelShake::PindrelShake(VeskEngine& game) : SheetSprite(game, "P-Anim-Shake", {once("remove_disguise", "1-19x2")}) {}

PindrelStretch::PindrelStretch(VeskEngine& game)
    : SheetSprite(game, "P-Anim-Stretch", {once("stretch", "1-7x2 8x30 9-15x2")}) {
    anchor = {1, 0.5};
}

}  // namespace pindrel
