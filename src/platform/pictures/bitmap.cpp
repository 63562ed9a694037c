#include "platform/pictures/bitmap.hpp"

#include <algorithm>

namespace platform {

void Bitmap::paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int line = std::max(y, 0); line < std::min(y + source.height, height); ++line) {
        std::copy_n(source.row(line - y) + (left - x), right - left, row(line) + left);
    }
}

bool premultiply(std::span<Pixel> pixels) {
    bool isOpaque = true;
    for (Pixel& pixel : pixels) {
        if (pixel.alpha == fullLevel) continue;
        isOpaque = false;
        const auto scaled = [&](int level) {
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
        const auto restored = [&](int level) { return static_cast<std::uint8_t>(level * fullLevel / pixel.alpha); };
        pixel = {restored(pixel.blue), restored(pixel.green), restored(pixel.red), pixel.alpha};
    }
}

}  // namespace platform
