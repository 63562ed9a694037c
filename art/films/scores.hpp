#pragma once

#include "kit/score/recording.hpp"

/// The films' music. All of it goes at two beats a second, so a bar of four is two seconds of picture, and an eighth
/// note a quarter of one.
namespace art::films {

Clip openingMusic();
Clip landingMusic();
Clip explosionMusic();
Recording presentationMusic();
Clip timeTravelMusic();
Clip epilogueMusic();

}  // namespace art::films
