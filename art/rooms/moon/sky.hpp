#pragma once

#include "kit/paint/canvas.hpp"
#include "kit/paint/palette.hpp"

namespace art {

/// Night overhead, which warms towards the horizon.
struct Sky {
    double horizon = 520;
    Colour low = palette::plum;
    Colour afterglow = palette::coral;
    int seed = 1;
};

/// Fills `area` with the night and its stars.
void drawSky(Canvas& c, Rect area, const Sky& sky = {});

void drawStars(Canvas& c, Rect area, int seed);
/// A four-pointed star with a halo.
void drawTwinkle(Canvas& c, Point centre, double radius, Colour colour = palette::gold);
/// A drift of star dust along a line.
void drawMilkyWay(Canvas& c, const Shape& along, double width);
/// Stars at the corners of a figure, joined by dotted lines.
void drawConstellation(Canvas& c, const Shape& figure);

void drawEarth(Canvas& c, Point centre, double radius);
void drawRingedPlanet(Canvas& c, Point centre, double radius);
/// Its head is at the end of `trail`.
void drawComet(Canvas& c, const Shape& trail);

}  // namespace art
