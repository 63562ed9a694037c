/*
 * Gives each sound channel its number, 1 to 18, and sets the volumes for music, ambience and
 * effects. Users of one constant share that channel, so replacing the sound on it ends what
 * another user was playing there.
 */
#pragma once

#include "quarnel/engine_names.hpp"

namespace pindrel {

inline constexpr Channel musicChannel{1};
inline constexpr Channel ambienceChannel{2};
inline constexpr Channel sfxChannelOne{3};
inline constexpr Channel sfxChannelTwo{4};
inline constexpr Channel sfxChannelThree{5};
inline constexpr Channel sfxChannelFour{6};
inline constexpr Channel sfxChannelFive{7};
inline constexpr Channel sfxChannelSix{8};
// These carry on from the numbers above; a new channel needs a number that none of them has.
inline constexpr Channel squirrelSFXOne{9};
inline constexpr Channel squirrelSFXTwo{10};
inline constexpr Channel squirrelSFXThree{11};
inline constexpr Channel squirrelSFXFour{12};
inline constexpr Channel squirrelSFXFive{13};
inline constexpr Channel squirrelSFXSix{14};
inline constexpr Channel squirrelSFXSeven{15};
inline constexpr Channel squirrelSFXEight{16};
inline constexpr Channel squirrelSFXNine{17};
inline constexpr Channel squirrelSFXTen{18};

inline constexpr double veskMusicVolume = 0.3;
inline constexpr double veskAmbienceVolume = 1;
inline constexpr double veskSFXVolume = 0.85;

}  // namespace pindrel
