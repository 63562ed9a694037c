#pragma once

#include <string>

#include "kit/paint/canvas.hpp"

/// Vizeruvorid's lantern slides. Each fills `area`.
namespace art::slides {

constexpr Rect area{460, 345};
/// What the title and the border leave for the picture.
constexpr Rect picture{18, 66, 424, 261};

/// What all the slides share. `subject` is drawn over a `ground` of that colour, and cut off at `picture`.
void drawSlide(Canvas& c, int number, const std::string& title, Colour ground, const Canvas::Steps& subject);

/// Rays from a point, to the edges of any picture.
void drawRays(Canvas& c, Point centre, Colour colour, double alpha);
/// The tree up which one is chased. It stands on (0, 0), and its bough is at (-50, -104).
void drawChaseTree(Canvas& c);
/// A fat red arrow that ends at the end of `along`.
void drawArrow(Canvas& c, const Shape& along);
/// A balloon about (0, 0), whose tail points down to the right, or with a `side` of -1 to the left.
void drawWoof(Canvas& c, double side);

/// The squirrel chases the dog.
void drawEighth(Canvas& c);
/// The Vedazozero.
void drawNinth(Canvas& c);

}  // namespace art::slides
