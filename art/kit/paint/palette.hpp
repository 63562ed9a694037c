#pragma once

#include "kit/paint/colour.hpp"

/// The box of papers from which everything is cut. Each family runs from dark to light.
namespace art::palette {

// Everywhere
constexpr Colour ink = 0x241c30, cream = 0xfbf0da, snow = 0xfffdf5, white = 0xffffff, black = 0x000000;

// The sky and the Moon's dust
constexpr Colour night = 0x171a3a, dusk = 0x35305f, violet = 0x5a4a80, plum = 0x6b4479, periwinkle = 0x6f7fd0;
constexpr Colour slate = 0x7d74a6, lavender = 0xa79cc4, dust = 0xcfc3d8, lilac = 0xe6dcec;

// Wood, earth and fur
constexpr Colour peat = 0x38222a, cocoa = 0x5b3428, walnut = 0x7a4a32, clay = 0x9c5a3c, oak = 0xb57f4a;
constexpr Colour rust = 0xc9622f, ginger = 0xd98f4e, biscuit = 0xd9b48c, sand = 0xe9cfa3, parchment = 0xf3e2bd;

// Lamps, brass and fire
constexpr Colour bronze = 0x94662c, brass = 0xcf9a3c, mustard = 0xdca63a, orange = 0xee8a34, amber = 0xeeae3e;
constexpr Colour gold = 0xf6bd4a, butter = 0xffe39a;

// Velvet, the canyon and gum
constexpr Colour wine = 0x5e2238, velvet = 0x9c2a44, brick = 0xb04a3e, red = 0xd6413b, coral = 0xe8735a;
constexpr Colour mauve = 0x9c5f80, rose = 0xd98a8a, gum = 0xf48fb8, peach = 0xf5b99a, blush = 0xf7d3c8;

// The forest, the lawn and the oak's leaves
constexpr Colour spruce = 0x16393f, pine = 0x24605a, teal = 0x2f9c95, jade = 0x5fc0a4, mint = 0xa9e0c8;
constexpr Colour moss = 0x4a6b3c, olive = 0x858f45, grass = 0x5fae6c, sage = 0x9db88f, lime = 0xb9d86e;

// Under the crater, and the Earth
constexpr Colour abyss = 0x0f1733, navy = 0x1d2f5e, cobalt = 0x2f5596, denim = 0x4c76ab, azure = 0x4aa3c9;
constexpr Colour ice = 0xc4e4f2;

// Machines, and what the explosion leaves
constexpr Colour soot = 0x2e2a38, iron = 0x4a5068, ash = 0x77707f, steel = 0x8892a8, silver = 0xc3cad8;
constexpr Colour enamel = 0xeef0f6;

}  // namespace art::palette
