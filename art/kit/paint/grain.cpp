/*
 * Fills one square tile with specks and mottle on first use, and lets all grains read it through a
 * shared reference. A grain itself holds only an origin and two pixel steps, in fixed point.
 * Reading past the tile's edge wraps around, so the noise has to meet itself there.
 */
#include "kit/paint/grain.hpp"

#include "kit/paint/dice.hpp"

namespace art {

namespace {

/// Noise from -.5 to .5 with so many cells across and down a tile, which repeats without a seam.
double tiledNoise(Point fraction, int columns, int rows) {
    const Point p{fraction.x * columns, fraction.y * rows};
    const int i = static_cast<int>(p.x);
    const int j = static_cast<int>(p.y);
    const auto across = [&](int row) {
        // The remainders join the last cells to the first. Adding `columns` reads other lattice
        // rows for other cell counts, so that layers differ.
        return mix(latticeNoise(i, row % rows + columns), latticeNoise((i + 1) % columns, row % rows + columns),
                   p.x - i);
    };
    return mix(across(j), across(j + 1), p.y - j) - .5;
}

}  // namespace

Grain::Tile::Tile() {
    for (int k = 0; k < size * size; ++k) {
        const Point p = Point{k % size, k / size} / size;
        const double speck = .82 * tiledNoise(p, 580, 580) + .17 * tiledNoise(p, 110, 160);
        const double cloud = .5 * tiledNoise(p, 19, 23) + .3 * tiledNoise(p, 61, 97) + .35 * tiledNoise(p, 150, 290);
        samples[k] = {static_cast<std::int8_t>(std::clamp(speck * 255, -127., 127.)),
                      static_cast<std::uint8_t>(std::max(0., 5 + cloud * 15))};
    }
    for (int density = 0; density < 256; ++density) {
        const double share = density / 255.;
        // Zero at both ends, so a density of 0 leaves the paper bare; the peak, 57, is near a
        // third.
        roughness[density] = static_cast<int>(150 * std::sqrt(share) * (1 - share));
    }
}

Grain::Offset::Offset(Point units) {
    // 2 << 22 steps to a unit makes 2^32 steps span 512 units, exactly one tile of 1024 samples.
    constexpr double steps = samplesPerUnit << (32 - sizeBits);
    u = static_cast<std::uint32_t>(std::llround(units.x * steps));
    v = static_cast<std::uint32_t>(std::llround(units.y * steps));
}

const Grain::Tile& Grain::sharedTile() {
    static const Tile tile;
    return tile;
}

Grain::Grain(Point origin, Point across, Point down, std::uint32_t seed)
    : tile_(sharedTile()), origin_(origin + Point{seed % 509, seed % 503}), across_(across), down_(down) {}

}  // namespace art
