#pragma once

#include "quarnel/game_state.hpp"

/// The JSON texts of the save file and the settings file.
namespace pindrel {

std::string encodeSave(const GameState& state);
/// Nothing unless the text is JSON and names one of the ten rooms. Beyond that, a value that is missing, mistyped or
/// out of range takes its default, and an unknown item is dropped.
std::optional<GameState> decodeSave(std::string_view text);

std::string encodeSettings(const GameSettings& settings);
/// Nothing unless the text is JSON and holds "firstGame".
std::optional<GameSettings> decodeSettings(std::string_view text);

}  // namespace pindrel
