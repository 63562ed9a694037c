/*
 * Stores an opaque picture as a plain bitmap, and one with alpha as LZ4-compressed square tiles
 * grouped into bands. `addBand` takes the bands from top to bottom, premultiplies them and widens
 * the inked bounds. `cut` then unpacks only the tiles that the wanted part touches.
 */
#include "platform/pictures/pixel_store.hpp"

#include <lz4.h>

#include <algorithm>

namespace platform {

namespace {

constexpr int tileBytes = PixelStore::tileSide * PixelStore::tileSide * sizeof(Pixel);

char* bytesOf(Bitmap& tile) {
    return reinterpret_cast<char*>(tile.pixels.data());
}

}  // namespace

// `bands_` stays empty, by which `cut` knows to read `plain_`.
PixelStore::PixelStore(Bitmap opaque) : width_(opaque.width), height_(opaque.height), plain_(std::move(opaque)) {}

void PixelStore::addBand(Bitmap& band) {
    if (!premultiply(band.pixels)) isOpaque_ = false;
    // Must come before `height_` grows, since `noteInk` takes it as the top of this band.
    noteInk(band);
    height_ += band.height;

    Band& packed = bands_.emplace_back(Band{{}, {0}});
    Bitmap tile(tileSide, tileSide);
    std::vector<char> squeezed(LZ4_COMPRESSBOUND(tileBytes));
    for (int left = 0; left < width_; left += tileSide) {
        // At the right edge the paste covers only part of the tile; the rest keeps older pixels,
        // which lie outside the picture.
        tile.paste(band, -left, 0);
        const int size = LZ4_compress_default(bytesOf(tile), squeezed.data(), tileBytes, LZ4_COMPRESSBOUND(tileBytes));
        packed.bytes.insert(packed.bytes.end(), squeezed.begin(), squeezed.begin() + size);
        // Tile c fills the bytes from start c up to start c + 1. A width of 300 gives 3 tiles and
        // 4 starts.
        packed.tileStarts.push_back(packed.tileStarts.back() + size);
    }
    packed.bytes.shrink_to_fit();
}

PixelRect PixelStore::inked() const {
    constexpr int margin = 4;
    if (isOpaque_) return area();
    // The right edge is exclusive, so 0 means that no visible pixel was found.
    if (ink_.right == 0) return {};
    const int left = std::max(ink_.left - margin, 0);
    const int top = std::max(ink_.top - margin, 0);
    return {left, top, std::min(ink_.right + margin, width_) - left, std::min(ink_.bottom + margin, height_) - top};
}

Bitmap PixelStore::cut(const PixelRect& part) const {
    Bitmap result(part.width, part.height);
    if (bands_.empty()) {
        result.paste(plain_, -part.x, -part.y);
        return result;
    }
    Bitmap tile(tileSide, tileSide);
    // In a banded picture `part` must lie within `area()`, since bands and starts are indexed
    // unchecked. For x = 200 and width 100, columns 1 and 2 are unpacked, and the first is pasted
    // at 128 - 200 = -72.
    for (int row = part.y / tileSide; row * tileSide < part.y + part.height; ++row) {
        const auto& [bytes, starts] = bands_[row];
        for (int column = part.x / tileSide; column * tileSide < part.x + part.width; ++column) {
            LZ4_decompress_safe(&bytes[starts[column]], bytesOf(tile), starts[column + 1] - starts[column], tileBytes);
            result.paste(tile, column * tileSide - part.x, row * tileSide - part.y);
        }
    }
    return result;
}

void PixelStore::noteInk(const Bitmap& band) {
    const auto shows = [](const Pixel& pixel) { return pixel.alpha != 0; };
    for (int y = 0; y < band.height; ++y) {
        const std::span row(band.row(y), band.width);
        const auto first = std::ranges::find_if(row, shows);
        if (first == row.end()) continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), shows);
        // With visible pixels from column 10 to 20, left becomes 10 and right 21. Rows arrive in
        // order, so the bottom needs no comparison.
        ink_ = {std::min(ink_.left, static_cast<int>(first - row.begin())), std::min(ink_.top, height_ + y),
                std::max(ink_.right, static_cast<int>(row.rend() - last)), height_ + y + 1};
    }
}

}  // namespace platform
