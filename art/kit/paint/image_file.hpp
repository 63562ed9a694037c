#pragma once

#include <filesystem>

#include "kit/paint/image.hpp"

namespace art {

enum class Colours {
    Reduced,  ///< A large PNG gets a palette, unless that would show. Grain hides it, and the file is a third the size.
    Exact,
};

/// Writes a ".png" or a ".jpg". In a JPEG, what is transparent comes out white.
void writeImage(const std::filesystem::path& file, const Image& image, Colours colours = Colours::Reduced);

}  // namespace art
