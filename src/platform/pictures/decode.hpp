#pragma once

#include <filesystem>
#include <optional>

#include "platform/pictures/pixel_store.hpp"

namespace platform {

/// Reads a PNG or JPEG file; nothing if any of it is damaged. A PNG with transparency is never in memory whole, so
/// many sheets can be decoded at once.
[[nodiscard]] std::optional<PixelStore> decodePicture(const std::filesystem::path& file);

}  // namespace platform
