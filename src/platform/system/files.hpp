#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Nothing if it is not a readable file of at most `mostBytes`.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t mostBytes = SIZE_MAX);

[[nodiscard]] bool isFile(const std::filesystem::path& file);

/// The address under which a browser finds a file.
[[nodiscard]] std::string fileUrl(const std::filesystem::path& file);

}  // namespace platform
