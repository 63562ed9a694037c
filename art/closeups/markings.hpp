#pragma once

#include <string>

#include "kit/paint/canvas.hpp"
#include "kit/paint/lettering.hpp"

namespace art {

/// What is painted on machines and printed in books, to tell people what to do.

/// An arrow whose point is at the end of `line`.
Shape arrowAlong(const Shape& line, double width);
/// The same in gold with a dark edge, which shows on anything, even in black and white.
void drawArrow(Canvas& c, const Shape& line, double width = 12);

void drawWords(Canvas& c, const std::string& words, Point anchor, const Type& type, Colour colour);
/// Cut into metal, with the light catching its lower edge.
void engrave(Canvas& c, const Shape& shape, Colour metal);
/// Fills a shape with warning stripes.
void drawHazardStripes(Canvas& c, const Shape& shape, double pitch);
/// A sunburst, `reach` from its centre to the end of a ray.
void drawRays(Canvas& c, Point centre, double reach, Colour colour, double alpha);
/// A dog struck through in a red ring, 100 across, about (0, 0).
void drawNoDogsSign(Canvas& c);
/// A push button, seen from the front, about (0, 0). Its `legend` sinks with it.
void drawDome(Canvas& c, double radius, Colour colour, bool pressed, const Canvas::Steps& legend);

}  // namespace art
