/*
 * Pairs each animation of the record with its sound; both sounds use sfxChannelTwo, so starting
 * one cuts off the other.
 */
#pragma once

#include "sprites/sheet_sprite.hpp"

namespace pindrel {

/// The record on the turntable.
class Record : public SheetSprite {
public:
    explicit Record(VeskEngine& game)
        : SheetSprite(game, "Record-Anim", {looping("spin", "10-18", {.time = 700ms}), once("flip", "1-9x2")}) {}

    void flip() {
        play("flip");
        game_.audio.replace(sfxChannelTwo, "audio/sfx/Record-Flip.wav");
    }

    void spin() {
        play("spin");
        game_.audio.replace(sfxChannelTwo, "audio/sfx/Record-Spin.wav");
    }
};

}  // namespace pindrel
