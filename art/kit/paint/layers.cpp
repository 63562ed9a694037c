#include "kit/paint/layers.hpp"

#include <array>

#include "kit/paint/geometry.hpp"

namespace art {

namespace {

constexpr int block = 8;
/// Broad colour is rounded up to this step, which gives it long even runs.
constexpr int colourStep = 17;

/// What the four blocks around one corner of the block grid hold.
struct Corner {
    std::array<int, 3> brightest{};
    bool solid = true;
};

class CornerGrid {
public:
    explicit CornerGrid(const Image& picture)
        : columns_(picture.width / block + 2), corners_(columns_ * (picture.height / block + 2)) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Pixel pixel = picture.row(y)[x];
                for (const int index : around(x, y)) {
                    Corner& corner = corners_[index];
                    corner.solid = corner.solid && pixel >> 24 == 255;
                    for (int c = 0; c < 3; ++c)
                        corner.brightest[c] = std::max<int>(corner.brightest[c], pixel >> 8 * c & 255);
                }
            }
        }
    }

    /// A property of the corners, blended smoothly across the block of pixel (x, y).
    [[nodiscard]] double blended(int x, int y, auto property) const {
        const auto [a, b, c, d] = around(x, y);
        const double across = (x % block + .5) / block;
        return mix(mix(property(corners_[a]), property(corners_[b]), across),
                   mix(property(corners_[c]), property(corners_[d]), across), (y % block + .5) / block);
    }

private:
    [[nodiscard]] std::array<int, 4> around(int x, int y) const {
        const int first = y / block * columns_ + x / block;
        return {first, first + 1, first + columns_, first + columns_ + 1};
    }

    int columns_;
    std::vector<Corner> corners_;
};

}  // namespace

// Multiplying can only darken, so the colour layer is a smooth surface that lies above the picture's brightest values.
// Towards the sky it sinks onto the picture itself, and leaves the shade nothing to do.
Layers splitLayers(const Image& picture) {
    const CornerGrid grid(picture);
    Layers layers{picture, picture};
    std::ranges::fill(layers.shade.pixels, 0xffffffffU);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const double inland = grid.blended(x, y, [](const Corner& corner) { return corner.solid ? 1. : 0.; });
            if (inland == 0) continue;
            Pixel colour = 0xff000000U;
            Pixel shade = 0xff000000U;
            for (int c = 0; c < 3; ++c) {
                const int value = picture.row(y)[x] >> 8 * c & 255;
                const double ceiling = grid.blended(x, y, [c](const Corner& corner) { return corner.brightest[c]; });
                const int stepped = (static_cast<int>(std::lround(ceiling)) + colourStep - 1) / colourStep * colourStep;
                const int broad = std::max(1, static_cast<int>(std::lround(mix(value, stepped, inland))));
                colour |= broad << 8 * c;
                shade |= (value * 255 + broad / 2) / broad << 8 * c;
            }
            layers.colour.row(y)[x] = colour;
            layers.shade.row(y)[x] = shade;
        }
    }
    return layers;
}

}  // namespace art
