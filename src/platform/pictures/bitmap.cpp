/*
 * Copies, shrinks and changes the alpha form of pixels held in rows. `paste` clips to both
 * bitmaps, so a caller can pass negative offsets to take a piece out of a larger bitmap.
 * `premultiply` and `unpremultiply` work in place, and rounding makes the trip there and back
 * slightly lossy.
 */
#include "platform/pictures/bitmap.hpp"

#include <algorithm>

namespace platform {

void Bitmap::paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int line = std::max(y, 0); line < std::min(y + source.height, height); ++line) {
        // With x = -128, a source 300 wide and a target 128 wide, `left` is 0 and `right` is 128,
        // so source columns 128 to 255 are copied.
        std::copy_n(source.row(line - y) + (left - x), right - left, row(line) + left);
    }
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            // A width of 5 gives 3 columns; the last has no right neighbour, so column 4 counts
            // twice.
            const int right = std::min(left + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*level) {
                return static_cast<std::uint8_t>(
                    (upper[left].*level + upper[right].*level + lower[left].*level + lower[right].*level + 2) / 4);
            };
            half.row(y)[x] = {mean(&Pixel::blue), mean(&Pixel::green), mean(&Pixel::red), mean(&Pixel::alpha)};
        }
    }
    return half;
}

bool premultiply(std::span<Pixel> pixels) {
    bool isOpaque = true;
    for (Pixel& pixel : pixels) {
        if (pixel.alpha == fullLevel) continue;
        isOpaque = false;
        const auto scaled = [&](int level) {
            // Rounds to the nearest: level 200 at alpha 128 gives 25727 / 255 = 100.
            return static_cast<std::uint8_t>((level * pixel.alpha + fullLevel / 2) / fullLevel);
        };
        pixel =
            pixel.alpha == 0 ? Pixel{} : Pixel{scaled(pixel.blue), scaled(pixel.green), scaled(pixel.red), pixel.alpha};
    }
    return isOpaque;
}

void unpremultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.alpha == 0 || pixel.alpha == fullLevel) continue;
        // Rounds down, so 100 at alpha 128 comes back as 199. A level above its alpha would not
        // fit in the byte.
        const auto restored = [&](int level) { return static_cast<std::uint8_t>(level * fullLevel / pixel.alpha); };
        pixel = {restored(pixel.blue), restored(pixel.green), restored(pixel.red), pixel.alpha};
    }
}

}  // namespace platform
