#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "kit/paint/geometry.hpp"

namespace art {

/// The tooth of one piece of paper: a view of a ready-made tile of noise, fixed to the piece's own coordinates so that
/// it travels with the piece.
class Grain {
public:
    static constexpr int samplesPerUnit = 2;

    /// Pixel (0, 0) lies at `origin` on the paper, in units, and the next pixels at `across` and `down` from there.
    /// Each `seed` shows another part of the tile.
    Grain(Point origin, Point across, Point down, std::uint32_t seed);

    /// How thickly, from 0 to 255, a spray of that `density` lands on this pixel.
    [[nodiscard]] unsigned speckle(int x, int y, int density) const {
        return std::clamp(density + (sample(x, y).speck * tile_.roughness[density] >> 7), 0, 255);
    }

    /// How much the paper's own mottle darkens this pixel, out of 255.
    [[nodiscard]] unsigned mottle(int x, int y) const { return sample(x, y).mottle; }

private:
    static constexpr int sizeBits = 10;
    static constexpr int size = 1 << sizeBits;

    struct Sample {
        std::int8_t speck;
        std::uint8_t mottle;
    };

    struct Tile {
        Tile();
        std::array<Sample, size * size> samples;
        std::array<int, 256> roughness;  ///< By density: a mist and a full coat are even, what lies between is not.
    };

    /// A place in the tile, in fixed point that wraps around with it.
    struct Offset {
        explicit Offset(Point units);
        std::uint32_t u;
        std::uint32_t v;
    };

    static const Tile& sharedTile();

    [[nodiscard]] Sample sample(int x, int y) const {
        const std::uint32_t u = origin_.u + across_.u * x + down_.u * y;
        const std::uint32_t v = origin_.v + across_.v * x + down_.v * y;
        return tile_.samples[(v >> (32 - sizeBits)) * size + (u >> (32 - sizeBits))];
    }

    const Tile& tile_;
    Offset origin_;
    Offset across_;
    Offset down_;
};

}  // namespace art
