#pragma once

#include <vector>

#include "kit/paint/canvas.hpp"

namespace art {

/// How a material or a pattern lies on its piece.
struct Lay {
    double pitch = 32;  ///< The width of a board, a course or one repeat.
    double turn = 0;    ///< 0 runs across, 90 runs down.
    int seed = 0;
    double lift = 2;   ///< Of a material's piece.
    double alpha = 1;  ///< Of a pattern's paint.
};

// Materials cut a whole piece, and shade it.

void wood(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
/// Planks with joints, nails and grain.
void boards(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
void bricks(Canvas& canvas, const Shape& shape, Colour colour, Colour mortar, const Lay& lay = {});
/// Wavy beds of rock that take the colours in turn, with pebbles in them.
void strata(Canvas& canvas, const Shape& shape, const std::vector<Colour>& colours, const Lay& lay = {});
/// Brushed, with a gleam.
void metal(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
/// With a fine weave.
void cloth(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
/// With fibres and browned edges.
void paper(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});

// Patterns are painted over what is already in the shape.

void woodGrain(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
void stripes(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
void plaid(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
void checks(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
void polkaDots(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay = {});
/// Repeats a motif, drawn about (0, 0), in staggered rows: wallpaper, printed cloth.
void pattern(Canvas& canvas, const Shape& shape, const Lay& lay, const Canvas::Steps& motif);

void rivet(Canvas& canvas, Point centre, double radius, Colour colour);
void rivets(Canvas& canvas, const Shape& along, double spacing, double radius, Colour colour);

}  // namespace art
