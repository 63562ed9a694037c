#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kit/paint/colour.hpp"

namespace art {

/// 0xAARRGGBB, the colours already multiplied by the alpha.
using Pixel = std::uint32_t;

constexpr Pixel opaque(Colour colour) {
    return 0xff000000U | colour.rgb;
}

/// All four channels times amount / 255.
constexpr Pixel scalePixel(Pixel pixel, unsigned amount) {
    const auto pair = [&](Pixel channels) {
        const Pixel product = (channels & 0xff00ffU) * amount + 0x800080U;
        return (product + (product >> 8 & 0xff00ffU)) >> 8 & 0xff00ffU;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

constexpr Pixel over(Pixel top, Pixel below) {
    return top + scalePixel(below, 255 - (top >> 24));
}

constexpr Pixel greyPixel(Pixel pixel) {
    const Pixel light = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
    return (pixel & 0xff000000U) | light * 0x010101U;
}

/// A rectangle of whole pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int width() const { return std::max(0, right - left); }
    [[nodiscard]] int height() const { return std::max(0, bottom - top); }
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    [[nodiscard]] PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    [[nodiscard]] PixelBox overlap(PixelBox other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    [[nodiscard]] PixelBox joined(PixelBox other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// Plain pixels, row after row, transparent at first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}
    bool operator==(const Image&) const = default;

    [[nodiscard]] Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    [[nodiscard]] const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    [[nodiscard]] PixelBox box() const { return {0, 0, width, height}; }

    /// What lies outside the image comes out transparent.
    [[nodiscard]] Image cropped(PixelBox part) const;
    [[nodiscard]] Image halved() const;
    [[nodiscard]] Image blackAndWhite() const;
    /// The box around all that can be seen.
    [[nodiscard]] PixelBox drawnBox() const;
    /// Lays `other` over this image, its top-left corner at (x, y).
    void paste(const Image& other, int x, int y);
};

}  // namespace art
