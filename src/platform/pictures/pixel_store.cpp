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

PixelStore::PixelStore(Bitmap opaque) : width_(opaque.width), height_(opaque.height), plain_(std::move(opaque)) {}

void PixelStore::addBand(Bitmap& band) {
    if (!premultiply(band.pixels)) isOpaque_ = false;
    height_ += band.height;

    Band& packed = bands_.emplace_back(Band{{}, {0}});
    Bitmap tile(tileSide, tileSide);
    std::vector<char> squeezed(LZ4_COMPRESSBOUND(tileBytes));
    for (int left = 0; left < width_; left += tileSide) {
        tile.paste(band, -left, 0);
        const int size = LZ4_compress_default(bytesOf(tile), squeezed.data(), tileBytes, LZ4_COMPRESSBOUND(tileBytes));
        packed.bytes.insert(packed.bytes.end(), squeezed.begin(), squeezed.begin() + size);
        packed.tileStarts.push_back(packed.tileStarts.back() + size);
    }
    packed.bytes.shrink_to_fit();
}

Bitmap PixelStore::cut(const PixelRect& part) const {
    Bitmap result(part.width, part.height);
    if (bands_.empty()) {
        result.paste(plain_, -part.x, -part.y);
        return result;
    }
    Bitmap tile(tileSide, tileSide);
    for (int row = part.y / tileSide; row * tileSide < part.y + part.height; ++row) {
        const auto& [bytes, starts] = bands_[row];
        for (int column = part.x / tileSide; column * tileSide < part.x + part.width; ++column) {
            LZ4_decompress_safe(&bytes[starts[column]], bytesOf(tile), starts[column + 1] - starts[column], tileBytes);
            result.paste(tile, column * tileSide - part.x, row * tileSide - part.y);
        }
    }
    return result;
}

Bitmap PixelStore::whole() && {
    return bands_.empty() ? std::move(plain_) : cut(area());
}

}  // namespace platform
