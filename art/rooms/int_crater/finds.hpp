#pragma once

#include "kit/paint/canvas.hpp"

/// What lies buried in the Moon, each drawn about (0, 0).
namespace art::finds {

/// A very long dog, 400 from nose to tail, who never quite reached his ball.
void drawFossilDog(Canvas& c);
void drawAmmonite(Canvas& c, double radius);
void drawSaucer(Canvas& c);
/// A seam of what the Moon is made of.
void drawCheese(Canvas& c, const Shape& seam);
/// A glowing cluster that grows upwards, about 100 high.
void drawCrystals(Canvas& c, Colour colour, int seed);

}  // namespace art::finds
