#pragma once

#include <filesystem>

/// Where the build put the things that baking reads and writes.
namespace art::locations {

std::filesystem::path sources();     ///< The art/ folder.
std::filesystem::path build();       ///< The build folder, which receives assets/.
std::filesystem::path montserrat();  ///< The folder of Montserrat's font files.
std::filesystem::path posterFont();
std::filesystem::path soundFont();

}  // namespace art::locations
