#pragma once

#include <variant>
#include <vector>

#include "engine/ports/media.hpp"

namespace engine {

/// Components from 0 to 1; the colour is not multiplied by the alpha.
struct Colour {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    static constexpr Colour grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour black = Colour::grey(0);
inline constexpr Colour white = Colour::grey(1);

enum class Blend { Normal, Multiply };

/// What can fill a rectangle.
namespace fill {

/// A plain colour. With a radius of half its side, a square is a circle.
struct Solid {
    double cornerRadius = 0;
    bool operator==(const Solid&) const = default;
};

struct Image {
    std::shared_ptr<Picture> picture;
    Rect part{0, 0, 1, 1};  ///< In fractions of the picture's width and height.
    bool operator==(const Image&) const = default;
};

struct FilmFrame {
    std::shared_ptr<Reel> reel;
    Ms position;
    bool operator==(const FilmFrame&) const = default;
};

}  // namespace fill

using Fill = std::variant<fill::Solid, fill::Image, fill::FilmFrame, Lettering>;

/// Stretches `fill`, multiplied by `colour`, over `rect`, which `transform` puts on the stage.
struct Quad {
    Transform transform;
    Rect rect;
    Fill fill;
    Colour colour;
    Blend blend = Blend::Normal;

    bool operator==(const Quad&) const = default;
};

/// What is drawn from here to the matching EndMask shows only where the mask is white. The mask has the size in pixels
/// of its plain (not "@2x") file, is centred on the origin of `transform`, and is black beyond its edges.
struct BeginMask {
    std::shared_ptr<Picture> mask;
    Transform transform;

    bool operator==(const BeginMask&) const = default;
};

struct EndMask {
    bool operator==(const EndMask&) const = default;
};

/// One screenful, back to front, on black and cut off at the stage's edges. Equal lists give equal pictures, so a
/// screen that has not changed need not be painted again.
using DrawList = std::vector<std::variant<Quad, BeginMask, EndMask>>;

}  // namespace engine
