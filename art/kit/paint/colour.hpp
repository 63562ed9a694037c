#pragma once

#include <algorithm>
#include <cstdint>

namespace art {

/// An opaque colour, written 0xRRGGBB. How thickly it is laid on is said when painting.
struct Colour {
    std::uint32_t rgb = 0;

    constexpr Colour() = default;
    constexpr Colour(std::uint32_t hex) : rgb(hex) {}
    constexpr bool operator==(const Colour&) const = default;

    /// Towards warm light.
    [[nodiscard]] constexpr Colour lighter(double amount = .2) const;
    /// Towards a deep violet, never towards plain black.
    [[nodiscard]] constexpr Colour darker(double amount = .2) const;
    /// This colour where the light does not reach: deeper and richer.
    [[nodiscard]] constexpr Colour shaded() const;
};

constexpr Colour mix(Colour from, Colour to, double amount) {
    std::uint32_t rgb = 0;
    for (const int shift : {0, 8, 16}) {
        const double a = from.rgb >> shift & 255;
        const double b = to.rgb >> shift & 255;
        rgb |= static_cast<std::uint32_t>(std::clamp(a + (b - a) * amount + .5, 0., 255.)) << shift;
    }
    return rgb;
}

/// A neutral grey, from 0 (black) to 1 (white).
constexpr Colour grey(double lightness) {
    return mix(Colour{0x000000}, Colour{0xffffff}, lightness);
}

constexpr Colour Colour::lighter(double amount) const {
    return mix(*this, Colour{0xfffaec}, amount);
}

constexpr Colour Colour::darker(double amount) const {
    return mix(*this, Colour{0x1f1530}, amount);
}

constexpr Colour Colour::shaded() const {
    std::uint32_t squared = 0;
    for (const int shift : {0, 8, 16}) squared |= (rgb >> shift & 255) * (rgb >> shift & 255) / 255 << shift;
    return mix(mix(*this, Colour{squared}, .6), Colour{0x32183c}, .34);
}

}  // namespace art
