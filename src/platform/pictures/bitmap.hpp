#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// In the order in which graphics drivers take it without converting. The colour is multiplied by the alpha, so that
/// filtering cannot drag the colour of invisible pixels into an outline.
struct Pixel {
    std::uint8_t blue;
    std::uint8_t green;
    std::uint8_t red;
    std::uint8_t alpha;
};

inline constexpr std::uint8_t fullLevel = 255;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    auto operator<=>(const PixelRect&) const = default;
};

/// Rows of pixels, top to bottom, transparent at first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int across, int down) : width(across), height(down), pixels(static_cast<std::size_t>(across) * down) {}

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    [[nodiscard]] Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    [[nodiscard]] const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    /// Bytes from one row to the next.
    [[nodiscard]] int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    /// Copies in as much of `source` as fits, with its top-left corner at (x, y).
    void paste(const Bitmap& source, int x, int y);
    /// At half the size, each pixel the mean of four.
    [[nodiscard]] Bitmap halved() const;
};

/// Multiplies colours by their alpha, and says whether all the pixels are opaque.
bool premultiply(std::span<Pixel> pixels);
void unpremultiply(std::span<Pixel> pixels);

}  // namespace platform
