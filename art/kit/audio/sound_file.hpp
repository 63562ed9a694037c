#pragma once

#include <filesystem>
#include <string>

#include "bake/tray.hpp"
#include "kit/audio/clip.hpp"

namespace art {

/// Writes 16-bit WAV or MP3, as the file's extension says. Either reads back at exactly the clip's length.
void writeSound(const std::filesystem::path& file, const Clip& clip);
[[nodiscard]] Clip readSound(const std::filesystem::path& file);

/// Makes an asset such as "audio/sfx/F-Hop.wav".
void putSound(Tray& tray, const std::string& asset, const Clip& clip);

}  // namespace art
